#pragma once

#include <string>

// The program's folder in a build: where the build put "skin.zip" and the
// stand-in programs (DADOVIZUD_BIN_DIR, else the "bin" folder beside the test
// programs' folder).
std::string ProgramBinFolder();

// Makes the program's own "skin.zip" the toolkit's resources for as long as
// it lives, so that window tests draw the windows as the program does, and
// restores the resource folder and archive that were set before.
class ProgramSkins {
public:
    ProgramSkins();
    ~ProgramSkins();
    ProgramSkins(const ProgramSkins&) = delete;
    ProgramSkins& operator=(const ProgramSkins&) = delete;

    // False when the build left no "skin.zip" in the program's folder.
    bool Found() const { return m_found; }
    const std::string& Folder() const { return m_folder; }

private:
    std::string m_folder;
    bool m_found = false;
    std::string m_previousPath;
    std::string m_previousZip;
    bool m_previousCached = false;
};

#pragma once

#include <string>

// Turns the Windows drive paths the program keeps ("C:\ProgramData\...",
// "D:\KdCloud\...") into directories of this machine.
//
// Each drive letter has a root directory: the environment variable
// DADOVIZUD_DRIVE_<LETTER> when set, otherwise
// "$XDG_DATA_HOME/dadovizud/drive_<letter>" (XDG_DATA_HOME defaults to
// "~/.local/share"). A drive "exists as a fixed drive" when its root is an
// existing directory; roots are never created here.

// Returns the root directory of a drive letter (either case), without a
// trailing slash.
std::string DriveRoot(char letter);

// Makes a drive's root point elsewhere for the rest of the process (tests).
// An empty root restores the default rule.
void SetDriveRoot(char letter, const std::string& root);

// True when the drive's root is an existing directory.
bool IsFixedDrive(char letter);

// Maps "X:\a\b" (backslashes or slashes) to "<root of X>/a/b". A path without
// a drive letter is returned with its backslashes turned into slashes.
std::string MapDrivePath(const std::string& windowsPath);

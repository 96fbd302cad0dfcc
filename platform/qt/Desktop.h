#pragma once

#include <memory>
#include <string>

class QWidget;

// Everything modal that the platform shows the operator, and opening links.
// Windows reach it through Desktop(); tests install a scripted one so that no
// dialog ever waits for a person.
//
// Texts, titles and returned paths are ANSI (code page 936, GBK) texts, like
// every text at the toolkit's interface: a returned path can be shown as it
// is and is turned into UTF-8 (AnsiToUtf8) before it is opened or sent to the
// adapter. Paths given in drive form ("C:\...") go through the drive map.
class IDesktop {
public:
    // Message box types: one button set, optionally or-ed with one icon. The
    // values are those of the Windows API.
    static constexpr unsigned MB_OK = 0x00;
    static constexpr unsigned MB_OKCANCEL = 0x01;
    static constexpr unsigned MB_YESNOCANCEL = 0x03;
    static constexpr unsigned MB_YESNO = 0x04;
    static constexpr unsigned MB_ICONERROR = 0x10;
    static constexpr unsigned MB_ICONQUESTION = 0x20;
    static constexpr unsigned MB_ICONWARNING = 0x30;
    static constexpr unsigned MB_ICONINFORMATION = 0x40;
    static constexpr unsigned MB_TYPEMASK = 0x0F;
    static constexpr unsigned MB_ICONMASK = 0xF0;

    // The button a message box returns (IDOK and IDCANCEL equal the toolkit's).
    static constexpr int IDOK = 1;
    static constexpr int IDCANCEL = 2;
    static constexpr int IDYES = 6;
    static constexpr int IDNO = 7;

    // Language identifiers that choose the buttons' texts.
    static constexpr unsigned kLanguageEnglish = 1033; // 0x0409
    static constexpr unsigned kLanguageChinese = 2052; // 0x0804

    virtual ~IDesktop() = default;

    // Shows a modal message box over the owner (null: over the active window,
    // if any) and returns the button chosen. Button texts follow the language
    // (Chinese for 2052, English otherwise). Closing the box without a button
    // returns IDCANCEL when the box has a Cancel button, IDOK for MB_OK and
    // IDNO for MB_YESNO. An unknown button set is shown as MB_OK.
    virtual int MessageBoxEx(QWidget* owner, const std::string& text, const std::string& caption,
        unsigned type, unsigned languageId)
        = 0;

    // Lets the operator choose a folder, over the active window. Returns the
    // folder's path, or the empty text when the operator cancels.
    virtual std::string BrowseForFolder(const std::string& title) = 0;

    // Lets the operator choose an existing file, starting in initialFolder and
    // offering the files that match pattern (Windows wildcards: "*.*" means
    // every file, several patterns are separated by ';') under filterName.
    // Returns the file's path, or the empty text when the operator cancels.
    virtual std::string GetOpenFileName(QWidget* owner, const std::string& filterName,
        const std::string& pattern, const std::string& initialFolder)
        = 0;

    // Opens a web link ("http://...", "https://..." or a bare host such as
    // "www.example.com") with the desktop's browser. Anything else, such as
    // a local file or another scheme, is not opened. Returns true when the
    // link was handed to the desktop.
    virtual bool OpenLink(const std::string& link) = 0;

    // Shows an existing folder in the desktop's file manager. Returns false,
    // opening nothing, when the path is not a folder.
    virtual bool OpenFolder(const std::string& path) = 0;
};

// Returns the desktop in use: the Qt desktop unless a test installed another.
// Call on the UI thread, with a QApplication in place.
IDesktop& Desktop();

// Installs a desktop for the rest of the process (tests); null restores the
// Qt desktop.
void SetDesktop(std::shared_ptr<IDesktop> desktop);

// skin-render: draws one skin of skin.zip into a PNG file, offscreen.
//
//   skin-render [--zip path] <skin file> <out.png>
//
// The model and the language come from the file name ("_px10", "_px20",
// "_en"). A desktop page ("skin_remote_en.xml") is drawn inside the main
// window's desktop face, on its tab.

#include "RenderWindow.h"
#include "skins/SkinTable.h"
#include "toolkit/CPaintManagerUI.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Exit code 2 marks a wrong command line, apart from 1 for a failed render.
int Usage()
{
    std::fprintf(stderr, "usage: skin-render [--zip path] <skin file> <out.png>\n");
    return 2;
}

// The desktop page row whose files include `file`, or nullptr.
const SkinWindow* PageOf(const std::string& file)
{
    // Only rows with embeddedAs set are desktop pages; every file of every variant of such a row
    // is compared with the exact name given.
    for (const SkinWindow& window : SkinTable::Windows()) {
        if (window.embeddedAs == nullptr) {
            continue;
        }
        for (const std::string& pageFile : SkinTable::Files(window)) {
            if (pageFile == file) {
                return &window;
            }
        }
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Without --zip the archive is "skin.zip" next to the executable.
    std::string zip = (QCoreApplication::applicationDirPath() + QStringLiteral("/skin.zip")).toStdString();
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        // A trailing "--zip" with no value after it is kept as a positional argument, which then
        // fails the count check.
        if (std::strcmp(argv[i], "--zip") == 0 && i + 1 < argc) {
            zip = argv[++i];
        } else {
            arguments.emplace_back(argv[i]);
        }
    }
    if (arguments.size() != 2) {
        return Usage();
    }
    if (!QFileInfo::exists(QString::fromStdString(zip))) {
        std::fprintf(stderr, "skin-render: no archive %s\n", zip.c_str());
        return 1;
    }
    // The archive is registered by its absolute path, so a relative --zip path resolves against
    // the current directory once, here.
    DuiLib::CPaintManagerUI::SetResourceZip(
        QFileInfo(QString::fromStdString(zip)).absoluteFilePath().toStdString().c_str(), true);

    std::string skin = arguments[0];
    const SkinWindow* page = PageOf(skin);
    // A page skin cannot be drawn alone: the main window's desktop skin in the same language is
    // drawn instead, and its page is shown on its tab later; for example "skin_remote_en.xml"
    // selects the English "Normal" variant of the main window.
    if (page != nullptr) {
        const SkinWindow* main = SkinTable::Find("VoDiviravEZUduru", SkinFace::Desktop);
        const bool english = skin.find("_en.") != std::string::npos;
        skin = SkinVariant("Normal", english ? "English" : "Chinese").SkinFile(main->page, main->variants);
    }

    RenderWindow window(skin);
    // Skins named for the "_px10" or "_px20" models are drawn as frameless popups; every other
    // skin gets a normal framed window.
    const bool panel = skin.find("_px10") != std::string::npos || skin.find("_px20") != std::string::npos;
    const DuiLib::DWORD style = panel ? DuiLib::WS_POPUP : DuiLib::WS_OVERLAPPEDWINDOW;
    if (window.Create(nullptr, "skin-render", style, 0) == nullptr) {
        std::fprintf(stderr, "skin-render: cannot create the window\n");
        return 1;
    }
    DuiLib::CPaintManagerUI& manager = window.PaintManager();
    // A root of nullptr means the skin file was missing or unreadable in the archive.
    if (manager.GetRoot() == nullptr) {
        std::fprintf(stderr, "skin-render: %s gives no controls\n", skin.c_str());
        return 1;
    }
    // ShowPage runs only after the window is built, because it searches the controls the skin
    // created.
    if (page != nullptr && !window.ShowPage(page->page)) {
        std::fprintf(stderr, "skin-render: %s has no page %s\n", skin.c_str(), page->page);
        return 1;
    }
    // The client area is sized to the skin's own initial size, so the image has the size the
    // program would show.
    const DuiLib::SIZE size = manager.GetInitSize();
    window.ResizeClient(size.cx, size.cy);
    window.ShowWindow(true, false);
    // Pending events are run so that the layout and painting are done before the widget is
    // grabbed.
    QApplication::processEvents();

    QWidget* widget = manager.GetPaintWidget();
    const QImage picture = widget->grab().toImage();
    // A null grab and a failed write are both reported as a failure to write the output file.
    if (picture.isNull() || !picture.save(QString::fromStdString(arguments[1]), "PNG")) {
        std::fprintf(stderr, "skin-render: cannot write %s\n", arguments[1].c_str());
        return 1;
    }
    return 0;
}

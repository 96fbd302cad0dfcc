/*
 * Implements the desktop with Qt widgets and QDesktopServices. Caller texts arrive in ANSI and
 * become UTF-8 QStrings for display, while chosen paths go back to ANSI; drive-form paths pass
 * through the drive map before a folder is tested. MessageBoxEx turns the Windows type flags into
 * a QMessageBox with its own buttons, remembers which id each button stands for and maps the
 * clicked one back after exec. The choosers return the empty text on cancel, and links and folders
 * are checked before they are handed on.
 */
#include "platform/qt/QtDesktop.h"

#include "platform/DriveMap.h"
#include "platform/TextEncoding.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <vector>

namespace {

QString FromAnsi(const std::string& ansi)
{
    return QString::fromStdString(AnsiToUtf8(ansi));
}

std::string ToAnsi(const QString& text)
{
    return Utf8ToAnsi(text.toStdString());
}

// A path of this machine from an ANSI path, drive paths through the drive map.
QString LocalPath(const std::string& ansiPath)
{
    const std::string path = AnsiToUtf8(ansiPath);
    // A path counts as a drive path when its second byte is ':', so "C:\data" is mapped while
    // "/home/x" or "C" is used as it is.
    const bool drivePath = path.size() >= 2 && path[1] == ':';
    return QString::fromStdString(drivePath ? MapDrivePath(path) : path);
}

// The Qt filter for a Windows filter: "Image Files (*.*)" with "*.*" becomes
// "Image Files (*.*) (*)", since "*.*" would leave out names without a dot.
QString NameFilter(const std::string& filterName, const std::string& pattern)
{
    QStringList globs;
    // Patterns split on ';' and SkipEmptyParts drops empty pieces, so "*.txt;;*.log" yields two
    // globs, each trimmed.
    for (const QString& glob : QString::fromStdString(pattern).split(';', Qt::SkipEmptyParts)) {
        const QString trimmed = glob.trimmed();
        globs << (trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
    }
    // An empty pattern, or one made only of separators, offers every file instead of none.
    if (globs.isEmpty()) {
        globs << QStringLiteral("*");
    }
    // E.g. name "Text" with pattern "*.txt; *.*" gives "Text (*.txt *)".
    return FromAnsi(filterName) + QStringLiteral(" (") + globs.join(' ') + QLatin1Char(')');
}

struct ButtonChoice {
    int id;
    QMessageBox::ButtonRole role;
};

std::vector<ButtonChoice> ButtonsOf(unsigned type)
{
    // Only the low four bits pick the buttons, so icon bits never change them; an unlisted set
    // such as 0x02 gets OK alone. Each list starts with the button MessageBoxEx makes the default.
    switch (type & IDesktop::MB_TYPEMASK) {
    case IDesktop::MB_OKCANCEL:
        return {{IDesktop::IDOK, QMessageBox::AcceptRole}, {IDesktop::IDCANCEL, QMessageBox::RejectRole}};
    case IDesktop::MB_YESNOCANCEL:
        return {{IDesktop::IDYES, QMessageBox::YesRole}, {IDesktop::IDNO, QMessageBox::NoRole},
            {IDesktop::IDCANCEL, QMessageBox::RejectRole}};
    case IDesktop::MB_YESNO:
        return {{IDesktop::IDYES, QMessageBox::YesRole}, {IDesktop::IDNO, QMessageBox::NoRole}};
    default:
        return {{IDesktop::IDOK, QMessageBox::AcceptRole}};
    }
}

QString ButtonText(int id, bool chinese)
{
    switch (id) {
    case IDesktop::IDCANCEL:
        return chinese ? QStringLiteral("取消") : QStringLiteral("Cancel");
    case IDesktop::IDYES:
        return chinese ? QStringLiteral("是") : QStringLiteral("Yes");
    case IDesktop::IDNO:
        return chinese ? QStringLiteral("否") : QStringLiteral("No");
    default:
        return chinese ? QStringLiteral("确定") : QStringLiteral("OK");
    }
}

QMessageBox::Icon IconOf(unsigned type)
{
    // E.g. MB_YESNO | MB_ICONQUESTION is 0x24, whose icon bits 0x20 give Question; an unlisted
    // value shows no icon.
    switch (type & IDesktop::MB_ICONMASK) {
    case IDesktop::MB_ICONERROR:
        return QMessageBox::Critical;
    case IDesktop::MB_ICONQUESTION:
        return QMessageBox::Question;
    case IDesktop::MB_ICONWARNING:
        return QMessageBox::Warning;
    case IDesktop::MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The button that closing the box stands for.
int EscapeId(const std::vector<ButtonChoice>& buttons)
{
    for (const ButtonChoice& button : buttons) {
        if (button.id == IDesktop::IDCANCEL) {
            return button.id;
        }
    }
    // Without Cancel the last button stands for closing: IDNO for yes/no, IDOK for OK alone. The
    // list is never empty, as ButtonsOf returns at least one entry.
    return buttons.back().id;
}

} // namespace

int QtDesktop::MessageBoxEx(
    QWidget* owner, const std::string& text, const std::string& caption, unsigned type, unsigned languageId)
{
    QMessageBox box(IconOf(type), FromAnsi(caption), FromAnsi(text), QMessageBox::NoButton,
        owner ? owner : QApplication::activeWindow());
    // Plain text keeps markup in a message from being interpreted.
    box.setTextFormat(Qt::PlainText);

    const bool chinese = languageId == kLanguageChinese;
    const std::vector<ButtonChoice> choices = ButtonsOf(type);
    const int escapeId = EscapeId(choices);
    std::vector<std::pair<QPushButton*, int>> buttons;
    for (const ButtonChoice& choice : choices) {
        QPushButton* button = box.addButton(ButtonText(choice.id, chinese), choice.role);
        buttons.emplace_back(button, choice.id);
        if (choice.id == escapeId) {
            // Escape or the window's close button then counts as a click on this button.
            box.setEscapeButton(button);
        }
    }
    box.setDefaultButton(buttons.front().first);
    box.exec();

    for (const auto& [button, id] : buttons) {
        // Buttons are matched by pointer, so the result is the id paired with the clicked button,
        // not a Qt standard code.
        if (box.clickedButton() == button) {
            return id;
        }
    }
    // Reached when no added button was recorded as clicked; the answer is then the same as closing
    // the box.
    return escapeId;
}

std::string QtDesktop::BrowseForFolder(const std::string& title)
{
    QFileDialog dialog(QApplication::activeWindow(), FromAnsi(title), QDir::homePath());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // A rejected dialog and an empty selection both give the empty text, which callers take as
    // cancelling.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return ToAnsi(dialog.selectedFiles().front());
}

std::string QtDesktop::GetOpenFileName(QWidget* owner, const std::string& filterName,
    const std::string& pattern, const std::string& initialFolder)
{
    QString folder = LocalPath(initialFolder);
    // A missing initial folder, or one naming a file, falls back to the home folder.
    if (!QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    QFileDialog dialog(owner ? owner : QApplication::activeWindow(), QString(), folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(NameFilter(filterName, pattern));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return ToAnsi(dialog.selectedFiles().front());
}

bool QtDesktop::OpenLink(const std::string& link)
{
    const QString text = FromAnsi(link).trimmed();
    if (text.isEmpty()) {
        return false;
    }
    // A link comes from a pushed notice: open web pages only, never a local
    // program or file.
    const QUrl url = QUrl::fromUserInput(text);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        return false;
    }
    return QDesktopServices::openUrl(url);
}

bool QtDesktop::OpenFolder(const std::string& path)
{
    const QFileInfo folder(LocalPath(path));
    // The empty path is turned down on its own rather than left to how QFileInfo treats an empty
    // name.
    if (path.empty() || !folder.isDir()) {
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder.absoluteFilePath()));
}

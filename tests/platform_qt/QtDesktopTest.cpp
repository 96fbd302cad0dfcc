/*
 * Drives the Qt desktop's dialogs and link opening from inside their modal loops. OnNextModal
 * hands each real dialog to a callback that reads its state and then clicks, accepts, rejects or
 * closes it; ShowAndAnswer wraps this for message boxes. Texts go in and come out in the ANSI
 * encoding, converted with Utf8ToAnsi, and Windows paths resolve through SetDriveRoot. UrlCatcher
 * takes over several URL schemes for its lifetime, so opened links and folders are recorded
 * instead of launched.
 */
#include "platform/qt/QtDesktop.h"

#include "ModalDriver.h"
#include "platform/DriveMap.h"
#include "platform/TextEncoding.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Sorting makes the comparison independent of the order in which Qt lays the buttons out.
QStringList ButtonTexts(const QMessageBox* box)
{
    QStringList texts;
    for (const QAbstractButton* button : box->buttons()) {
        texts << button->text();
    }
    texts.sort();
    return texts;
}

QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

// Shows a box through the Qt desktop and either clicks the button with the
// given text or, for an empty text, closes the box without a button.
int ShowAndAnswer(unsigned type, unsigned language, const QString& click, QStringList* shownButtons)
{
    // The action must be queued before MessageBoxEx, because that call blocks in the box's modal
    // loop until the action answers it.
    OnNextModal<QMessageBox>([click, shownButtons](QMessageBox* box) {
        *shownButtons = ButtonTexts(box);
        for (QAbstractButton* button : box->buttons()) {
            if (!click.isEmpty() && button->text() == click) {
                button->click();
                return;
            }
        }
        // With no matching button or an empty text, closing the box tests what MessageBoxEx
        // returns for a dismissal.
        box->close();
    });
    QtDesktop desktop;
    return desktop.MessageBoxEx(nullptr, "text", "Tips", type, language);
}

// Catches what the desktop would open, instead of starting a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher()
    {
        for (const char* scheme : {"http", "https", "file", "ftp", "mailto", "javascript"}) {
            // Registering for schemes that should be refused as well lets a test show that nothing
            // reached the handler for them.
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        }
    }
    ~UrlCatcher() override
    {
        // Unregistering on destruction keeps later tests from routing URLs to this destroyed
        // object.
        for (const char* scheme : {"http", "https", "file", "ftp", "mailto", "javascript"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

} // namespace

TEST(QtDesktop, MessageBoxButtonsFollowTypeAndLanguage)
{
    const QString ok = QStringLiteral("确定");
    const QString cancel = QStringLiteral("取消");
    const QString yes = QStringLiteral("是");
    const QString no = QStringLiteral("否");
    struct Case {
        unsigned type;
        unsigned language;
        QStringList buttons;
        QString click; // empty: close the box
        int result;
    };
    // Language 1033 gives English button texts and 2052 Chinese ones. Closing the box returns OK
    // for a lone OK button, Cancel when Cancel is offered, and No for a Yes/No box.
    const Case cases[] = {
        {IDesktop::MB_OK, 1033, {"OK"}, "OK", IDesktop::IDOK},
        {IDesktop::MB_OK | IDesktop::MB_ICONINFORMATION, 2052, {ok}, "", IDesktop::IDOK},
        {IDesktop::MB_OKCANCEL, 1033, {"OK", "Cancel"}, "Cancel", IDesktop::IDCANCEL},
        {IDesktop::MB_OKCANCEL, 2052, {ok, cancel}, ok, IDesktop::IDOK},
        {IDesktop::MB_OKCANCEL, 2052, {ok, cancel}, "", IDesktop::IDCANCEL},
        {IDesktop::MB_YESNO | IDesktop::MB_ICONQUESTION, 1033, {"Yes", "No"}, "Yes", IDesktop::IDYES},
        {IDesktop::MB_YESNO, 2052, {yes, no}, no, IDesktop::IDNO},
        {IDesktop::MB_YESNO, 1033, {"Yes", "No"}, "", IDesktop::IDNO},
        {IDesktop::MB_YESNOCANCEL, 2052, {yes, no, cancel}, "", IDesktop::IDCANCEL},
        {0x0F, 1033, {"OK"}, "OK", IDesktop::IDOK}, // unknown set: OK only
    };
    for (const Case& c : cases) {
        QStringList shown;
        EXPECT_EQ(ShowAndAnswer(c.type, c.language, c.click, &shown), c.result)
            << c.type << ' ' << c.language << ' ' << c.click.toStdString();
        EXPECT_EQ(shown, Sorted(c.buttons)) << c.type << ' ' << c.language;
    }
}

TEST(QtDesktop, MessageBoxShowsAnsiTextsAsPlainText)
{
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    OnNextModal<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        format = box->textFormat();
        icon = box->icon();
        box->close();
    });
    QtDesktop desktop;
    // The tags must come out as literal text, so the box is expected to use plain format rather
    // than rich text.
    desktop.MessageBoxEx(nullptr, Utf8ToAnsi("修改失败 <b>！</b>"), Utf8ToAnsi("结果"),
        IDesktop::MB_OK | IDesktop::MB_ICONERROR, 2052);
    EXPECT_EQ(title, QStringLiteral("结果"));
    EXPECT_EQ(text, QStringLiteral("修改失败 <b>！</b>"));
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST(QtDesktop, FolderChooserReturnsTheChosenFolderAsAnsi)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("同步文件夹"));
    ASSERT_TRUE(QDir().mkpath(folder));

    QString title;
    OnNextModal<QFileDialog>([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
        // Setting the directory and then accepting chooses it as a user would.
        dialog->setDirectory(folder);
        static_cast<QDialog*>(dialog)->accept();
    });
    QtDesktop desktop;
    const std::string chosen = desktop.BrowseForFolder(Utf8ToAnsi("请选择同步文件夹"));
    EXPECT_EQ(title, QStringLiteral("请选择同步文件夹"));
    EXPECT_EQ(chosen, Utf8ToAnsi(folder.toStdString()));

    OnNextModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    // A rejected dialog yields empty text.
    EXPECT_EQ(desktop.BrowseForFolder("Please select a sync folder"), "");
}

TEST(QtDesktop, OpenFileStartsInTheMappedFolderAndOffersEveryFile)
{
    QTemporaryDir drive;
    SetDriveRoot('C', drive.path().toStdString());
    ASSERT_TRUE(QDir(drive.path()).mkpath(QStringLiteral("pictures")));
    const QString picture = drive.filePath(QStringLiteral("pictures/主轴.png"));
    std::ofstream(picture.toStdString()) << "png";

    QString startFolder;
    QStringList filters;
    OnNextModal<QFileDialog>([&](QFileDialog* dialog) {
        startFolder = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        dialog->selectFile(picture);
        static_cast<QDialog*>(dialog)->accept();
    });
    QtDesktop desktop;
    // The description already ends in a pattern, and "*.*" becomes "*", so the offered filter
    // carries both: "Image Files (*.*) (*)". "C:\pictures" maps under the temporary drive root.
    const std::string chosen = desktop.GetOpenFileName(nullptr, "Image Files (*.*)", "*.*", "C:\\pictures");
    EXPECT_EQ(startFolder, drive.filePath(QStringLiteral("pictures")));
    EXPECT_EQ(filters, QStringList {QStringLiteral("Image Files (*.*) (*)")});
    EXPECT_EQ(chosen, Utf8ToAnsi(picture.toStdString()));

    OnNextModal<QFileDialog>([&](QFileDialog* dialog) {
        startFolder = dialog->directory().absolutePath();
        dialog->reject();
    });
    // A start folder that does not exist falls back to the home folder, and a rejected dialog
    // returns empty text.
    EXPECT_EQ(desktop.GetOpenFileName(nullptr, "Images", "*.png;*.jpg", "C:\\missing"), "");
    EXPECT_EQ(startFolder, QDir::homePath());
    SetDriveRoot('C', "");
}

TEST(QtDesktop, OnlyWebLinksAreOpened)
{
    UrlCatcher catcher;
    QtDesktop desktop;
    struct Case {
        const char* link;
        const char* opened; // null: refused
    };
    const Case cases[] = {
        {"https://kdcloud.example.com/notice?id=7", "https://kdcloud.example.com/notice?id=7"},
        {"http://10.0.0.5:8080/a", "http://10.0.0.5:8080/a"},
        {" www.example.com ", "http://www.example.com"},
        {"", nullptr},
        {"/usr/bin/xterm", nullptr},
        {"file:///etc/passwd", nullptr},
        {"ftp://files.example.com/x", nullptr},
        {"mailto:service@example.com", nullptr},
        {"javascript:alert(1)", nullptr},
        {"http://", nullptr},
    };
    for (const Case& c : cases) {
        catcher.opened.clear();
        EXPECT_EQ(desktop.OpenLink(c.link), c.opened != nullptr) << c.link;
        if (c.opened) {
            ASSERT_EQ(catcher.opened.size(), 1) << c.link;
            EXPECT_EQ(catcher.opened.front(), QUrl(QString::fromLatin1(c.opened))) << c.link;
        } else {
            EXPECT_TRUE(catcher.opened.isEmpty()) << c.link;
        }
    }
}

TEST(QtDesktop, OpenFolderOpensExistingFoldersOnly)
{
    UrlCatcher catcher;
    QTemporaryDir drive;
    SetDriveRoot('D', drive.path().toStdString());
    ASSERT_TRUE(QDir(drive.path()).mkpath(QStringLiteral("KdCloud/图纸")));
    std::ofstream(drive.filePath(QStringLiteral("KdCloud/file.txt")).toStdString()) << "x";
    QtDesktop desktop;

    // An ANSI local path and a drive-letter path both open. A file, a missing folder and empty
    // text are refused without reaching the catcher.
    EXPECT_TRUE(desktop.OpenFolder(Utf8ToAnsi(drive.filePath(QStringLiteral("KdCloud/图纸")).toStdString())));
    EXPECT_TRUE(desktop.OpenFolder("D:\\KdCloud"));
    EXPECT_FALSE(desktop.OpenFolder("D:\\KdCloud\\file.txt"));
    EXPECT_FALSE(desktop.OpenFolder("D:\\missing"));
    EXPECT_FALSE(desktop.OpenFolder(""));
    // Only the two existing folders reached the handler, as file URLs, in call order.
    ASSERT_EQ(catcher.opened.size(), 2);
    EXPECT_EQ(catcher.opened[0], QUrl::fromLocalFile(drive.filePath(QStringLiteral("KdCloud/图纸"))));
    EXPECT_EQ(catcher.opened[1], QUrl::fromLocalFile(drive.filePath(QStringLiteral("KdCloud"))));
    // Clearing the root leaves drive D unmapped for the tests that follow.
    SetDriveRoot('D', "");
}

#include "QtDesktopTest.moc"

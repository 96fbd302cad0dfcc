/*
 * Tests the skin builder, which turns XML into a control tree, hands window settings and fonts to
 * a paint manager, and converts texts to ANSI. A bad skin gives null and an error message. Unknown
 * elements go to a callback or are dropped with their children, and deep nesting is cut.
 * ResourceFolder points the process-wide resource path at a temporary folder and clears both path
 * and zip when it goes, so later tests start with no resources set.
 */
#include "support/TestZip.h"
#include "toolkit/DuiLib.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace DuiLib;

namespace {

// GBK bytes of "中文".
const std::string kChineseGbk = "\xD6\xD0\xCE\xC4";

// Passing a manager lets the Window element's size, fonts and other settings reach it; the
// unique_ptr deletes the root when it goes out of scope.
std::unique_ptr<CControlUI> Build(
    const char* xml, IDialogBuilderCallback* callback = nullptr, CPaintManagerUI* manager = nullptr)
{
    CDialogBuilder builder;
    return std::unique_ptr<CControlUI>(builder.Create(xml, nullptr, callback, manager));
}

// Searches every control, hidden ones included since the invisible Btn_c is found, comparing each
// name with the string passed as the untyped data argument; the const_cast only fits the LPVOID
// parameter.
CControlUI* FindIn(CControlUI* root, const char* name)
{
    return root->FindControl(
        [](CControlUI* c, LPVOID data) -> CControlUI* {
            return c->GetName() == static_cast<const char*>(data) ? c : nullptr;
        },
        const_cast<char*>(name), UIFIND_ALL);
}

TEST(BuilderTest, BuildsControlsWithTheirAttributesAndConvertsTextsToAnsi)
{
    CPaintManagerUI manager;
    auto root = Build(R"(<?xml version="1.0" encoding="utf-8"?>
<Window size="640,480" caption="0,0,0,30" roundcorner="4,4" mininfo="200,100">
  <Font id="0" name="WenQuanYi Micro Hei" size="18" bold="true" />
  <Default class="Label" attrs="textcolor=&quot;#FF112233&quot; text=&quot;default&quot;" />
  <VerticalLayout name="root" inset="1,2,3,4">
    <Label name="Lab_a" text="中文" />
    <Label name="Lab_b" textcolor="0xFF445566" tooltip="提示" />
    <Button name="Btn_c" text="OK" bkcolor="#FF00FF00" visible="false" enabled="false" />
  </VerticalLayout>
</Window>)",
        nullptr, &manager);
    ASSERT_NE(root, nullptr);
    // The Window element makes no control of its own: the root is its layout child.
    EXPECT_STREQ(root->GetClass(), "VerticalLayout");
    auto* a = static_cast<CLabelUI*>(FindIn(root.get(), "Lab_a"));
    auto* b = static_cast<CLabelUI*>(FindIn(root.get(), "Lab_b"));
    auto* c = static_cast<CButtonUI*>(FindIn(root.get(), "Btn_c"));
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->GetText(), kChineseGbk);
    // Lab_a sets no colour, so it takes the one from the Label default.
    EXPECT_EQ(a->GetTextColor(), 0xFF112233u);
    // Own attributes come after the defaults.
    EXPECT_EQ(b->GetText(), "default");
    EXPECT_EQ(b->GetTextColor(), 0xFF445566u);
    EXPECT_EQ(b->GetToolTip(), "\xCC\xE1\xCA\xBE");
    EXPECT_EQ(c->GetBkColor(), 0xFF00FF00u);
    EXPECT_FALSE(c->IsVisible());
    EXPECT_FALSE(c->IsEnabled());
    EXPECT_EQ(manager.GetInitSize(), (SIZE {640, 480}));
    EXPECT_EQ(manager.GetRoundCorner(), (SIZE {4, 4}));
    EXPECT_EQ(manager.GetCaptionRect(), (RECT {0, 0, 0, 30}));
    EXPECT_EQ(manager.GetMinInfo(), (SIZE {200, 100}));
    // Size 18 becomes a pixel size, and index -1 also gives a bold font while font 0 is the only
    // one declared.
    EXPECT_EQ(manager.GetFont(0).pixelSize(), 18);
    EXPECT_TRUE(manager.GetFont(-1).bold());
}

TEST(BuilderTest, BadSkinsGiveNoTreeAndSayWhy)
{
    // Each case fails in its own way: broken or mismatched markup, a Window without a control, a
    // bad font id beside a skipped unknown element, an unknown root, an unclosed tag, and files
    // that do not exist.
    const char* cases[] = {
        "<",
        "<Window><Button></Window>",
        "<Window></Window>",
        "<Window><Font id=\"x\"/><Unknown><Button/></Unknown></Window>",
        "<Nothing/>",
        "   <VerticalLayout name=\"a\"",
        "skin_that_does_not_exist.xml",
        "/no/such/folder/skin.xml",
    };
    for (const char* xml : cases) {
        CDialogBuilder builder;
        std::unique_ptr<CControlUI> root(builder.Create(xml));
        EXPECT_EQ(root, nullptr) << xml;
        EXPECT_FALSE(builder.GetLastErrorMessage().empty()) << xml;
    }
}

TEST(BuilderTest, UnknownElementsGoToTheCallbackOrAreSkippedWithTheirChildren)
{
    // Records each element name it is asked about and supplies a Label only for Pie.
    struct Callback : IDialogBuilderCallback {
        std::vector<std::string> asked;
        CControlUI* CreateControl(LPCTSTR pstrClass) override
        {
            asked.emplace_back(pstrClass);
            return std::string_view(pstrClass) == "Pie" ? new CLabelUI() : nullptr;
        }
    } callback;
    auto root = Build(R"(<VerticalLayout>
        <Pie name="pie" text="p" />
        <Mystery name="m"><Button name="inside" /></Mystery>
        <Button name="after" unknownattribute="1" />
    </VerticalLayout>)",
        &callback);
    ASSERT_NE(root, nullptr);
    // Button, a known class, never reaches the callback, and its unknown attribute does not stop
    // it from being built.
    EXPECT_EQ(callback.asked, (std::vector<std::string> {"Pie", "Mystery"}));
    ASSERT_NE(FindIn(root.get(), "pie"), nullptr);
    EXPECT_EQ(FindIn(root.get(), "pie")->GetText(), "p");
    EXPECT_EQ(FindIn(root.get(), "m"), nullptr);
    // Mystery got null from the callback, so its Button child is skipped with it.
    EXPECT_EQ(FindIn(root.get(), "inside"), nullptr);
    EXPECT_NE(FindIn(root.get(), "after"), nullptr);
}

TEST(BuilderTest, DeepNestingIsCutInsteadOfExhaustingTheStack)
{
    std::string xml;
    for (int i = 0; i < 5000; ++i)
        xml += "<Container>";
    for (int i = 0; i < 5000; ++i)
        xml += "</Container>";
    auto root = Build(xml.c_str());
    ASSERT_NE(root, nullptr);
    int depth = 0;
    // Follows the first child down to count the levels that were built; every level is a
    // Container, so the cast holds.
    for (CControlUI* c = root.get(); c != nullptr; ++depth)
        c = static_cast<CContainerUI*>(c)->GetItemAt(0);
    EXPECT_LT(depth, 100);
}

TEST(BuilderTest, TheParentGetsTheRoot)
{
    CVerticalLayoutUI parent;
    CDialogBuilder builder;
    // The fifth argument is a container that the root is added to.
    CControlUI* root = builder.Create("<Label name=\"page\" />", nullptr, nullptr, nullptr, &parent);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(parent.GetCount(), 1);
    EXPECT_EQ(parent.GetItemAt(0), root);
}

// A temporary resource folder; restores loose-file resources afterwards.
class ResourceFolder {
public:
    ResourceFolder() { CPaintManagerUI::SetResourcePath(m_dir.path().toLocal8Bit().constData()); }
    ~ResourceFolder()
    {
        CPaintManagerUI::SetResourceZip("");
        CPaintManagerUI::SetResourcePath("");
    }
    std::string Path(const std::string& name) const
    {
        return m_dir.filePath(QString::fromStdString(name)).toStdString();
    }

    void WriteFile(const std::string& name, const QByteArray& data) const
    {
        QFile file(QString::fromStdString(Path(name)));
        // A fatal assertion in a void helper returns from the helper only; the test is marked
        // failed but goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    void WriteZip(const std::string& name, const ZipEntries& entries) const
    {
        ASSERT_TRUE(WriteTestZip(Path(name), entries));
    }

private:
    QTemporaryDir m_dir;
};

TEST(BuilderTest, SkinsComeFromTheCachedZipIgnoringCase)
{
    ResourceFolder folder;
    QByteArray skin = "<Window size=\"10,10\"><Label name=\"z\" text=\"from zip\" /></Window>";
    folder.WriteZip("skin.zip", {{"skin_a.xml", skin}, {"sub/skin_b.xml", skin}});
    // The archive name is relative to the resource folder; with the flag set its content is kept,
    // as the end of this test shows.
    CPaintManagerUI::SetResourceZip("skin.zip", true);
    EXPECT_NE(Build("skin_a.xml"), nullptr);
    // Entry names match regardless of case, and a backslash matches the archive's forward slash.
    EXPECT_NE(Build("SKIN_A.XML"), nullptr);
    EXPECT_NE(Build("sub\\skin_b.xml"), nullptr);
    auto root = Build("skin_a.xml");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetText(), "from zip");
    EXPECT_EQ(Build("skin_missing.xml"), nullptr);
    // The archive stays cached: replacing the file does not change what is read.
    folder.WriteZip("skin.zip", {{"other.xml", skin}});
    EXPECT_NE(Build("skin_a.xml"), nullptr);
}

TEST(BuilderTest, AMissingOrCorruptZipGivesNothing)
{
    ResourceFolder folder;
    CPaintManagerUI::SetResourceZip("absent.zip", true);
    EXPECT_EQ(Build("skin_a.xml"), nullptr);
    // Starts with a zip local header signature but is no archive; images asked from it come back
    // null too.
    folder.WriteFile("broken.zip", QByteArray("PK\x03\x04 this is not really a zip archive"));
    CPaintManagerUI::SetResourceZip("broken.zip", true);
    EXPECT_EQ(Build("skin_a.xml"), nullptr);
    EXPECT_TRUE(CPaintManagerUI().GetImage("image.png").isNull());

    // An archive whose directory is whole but whose entry data is damaged:
    // the entry is refused instead of building from the damaged bytes.
    const QByteArray skin
        = "<Window size=\"10,10\"><Label name=\"z\" text=\"" + QByteArray(400, 'x') + "\" /></Window>";
    folder.WriteZip("damaged.zip", {{"skin_a.xml", skin}});
    QFile file(QString::fromStdString(folder.Path("damaged.zip")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The first entry's data follows its 30-byte local header, name and extra field.
    const int nameLength = static_cast<unsigned char>(bytes[26]) | static_cast<unsigned char>(bytes[27]) << 8;
    const int extraLength
        = static_cast<unsigned char>(bytes[28]) | static_cast<unsigned char>(bytes[29]) << 8;
    const int data = 30 + nameLength + extraLength;
    // Flips four data bytes starting two bytes in and leaves the directory whole; were the name
    // stored as its 10 bytes with no extra field, the data would start at 40 and bytes 42 to 45
    // would change.
    for (int i = data + 2; i < data + 6; ++i) {
        bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
    }
    file.seek(0);
    file.write(bytes);
    file.close();
    CPaintManagerUI::SetResourceZip("damaged.zip", true);
    EXPECT_EQ(Build("skin_a.xml"), nullptr);
}

TEST(BuilderTest, LooseFilesComeFromTheResourceFolder)
{
    ResourceFolder folder;
    // With no zip set, a loose file is found by a path relative to the folder or by its absolute
    // path.
    folder.WriteFile("page.xml", "<Label name=\"p\" />");
    EXPECT_NE(Build("page.xml"), nullptr);
    EXPECT_NE(Build(folder.Path("page.xml").c_str()), nullptr);
}

} // namespace

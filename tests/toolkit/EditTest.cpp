/*
 * Clicks, types, pastes and presses keys in the edits of a built window and checks their ANSI
 * text, the Qt editor that a focused edit shows, and the textchanged, return and killfocus notes.
 * Window handlers rewrite the text as it changes or when the focus leaves, and a filter sees keys
 * before the editor and the window do.
 */
#include "TestWindow.h"
#include "support/UiDriver.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace DuiLib;

namespace {

// Edit_Pwd hides its text and holds at most six characters; Edit_Ro is read-only with preset text.
const char* kSkin = R"(<Window size="400,300">
  <VerticalLayout>
    <Edit name="Edit_Name" height="30" />
    <Edit name="Edit_Pwd" height="30" password="true" maxchar="6" />
    <Edit name="Edit_Time" height="30" />
    <Edit name="Edit_Ro" height="30" readonly="true" text="fixed" />
    <RichEdit name="Text_Problem" height="80" />
    <Button name="Btn_OK" height="30" />
  </VerticalLayout>
</Window>)";

// GBK bytes of "中文".
const std::string kChineseGbk = "\xD6\xD0\xCE\xC4";

TEST(EditTest, TypingIntoAFocusedEditChangesItsTextAndReportsEachChange)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    ASSERT_TRUE(driver.Click("Edit_Name"));
    auto* edit = static_cast<CEditUI*>(driver.Find("Edit_Name"));
    // The click gives the edit a native editor; each typed key and the Backspace send one
    // textchanged each.
    ASSERT_NE(edit->GetNativeEditor(), nullptr);
    EXPECT_TRUE(driver.TypeKeys("ab1"));
    EXPECT_EQ(driver.Text("Edit_Name"), "ab1");
    EXPECT_EQ(window.NotesOf("textchanged").size(), 3u);
    driver.KeyPress(VK_BACK);
    EXPECT_EQ(driver.Text("Edit_Name"), "ab");
    EXPECT_EQ(window.NotesOf("textchanged").size(), 4u);
}

TEST(EditTest, ChineseFromAnInputMethodArrivesAsAnsiText)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    driver.Click("Edit_Name");
    // Type commits the whole text at once, as an input method does, so one textchanged comes while
    // the Qt editor holds the same text in Unicode.
    EXPECT_TRUE(driver.Type(kChineseGbk));
    EXPECT_EQ(driver.Text("Edit_Name"), kChineseGbk);
    EXPECT_EQ(window.NotesOf("textchanged").size(), 1u);
    EXPECT_EQ(
        static_cast<QLineEdit*>(static_cast<CEditUI*>(driver.Find("Edit_Name"))->GetNativeEditor())->text(),
        QString::fromUtf8("中文"));
}

TEST(EditTest, PasteIsLimitedByMaxChar)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    driver.Click("Edit_Name");
    EXPECT_TRUE(driver.Paste("pasted"));
    EXPECT_EQ(driver.Text("Edit_Name"), "pasted");
    driver.Click("Edit_Pwd");
    EXPECT_TRUE(driver.Paste("1234567890"));
    // Ten pasted characters are cut to maxchar 6, and the editor echoes in password mode.
    EXPECT_EQ(driver.Text("Edit_Pwd"), "123456");
    auto* editor = static_cast<QLineEdit*>(static_cast<CEditUI*>(driver.Find("Edit_Pwd"))->GetNativeEditor());
    EXPECT_EQ(editor->echoMode(), QLineEdit::Password);
}

TEST(EditTest, TheWindowCanRewriteTheTextWhileItIsTyped)
{
    TestWindow window(kSkin);
    // Keeps only digits and puts the caret after them: typing 12a3 turns 12a into 12 at the a, and
    // the 3 then gives 123.
    window.onNotify = [](TNotifyUI& msg) {
        if (msg.sType != "textchanged" || msg.pSender->GetName() != "Edit_Time")
            return;
        std::string text = msg.pSender->GetText();
        std::string digits;
        for (char c : text) {
            if (c >= '0' && c <= '9')
                digits.push_back(c);
        }
        if (digits != text) {
            msg.pSender->SetText(digits);
            static_cast<CEditUI*>(msg.pSender)->SetSel(static_cast<long>(digits.size()), -1);
        }
    };
    UiDriver driver(window.Open());
    driver.Click("Edit_Time");
    driver.TypeKeys("12a3");
    EXPECT_EQ(driver.Text("Edit_Time"), "123");
    auto* editor
        = static_cast<QLineEdit*>(static_cast<CEditUI*>(driver.Find("Edit_Time"))->GetNativeEditor());
    EXPECT_EQ(editor->text(), "123");
    EXPECT_EQ(editor->cursorPosition(), 3);
}

TEST(EditTest, LeavingAnEditReportsKillFocusAndKeepsItsText)
{
    TestWindow window(kSkin);
    window.onNotify = [](TNotifyUI& msg) {
        if (msg.sType == "killfocus" && msg.pSender->GetName() == "Edit_Name") {
            std::string text = msg.pSender->GetText();
            size_t first = text.find_first_not_of(' ');
            size_t last = text.find_last_not_of(' ');
            // Trims spaces at both ends, or empties a text of spaces only; for two spaces, spaced
            // and two spaces, first is 2 and last is 7, leaving spaced.
            msg.pSender->SetText(first == std::string::npos ? "" : text.substr(first, last - first + 1));
        }
    };
    UiDriver driver(window.Open());
    driver.Click("Edit_Name");
    driver.TypeKeys("  spaced  ");
    driver.KeyPress(VK_TAB);
    EXPECT_EQ(driver.FocusedName(), "Edit_Pwd");
    EXPECT_EQ(driver.Text("Edit_Name"), "spaced");
    // Once the focus leaves, the edit has no native editor and keeps the trimmed text.
    EXPECT_EQ(static_cast<CEditUI*>(driver.Find("Edit_Name"))->GetNativeEditor(), nullptr);
    ASSERT_EQ(window.NotesOf("killfocus").size(), 1u);
}

TEST(EditTest, KeysTheEditorDoesNotUseReachTheFilterAndTheWindow)
{
    TestWindow window(kSkin);
    // Takes F7 key-downs only, while every key message it sees is still recorded in filtered.
    window.filter = [](UINT msg, WPARAM key, LPARAM) { return msg == WM_KEYDOWN && key == VK_F7; };
    UiDriver driver(window.Open());
    driver.Click("Edit_Name");
    window.messages.clear();
    window.filtered.clear();
    driver.KeyPress(VK_F7);
    driver.KeyPress(VK_F2);
    driver.KeyPress(VK_RETURN);
    driver.TypeKeys("x");
    std::vector<WPARAM> down;
    for (const auto& m : window.MessagesOf(WM_KEYDOWN))
        down.push_back(m.wParam);
    // F7 stops at the filter, and F2 and Enter reach the window since the edit does not use them;
    // the letter, used by the editor, reaches only the filter, as key X.
    EXPECT_EQ(down, (std::vector<WPARAM> {VK_F2, VK_RETURN}));
    std::vector<WPARAM> filteredDown;
    for (const auto& m : window.filtered) {
        if (m.msg == WM_KEYDOWN)
            filteredDown.push_back(m.wParam);
    }
    EXPECT_EQ(filteredDown, (std::vector<WPARAM> {VK_F7, VK_F2, VK_RETURN, 'X'}));
    // Enter in a single-line edit becomes one return note instead of text.
    EXPECT_EQ(window.NotesOf("return").size(), 1u);
    EXPECT_EQ(driver.Text("Edit_Name"), "x");
}

TEST(EditTest, ReadOnlyAndDisabledEditsRefuseTyping)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    // The read-only edit keeps its text, and the disabled one cannot even take the focus.
    driver.Click("Edit_Ro");
    driver.TypeKeys("zz");
    EXPECT_EQ(driver.Text("Edit_Ro"), "fixed");
    driver.Find("Edit_Name")->SetEnabled(false);
    driver.Click("Edit_Name");
    EXPECT_NE(driver.FocusedName(), "Edit_Name");
    EXPECT_TRUE(window.NotesOf("textchanged").empty());
}

TEST(EditTest, SettingTheTextOfAFocusedEditShowsItWithoutReportingIt)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    driver.Click("Edit_Name");
    // Setting the text of a focused edit updates its Qt editor at once, with no textchanged.
    driver.Find("Edit_Name")->SetText("reply");
    auto* editor
        = static_cast<QLineEdit*>(static_cast<CEditUI*>(driver.Find("Edit_Name"))->GetNativeEditor());
    EXPECT_EQ(editor->text(), "reply");
    EXPECT_TRUE(window.NotesOf("textchanged").empty());
}

TEST(EditTest, ARichEditTakesLineBreaksWhenItWantsThemAndKeepsItsLimit)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    auto* rich = static_cast<CRichEditUI*>(driver.Find("Text_Problem"));
    rich->SetLimitText(8);
    driver.Click("Text_Problem");
    driver.TypeKeys("ab");
    // Without want-return, Enter gives a return note and no line break.
    driver.KeyPress(VK_RETURN);
    EXPECT_EQ(driver.Text("Text_Problem"), "ab");
    EXPECT_EQ(window.NotesOf("return").size(), 1u);
    rich->SetWantReturn(true);
    driver.KeyPress(VK_RETURN);
    driver.TypeKeys("cd");
    EXPECT_EQ(driver.Text("Text_Problem"), "ab\ncd");
    driver.Paste("0123456789");
    // With a limit of 8, ab, the line break and cd take 5, so only 012 of the paste fits.
    EXPECT_EQ(driver.Text("Text_Problem"), "ab\ncd012");
    // A rich edit's native editor is a multi-line QPlainTextEdit.
    EXPECT_NE(dynamic_cast<QPlainTextEdit*>(rich->GetNativeEditor()), nullptr);
}

} // namespace

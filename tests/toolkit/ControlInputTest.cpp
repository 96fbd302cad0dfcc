/*
 * Drives a window built from one skin with real mouse and key events and checks the notes it
 * reports for buttons, grouped options, check boxes, tab order, focus, key filters, control timers
 * and windowinit. Each test builds its own TestWindow, so notes never carry over from one test to
 * the next. Types lists the remaining notes as type:sender in order, leaving out windowinit and
 * the focus notes that clicks also produce.
 */
#include "TestWindow.h"
#include "support/UiDriver.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace DuiLib;

namespace {

// Btn_B and Edit_Off are disabled, Btn_Hidden is hidden and Lab_Info is a label; tests hover or
// release over the label to leave a button.
const char* kSkin = R"(<Window size="400,300">
  <VerticalLayout name="root">
    <HorizontalLayout height="40">
      <Button name="Btn_A" text="A" width="80" />
      <Button name="Btn_B" text="B" width="80" enabled="false" />
      <Button name="Btn_Hidden" text="H" width="80" visible="false" />
      <Label name="Lab_Info" text="info" />
    </HorizontalLayout>
    <HorizontalLayout height="40">
      <Option name="Opt_open" group="analyse" text="on" width="80" />
      <Option name="Opt_close" group="analyse" text="off" width="80" selected="true" />
      <CheckBox name="CKB_Lock" text="lock" width="80" />
    </HorizontalLayout>
    <Edit name="Edit_First" height="30" />
    <Edit name="Edit_Second" height="30" />
    <Edit name="Edit_Off" height="30" enabled="false" />
    <Button name="Btn_Last" height="30" />
  </VerticalLayout>
</Window>)";

std::vector<std::string> Types(const TestWindow& window)
{
    std::vector<std::string> types;
    for (const auto& note : window.notes) {
        if (note.type != "windowinit" && note.type != "setfocus" && note.type != "killfocus")
            types.push_back(note.type + ":" + note.sender);
    }
    return types;
}

TEST(ControlInputTest, AClickIsAPressAndAReleaseOverTheButton)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    auto* button = static_cast<CButtonUI*>(driver.Find("Btn_A"));
    driver.Hover("Btn_A");
    // Hover sets the hot state and pressing adds pushed; only the release over the same button
    // sends click, and moving to the label clears hot.
    EXPECT_NE(button->GetButtonState() & UISTATE_HOT, 0u);
    driver.MouseDown("Btn_A");
    EXPECT_NE(button->GetButtonState() & UISTATE_PUSHED, 0u);
    EXPECT_TRUE(window.NotesOf("click").empty());
    driver.MouseUp("Btn_A");
    EXPECT_EQ(button->GetButtonState() & UISTATE_PUSHED, 0u);
    ASSERT_EQ(window.NotesOf("click").size(), 1u);
    EXPECT_EQ(window.NotesOf("click")[0].sender, "Btn_A");
    driver.Hover("Lab_Info");
    EXPECT_EQ(button->GetButtonState() & UISTATE_HOT, 0u);
}

TEST(ControlInputTest, ReleasingOutsideTheButtonIsNoClick)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    driver.MouseDown("Btn_A");
    driver.Hover("Lab_Info");
    // Leaving the button while it is held clears pushed, so the later release sends nothing.
    EXPECT_EQ(static_cast<CButtonUI*>(driver.Find("Btn_A"))->GetButtonState() & UISTATE_PUSHED, 0u);
    driver.MouseUp("Lab_Info");
    EXPECT_TRUE(window.NotesOf("click").empty());
}

TEST(ControlInputTest, DisabledAndHiddenButtonsDoNotClick)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    // The disabled button is shown, so Click presses it and returns true, yet no click note comes;
    // hidden and missing controls make Click return false.
    EXPECT_TRUE(driver.Click("Btn_B"));
    EXPECT_FALSE(driver.Click("Btn_Hidden"));
    EXPECT_FALSE(driver.Click("Btn_Nowhere"));
    EXPECT_TRUE(window.NotesOf("click").empty());
    // Once enabled by code, the same button clicks.
    driver.Find("Btn_B")->SetEnabled(true);
    driver.Click("Btn_B");
    EXPECT_EQ(window.NotesOf("click").size(), 1u);
}

TEST(ControlInputTest, GroupOptionsSelectOneAndReportOnlyTheNewlySelected)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    EXPECT_TRUE(driver.IsSelected("Opt_close"));
    driver.Click("Opt_open");
    EXPECT_TRUE(driver.IsSelected("Opt_open"));
    EXPECT_FALSE(driver.IsSelected("Opt_close"));
    driver.Click("Opt_open");
    EXPECT_TRUE(driver.IsSelected("Opt_open"));
    // The second click on the already selected option sends only click, and Opt_close losing its
    // selection sends nothing.
    EXPECT_EQ(Types(window),
        (std::vector<std::string> {"click:Opt_open", "selectchanged:Opt_open", "click:Opt_open"}));
}

TEST(ControlInputTest, ACheckBoxTogglesAndReportsEveryChange)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    driver.Click("CKB_Lock");
    EXPECT_TRUE(driver.IsSelected("CKB_Lock"));
    driver.Click("CKB_Lock");
    EXPECT_FALSE(driver.IsSelected("CKB_Lock"));
    // Unlike a grouped option, a check box reports its unselecting too.
    EXPECT_EQ(window.NotesOf("selectchanged").size(), 2u);
}

TEST(ControlInputTest, ChangesMadeByCodeSendNoNotifications)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    // Drops the notes from opening so that only the code changes below could add any.
    window.notes.clear();
    static_cast<COptionUI*>(driver.Find("Opt_open"))->Selected(true);
    static_cast<COptionUI*>(driver.Find("CKB_Lock"))->Selected(true);
    driver.Find("Edit_First")->SetText("typed by code");
    driver.Find("Lab_Info")->SetText("x");
    EXPECT_TRUE(driver.IsSelected("Opt_open"));
    // A selection made by code still unselects the rest of the group.
    EXPECT_FALSE(driver.IsSelected("Opt_close"));
    EXPECT_TRUE(window.notes.empty());
    // Asked for explicitly, the event comes.
    static_cast<COptionUI*>(driver.Find("CKB_Lock"))->Selected(false, true);
    EXPECT_EQ(window.NotesOf("selectchanged").size(), 1u);
}

TEST(ControlInputTest, TabMovesTheFocusThroughTabStopsInSkinOrder)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    std::vector<std::string> order;
    // Eight Tabs from no focus walk the seven tab stops and wrap once to Btn_A; disabled and
    // hidden controls and the label are skipped.
    for (int i = 0; i < 8; ++i) {
        driver.KeyPress(VK_TAB);
        order.push_back(driver.FocusedName());
    }
    EXPECT_EQ(order,
        (std::vector<std::string> {
            "Btn_A", "Opt_open", "Opt_close", "CKB_Lock", "Edit_First", "Edit_Second", "Btn_Last", "Btn_A"}));
    // Shift+Tab from Btn_A wraps back to Btn_Last.
    driver.KeyPress(VK_TAB, false, true);
    EXPECT_EQ(driver.FocusedName(), "Btn_Last");
    // Tab never reaches HandleMessage: the toolkit uses it.
    for (const auto& m : window.MessagesOf(WM_KEYDOWN))
        EXPECT_NE(m.wParam, VK_TAB);
}

TEST(ControlInputTest, FocusChangesAreReported)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    driver.Click("Edit_First");
    driver.Click("Edit_Second");
    std::vector<std::string> focus;
    for (const auto& note : window.notes) {
        if (note.type == "setfocus" || note.type == "killfocus")
            focus.push_back(note.type + ":" + note.sender);
    }
    // The first click only sets the focus, since nothing had it; the move then reports the old
    // edit's killfocus before the new one's setfocus.
    EXPECT_EQ(focus,
        (std::vector<std::string> {"setfocus:Edit_First", "killfocus:Edit_First", "setfocus:Edit_Second"}));
}

TEST(ControlInputTest, SpaceOrEnterOnAFocusedButtonClicksIt)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    // Tab focuses Btn_A, then Space and Enter each click it once.
    driver.KeyPress(VK_TAB);
    driver.KeyPress(VK_SPACE);
    driver.KeyPress(VK_RETURN);
    EXPECT_EQ(window.NotesOf("click").size(), 2u);
}

TEST(ControlInputTest, AFilterCanMoveTheFocusWithArrowKeys)
{
    TestWindow window(kSkin);
    // The filter sees key messages before the toolkit; Up and Down are marked handled and move the
    // focus along the tab order as Tab and Shift+Tab would.
    window.filter = [&](UINT msg, WPARAM key, LPARAM) {
        if (msg != WM_KEYDOWN || (key != VK_UP && key != VK_DOWN))
            return false;
        window.PaintManager().SetNextTabControl(key == VK_DOWN);
        return true;
    };
    UiDriver driver(window.Open());
    driver.Click("Edit_First");
    driver.KeyPress(VK_DOWN);
    EXPECT_EQ(driver.FocusedName(), "Edit_Second");
    driver.KeyPress(VK_UP);
    // Two Ups from Edit_Second pass Edit_First and reach CKB_Lock.
    driver.KeyPress(VK_UP);
    EXPECT_EQ(driver.FocusedName(), "CKB_Lock");
}

TEST(ControlInputTest, HidingTheFocusedControlTakesTheFocusAway)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    driver.Click("Edit_First");
    ASSERT_EQ(driver.FocusedName(), "Edit_First");
    // Hiding the edit by code clears the focus with one killfocus, and Click then refuses the
    // hidden edit.
    driver.Find("Edit_First")->SetVisible(false);
    EXPECT_EQ(driver.FocusedName(), "");
    EXPECT_EQ(window.NotesOf("killfocus").size(), 1u);
    EXPECT_FALSE(driver.Click("Edit_First"));
}

TEST(ControlInputTest, ControlTimersNotifyTheWindow)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    CControlUI* label = driver.Find("Lab_Info");
    // Timer id 5 fires every 1 ms; the loop polls up to 200 times, 5 ms apart, for the first timer
    // note, whose wParam carries the id.
    ASSERT_TRUE(window.PaintManager().SetTimer(label, 5, 1));
    for (int i = 0; i < 200 && window.NotesOf("timer").empty(); ++i)
        QTest::qWait(5);
    ASSERT_FALSE(window.NotesOf("timer").empty());
    EXPECT_EQ(window.NotesOf("timer")[0].wParam, 5u);
    EXPECT_EQ(window.NotesOf("timer")[0].sender, "Lab_Info");
    EXPECT_TRUE(window.PaintManager().KillTimer(label, 5));
}

TEST(ControlInputTest, WindowInitArrivesOnceAfterTheFirstPaint)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    // Each grab draws the window again, yet windowinit must come only once.
    driver.Grab();
    UiDriver::ProcessEvents();
    driver.Grab();
    UiDriver::ProcessEvents();
    EXPECT_EQ(window.NotesOf("windowinit").size(), 1u);
}

TEST(ControlInputTest, ARemovedControlIsGoneFromLookupsAndSafeToRemoveInItsOwnClick)
{
    TestWindow window(kSkin);
    // Removes the clicked button from its row inside its own click notification; the test then
    // checks that Find no longer sees it and that a later click still runs.
    window.onNotify = [&](TNotifyUI& msg) {
        if (msg.sType == "click" && msg.pSender->GetName() == "Btn_A") {
            auto* row = static_cast<CContainerUI*>(msg.pSender->GetParent());
            row->Remove(msg.pSender);
        }
    };
    UiDriver driver(window.Open());
    driver.Click("Btn_A");
    EXPECT_EQ(driver.Find("Btn_A"), nullptr);
    EXPECT_EQ(window.NotesOf("click").size(), 1u);
    driver.Click("Lab_Info");
}

} // namespace

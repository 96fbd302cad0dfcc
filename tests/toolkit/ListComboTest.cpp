/*
 * Drives the Combo and List controls of one shared skin through UiDriver. It checks selection,
 * notifications, focus and keys. Each test opens a fresh TestWindow from kSkin and reads the
 * "itemselect", "itemclick" and "click" notes recorded by TestWindow::Notify. Items and rows are
 * counted from 0, and -1 means no selection.
 */
#include "TestWindow.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>
#include <memory>

using namespace DuiLib;

namespace {

// Stacked from the top of a 400 by 400 window: the combo from 0 to 30, then the list from 30 to
// 180 with a 24-high header, then Btn_Other from 180 to 210. So 200,45 falls inside the list just
// below the combo, and 390,390 is empty space.
const char* kSkin = R"(<Window size="400,400">
  <VerticalLayout>
    <Combo name="Cob_Language" height="30" itemheight="20">
      <ListLabelElement text="Chinese" />
      <ListLabelElement text="English" />
      <ListLabelElement text="Other" />
    </Combo>
    <List name="List_fix" height="150" itemheight="30">
      <ListHeader height="24">
        <ListHeaderItem text="Date" width="100" />
        <ListHeaderItem text="Code" />
      </ListHeader>
      <ListContainerElement name="FixItem_0">
        <Label name="FixDate_0" width="100" />
        <Button name="FixLook_0" text="look" width="60" />
      </ListContainerElement>
      <ListContainerElement name="FixItem_1">
        <Label name="FixDate_1" width="100" />
        <Button name="FixLook_1" text="look" width="60" />
      </ListContainerElement>
      <ListTextElement name="Row_2" />
    </List>
    <Button name="Btn_Other" height="30" />
  </VerticalLayout>
</Window>)";

TEST(ListComboTest, ChoosingAComboItemReportsTheNewAndOldSelection)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    auto* combo = static_cast<CComboUI*>(driver.Find("Cob_Language"));
    combo->SelectItem(0);
    // A selection made from code sends no itemselect note; only the choice made through the drop
    // list below does.
    EXPECT_TRUE(window.NotesOf("itemselect").empty());
    EXPECT_EQ(driver.Text("Cob_Language"), "Chinese");
    ASSERT_TRUE(driver.SelectComboItem("Cob_Language", 1));
    EXPECT_FALSE(combo->IsDropListShown());
    EXPECT_EQ(driver.Text("Cob_Language"), "English");
    ASSERT_EQ(window.NotesOf("itemselect").size(), 1u);
    EXPECT_EQ(window.NotesOf("itemselect")[0].sender, "Cob_Language");
    // wParam carries the new index 1 and lParam the old index 0.
    EXPECT_EQ(window.NotesOf("itemselect")[0].wParam, 1u);
    EXPECT_EQ(window.NotesOf("itemselect")[0].lParam, 0);
}

TEST(ListComboTest, AClickOutsideTheDropListClosesItWithoutAChoice)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    auto* combo = static_cast<CComboUI*>(driver.Find("Cob_Language"));
    driver.Click("Cob_Language");
    ASSERT_TRUE(combo->IsDropListShown());
    // 390,390 hits no control, so the click closes the list and sends no click note either.
    driver.ClickAt(POINT {390, 390});
    EXPECT_FALSE(combo->IsDropListShown());
    // No item was ever chosen in this test, so the selection stays at -1.
    EXPECT_EQ(combo->GetCurSel(), -1);
    EXPECT_TRUE(window.NotesOf("itemselect").empty());
    EXPECT_TRUE(window.NotesOf("click").empty());
}

TEST(ListComboTest, ArrowKeysOnAFocusedComboChangeTheSelection)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    // Tab moves focus onto the combo, which the assertion checks before keys are sent.
    driver.KeyPress(VK_TAB);
    ASSERT_EQ(driver.FocusedName(), "Cob_Language");
    driver.KeyPress(VK_DOWN);
    driver.KeyPress(VK_DOWN);
    driver.KeyPress(VK_DOWN);
    // From no selection the three Down presses give 0, 1 and 2; Up then gives 1. These are four
    // changes and four notes, so key selections, unlike SelectItem from code, are reported.
    EXPECT_EQ(driver.CurSel("Cob_Language"), 2);
    driver.KeyPress(VK_UP);
    EXPECT_EQ(driver.CurSel("Cob_Language"), 1);
    EXPECT_EQ(window.NotesOf("itemselect").size(), 4u);
}

TEST(ListComboTest, ClearingAComboLeavesNoSelection)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    auto* combo = static_cast<CComboUI*>(driver.Find("Cob_Language"));
    combo->SelectItem(2);
    combo->RemoveAll();
    // Removing all items clears both the selection and the shown text.
    EXPECT_EQ(combo->GetCurSel(), -1);
    EXPECT_EQ(combo->GetText(), "");
    auto* item = new CListLabelElementUI();
    item->SetText("Bending Machine");
    combo->Add(item);
    EXPECT_TRUE(combo->SelectItem(0));
    EXPECT_EQ(combo->GetText(), "Bending Machine");
    // Only one item is left, so index 1 is out of range and the call fails.
    EXPECT_FALSE(combo->SelectItem(1));
}

TEST(ListComboTest, AComboTakenOutWithItsListOpenOutlivesItsWindow)
{
    auto window = std::make_unique<TestWindow>(kSkin);
    UiDriver driver(window->Open());
    driver.Click("Cob_Language");
    auto* combo = static_cast<CComboUI*>(driver.Find("Cob_Language"));
    ASSERT_TRUE(combo->IsDropListShown());
    // Removing with true leaves the combo alive, and the test deletes it itself at the end.
    ASSERT_TRUE(static_cast<CContainerUI*>(combo->GetParent())->Remove(combo, true));
    // Taking the combo out also closes its drop list overlay.
    EXPECT_EQ(driver.Manager()->GetOverlay(), nullptr);
    EXPECT_EQ(driver.Find("Cob_Language"), nullptr);
    // Clicks where the drop list was open must not select anything in the combo.
    driver.ClickAt(POINT {200, 45});
    for (const auto& note : window->NotesOf("itemselect"))
        EXPECT_NE(note.sender, "Cob_Language");
    // The window goes first, so the deletion below shows the combo outlives it.
    window.reset();
    delete combo;
}

TEST(ListComboTest, ClickingARowOrALabelInItSelectsTheRow)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    ASSERT_TRUE(driver.ClickListRow("List_fix", 1));
    EXPECT_EQ(driver.CurSel("List_fix"), 1);
    EXPECT_TRUE(driver.IsSelected("FixItem_1"));
    // Clicking a label inside a row selects that row, like clicking the row.
    driver.Click("FixDate_0");
    EXPECT_EQ(driver.CurSel("List_fix"), 0);
    EXPECT_FALSE(driver.IsSelected("FixItem_1"));
    std::vector<std::pair<WPARAM, LPARAM>> selections;
    for (const auto& note : window.NotesOf("itemselect"))
        selections.emplace_back(note.wParam, note.lParam);
    // Each pair is new and old index: row 1 from none (-1), then row 0 from row 1.
    EXPECT_EQ(selections, (std::vector<std::pair<WPARAM, LPARAM>> {{1, -1}, {0, 1}}));
    EXPECT_EQ(window.NotesOf("itemclick").size(), 2u);
    EXPECT_EQ(driver.FocusedName(), "List_fix");
}

TEST(ListComboTest, AButtonInARowClicksWithoutSelectingTheRow)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    driver.Click("FixLook_1");
    ASSERT_EQ(window.NotesOf("click").size(), 1u);
    EXPECT_EQ(window.NotesOf("click")[0].sender, "FixLook_1");
    // The button takes the click and the list keeps no selection.
    EXPECT_EQ(driver.CurSel("List_fix"), -1);
}

TEST(ListComboTest, ArrowKeysMoveTheListSelection)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    driver.ClickListRow("List_fix", 0);
    driver.KeyPress(VK_DOWN);
    driver.KeyPress(VK_DOWN);
    driver.KeyPress(VK_DOWN);
    // The click selects 0 and Down gives 1 and 2. The third Down at the last of the three rows
    // moves nothing and sends no note.
    EXPECT_EQ(driver.CurSel("List_fix"), 2);
    driver.KeyPress(VK_HOME);
    EXPECT_EQ(driver.CurSel("List_fix"), 0);
    // Four notes in all: 0 from the click, 1, 2, and 0 from Home.
    EXPECT_EQ(window.NotesOf("itemselect").size(), 4u);
}

TEST(ListComboTest, TextRowsKeepOneTextPerColumn)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    auto* row = static_cast<CListTextElementUI*>(driver.Find("Row_2"));
    row->SetText(0, "2024-01-01");
    row->SetText(1, "R-77");
    EXPECT_EQ(row->GetText(0), "2024-01-01");
    EXPECT_EQ(row->GetText(1), "R-77");
    // A column with no text set reads as empty.
    EXPECT_EQ(row->GetText(5), "");
    auto* list = static_cast<CListUI*>(driver.Find("List_fix"));
    const TListInfoUI& info = list->GetListInfo();
    ASSERT_EQ(info.columns.size(), 2u);
    // Column widths come from the header: the first header item is 100 wide and the second starts
    // where it ends.
    EXPECT_EQ(RectWidth(info.columns[0]), 100);
    EXPECT_EQ(info.columns[1].left, info.columns[0].right);
}

TEST(ListComboTest, RemovingRowsKeepsTheSelectionOnTheSameRow)
{
    TestWindow window(kSkin);
    UiDriver driver(window.Open());
    auto* list = static_cast<CListUI*>(driver.Find("List_fix"));
    list->SelectItem(2);
    list->RemoveAt(0);
    // Removing row 0 shifts the selected row 2 down to index 1.
    EXPECT_EQ(list->GetCurSel(), 1);
    EXPECT_EQ(list->GetCount(), 2);
    list->RemoveAll();
    EXPECT_EQ(list->GetCurSel(), -1);
    // RemoveAll also removes the rows' child controls from name lookup.
    EXPECT_EQ(driver.Find("FixDate_1"), nullptr);
    UiDriver::ProcessEvents();
    // Even after queued events run, neither the selections from code nor the removals sent an
    // itemselect note.
    EXPECT_TRUE(window.NotesOf("itemselect").empty());
}

} // namespace

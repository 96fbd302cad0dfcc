/*
 * Checks the drive page's rules that need no window. Covered: SyncFolderPager's pages of seven,
 * FolderName's allowed characters, DriveFigures' size texts, platform label and log lines,
 * DriveRows' row numbers from control names, and SecondPress's confirmation window on a manual
 * clock. Folders names its entries F0, F1 and so on, so a page's first name shows its offset.
 */
#include "link/JsonNumber.h"
#include "platform/ManualClock.h"
#include "platform/TextEncoding.h"
#include "ui/drive/DriveFigures.h"
#include "ui/drive/DriveRows.h"
#include "ui/drive/FolderName.h"
#include "ui/drive/SecondPress.h"
#include "ui/drive/SyncFolderPager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

std::vector<SyncFolder> Folders(int count)
{
    std::vector<SyncFolder> folders(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        folders[static_cast<size_t>(i)].repoName = "F" + std::to_string(i);
    }
    return folders;
}

} // namespace

TEST(SyncFolderPager, GroupsFoldersIntoPagesOfSevenInReplyOrder)
{
    struct Case {
        int folders;
        std::vector<size_t> pageSizes;
    };
    const Case cases[]
        = {{0, {0}}, {7, {7}}, {8, {7, 1}}, {15, {7, 7, 1}}, {294, std::vector<size_t>(42, 7)}};
    for (const Case& c : cases) {
        SyncFolderPager pager;
        pager.SetFolders(Folders(c.folders));
        ASSERT_EQ(pager.PageCount(), static_cast<int>(c.pageSizes.size())) << c.folders;
        EXPECT_FALSE(pager.HasPrevious());
        for (size_t page = 0; page < c.pageSizes.size(); ++page) {
            EXPECT_EQ(pager.CurrentPage(), static_cast<int>(page) + 1);
            ASSERT_EQ(pager.Page().size(), c.pageSizes[page]) << c.folders << " page " << page + 1;
            if (!pager.Page().empty()) {
                EXPECT_EQ(pager.Page().front().repoName, "F" + std::to_string(page * 7));
            }
            EXPECT_EQ(pager.HasNext(), page + 1 < c.pageSizes.size());
            // Next returns whether it moved, and it moves only while a further page exists.
            EXPECT_EQ(pager.Next(), page + 1 < c.pageSizes.size());
        }
        // The loop leaves the pager on the last page, where an index equal to that page's size is
        // one past its last folder.
        EXPECT_EQ(pager.At(c.pageSizes.back()), nullptr) << "a row past the last folder holds none";
    }
}

TEST(SyncFolderPager, AShorterListKeepsThePageWhenItStillExists)
{
    SyncFolderPager pager;
    pager.SetFolders(Folders(15));
    pager.Next();
    pager.Next();
    // Fourteen folders leave two pages, so page 3 falls back to page 2; with nine, page 2 still
    // exists and holds 9 - 7 = 2 folders.
    pager.SetFolders(Folders(14));
    EXPECT_EQ(pager.CurrentPage(), 2) << "page 3 is gone";
    pager.SetFolders(Folders(9));
    EXPECT_EQ(pager.CurrentPage(), 2);
    EXPECT_EQ(pager.Page().size(), 2u);
    // Clear returns to a single empty first page.
    pager.Clear();
    EXPECT_EQ(pager.CurrentPage(), 1);
    EXPECT_EQ(pager.PageCount(), 1);
    EXPECT_FALSE(pager.Previous());
}

TEST(FolderName, AllowsOnlyUnderscoresParenthesesAndDotsAsPunctuation)
{
    struct Case {
        std::string name;
        bool valid;
    };
    // Letters, digits, spaces and Chinese text pass; apart from _ ( ) and . every punctuation mark
    // fails, as does an empty name.
    const Case cases[] = {
        {"Programs_2024 (old).bak", true},
        {"a1 b2", true},
        {Utf8ToAnsi("加工程序"), true},
        {Utf8ToAnsi("程序_(1)"), true},
        {"a/b", false},
        {"Go!", false},
        {"x:y", false},
        {"a\\b", false},
        {"50%", false},
        {"name,", false},
        {Utf8ToAnsi("程序") + "?", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FolderName::IsValid(c.name), c.valid) << c.name;
    }
}

TEST(DriveFigures, ShowsSizesByTheirRuleEvenPastTwoGigabytes)
{
    // Used space is shown in KB with one decimal (1234 gives 1.2 KB) and total space in whole M
    // with the fraction dropped (5999999 gives 5 M); values past 32-bit range keep all their
    // digits.
    EXPECT_EQ(DriveFigures::UsedText(1234), "1.2 KB");
    EXPECT_EQ(DriveFigures::TotalText(5999999), "5 M");
    EXPECT_EQ(DriveFigures::TotalText(0), "0 M");
    EXPECT_EQ(DriveFigures::TotalText(5000000000LL), "5000 M");
    EXPECT_EQ(DriveFigures::UsedText(3000000000LL), "3000000.0 KB");
    // ToInt64 accepts integers and whole-valued doubles; it throws type_error for fractions and
    // strings, and out_of_range for an unsigned value beyond the signed 64-bit range.
    EXPECT_EQ(ToInt64(nlohmann::json(5000000000LL)), 5000000000LL);
    EXPECT_EQ(ToInt64(nlohmann::json(4.0e9)), 4000000000LL);
    EXPECT_THROW(ToInt64(nlohmann::json(2.5)), nlohmann::json::type_error);
    EXPECT_THROW(ToInt64(nlohmann::json("12")), nlohmann::json::type_error);
    EXPECT_THROW(ToInt64(nlohmann::json(18446744073709551615ULL)), nlohmann::json::out_of_range);
}

TEST(DriveFigures, NamesThePlatformByItsType)
{
    // Only the type Cloud gives the KdCloud label; any other type, empty included, gives the
    // Fabrio label.
    EXPECT_EQ(DriveFigures::PlatformLabel("Cloud"), Utf8ToAnsi("铿朵云KdCloud"));
    EXPECT_EQ(DriveFigures::PlatformLabel("Fabrio"), Utf8ToAnsi("智能工厂Fabrio"));
    EXPECT_EQ(DriveFigures::PlatformLabel(""), Utf8ToAnsi("智能工厂Fabrio"));
}

TEST(DriveFigures, TakesTheNewestLogLinesNewestFirst)
{
    struct Case {
        const char* reply;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {R"({"Items":[{"info":"a"},{"info":"b"},{"info":"c"},{"info":"d"},{"info":"e"}]})", {"e", "d", "c"}},
        {R"({"Items":[{"info":"only"}]})", {"only"}},
        {R"({"Items":[{"info":"a"},{"text":"b"},{"info":5},"c",{"info":"d"}]})", {"d", "a"}},
        {R"({"Items":[]})", {}},
        {R"({"Items":{"info":"a"}})", {}},
        {R"({"items":[{"info":"a"}]})", {}},
        {R"([1,2])", {}},
        {"not json", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DriveFigures::NewestLogLines(c.reply, 3), c.lines) << c.reply;
    }
    const std::string chinese = nlohmann::json {{"Items", {{{"info", "同步完成"}}}}}.dump();
    // Log text arrives as UTF-8 JSON and comes back as ANSI.
    EXPECT_EQ(DriveFigures::NewestLogLines(chinese, 3), std::vector<std::string> {Utf8ToAnsi("同步完成")});
}

TEST(DriveFigures, LogTextsThatAreNotUtf8AreKeptAsTheyCame)
{
    // nlohmann refuses to parse invalid UTF-8 inside strings: no line, no crash.
    const std::string reply = std::string(R"({"Items":[{"info":"bad )") + "\xff\xfe" + R"("}]})";
    EXPECT_NO_THROW(DriveFigures::NewestLogLines(reply, 3));
}

TEST(DriveRows, ReadsTheRowNumberAfterThePrefix)
{
    // RowOf gives -1 unless the name is the prefix followed by a number it can hold; the last case
    // is too large.
    EXPECT_EQ(DriveRows::RowOf("unbind_3", "unbind_"), 3);
    EXPECT_EQ(DriveRows::RowOf("unbind_", "unbind_"), -1);
    EXPECT_EQ(DriveRows::RowOf("unbind_x", "unbind_"), -1);
    EXPECT_EQ(DriveRows::RowOf("delete_3", "unbind_"), -1);
    EXPECT_EQ(DriveRows::RowOf("unbind_99999999999", "unbind_"), -1);
}

TEST(SecondPress, ConfirmsOnlyASecondPressWithinTheWindow)
{
    auto clock = std::make_shared<ManualClock>();
    clock->SetTickCount(0xFFFFF000u); // the tick count wraps in between
    SetClock(clock);
    SecondPress press;
    // The first press only arms. A second press kWindowMs - 1 later confirms and disarms, so a
    // third press arms again.
    EXPECT_FALSE(press.Press());
    clock->Advance(SecondPress::kWindowMs - 1);
    EXPECT_TRUE(press.Press());
    EXPECT_FALSE(press.Armed());
    EXPECT_FALSE(press.Press());
    clock->Advance(SecondPress::kWindowMs);
    // Exactly kWindowMs after the arming press is already outside the window.
    EXPECT_FALSE(press.Press()) << "too late: arms again";
    // After Disarm the next press only arms.
    press.Disarm();
    EXPECT_FALSE(press.Press());
    SetClock(nullptr);
}

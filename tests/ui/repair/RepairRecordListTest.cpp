/*
 * Drives RepairRecordList against a fake records service that serves eight records a page. It
 * checks the page count taken from the reported total, which pages are fetched and which come
 * again from a cache, and what happens when a page comes back empty or unreadable. It also checks
 * how Parse reads fields of the wrong type. The list is built from a language flag and a callable
 * from a page number to the reply text.
 */
#include "ui/repair/RepairRecordList.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <vector>

using nlohmann::json;

namespace {

// A records service of `total` records ("R1" newest) that counts its
// requests; pages past the end come back empty.
struct Service {
    int total = 0;
    // Every page number requested, in order, so a test can tell real fetches from cache hits.
    std::vector<int> asked;
    // When null, the reply's allnum is the true total; otherwise this value is sent, so a test can
    // claim more records than exist.
    json allnum;

    std::string operator()(int page)
    {
        asked.push_back(page);
        json value = json::array();
        // Page p holds records (p-1)*8+1 to p*8, so page 3 of 17 holds only R17.
        for (int i = (page - 1) * 8; i < total && i < page * 8; ++i) {
            value.push_back({{"createtime", "2026-01-01"}, {"repairid", "R" + std::to_string(i + 1)},
                {"status", "1"}, {"handler", "Li"}, {"content", "x"}});
        }
        return json({{"allnum", allnum.is_null() ? json(total) : allnum}, {"value", value}}).dump();
    }
};

RepairRecordList ListOf(Service& service)
{
    // The lambda holds `service` by reference, so the service must outlive the list.
    return RepairRecordList(true, [&service](int page) { return service(page); });
}

} // namespace

TEST(RepairRecordList, PageCountFromTheTotal)
{
    struct Case {
        int total;
        int pages;
        bool next;
    };
    // Pages are the total divided by eight, rounded up: 17 gives 3, 8 gives 1 and 0 gives none.
    // Next is offered only while a later page exists.
    for (const Case& c : {Case {0, 0, false}, Case {8, 1, false}, Case {16, 2, true}, Case {17, 3, true}}) {
        Service service {c.total, {}, {}};
        RepairRecordList list = ListOf(service);
        list.LoadFirst();
        EXPECT_EQ(list.PageCount(), c.pages) << c.total;
        EXPECT_EQ(list.CanNext(), c.next) << c.total;
        EXPECT_FALSE(list.CanPrevious()) << c.total;
    }
}

TEST(RepairRecordList, PagesFetchedOnceAreServedFromTheCache)
{
    Service service {17, {}, {}};
    RepairRecordList list = ListOf(service);
    list.LoadFirst();
    ASSERT_TRUE(list.Next());
    EXPECT_EQ(list.Page().front().repairId, "R9");
    ASSERT_TRUE(list.Previous());
    EXPECT_EQ(list.Page().front().repairId, "R1");
    ASSERT_TRUE(list.Next());
    ASSERT_TRUE(list.Next());
    EXPECT_EQ(list.Page().size(), 1u);
    EXPECT_FALSE(list.Next()) << "the last page";
    // Going back to page 1 and forward again to page 2 sent nothing, so each page was fetched
    // once.
    EXPECT_EQ(service.asked, (std::vector<int> {1, 2, 3}));
}

TEST(RepairRecordList, APagePastTheLastOrAFailedOneKeepsThePageShown)
{
    Service service {8, {}, {}};
    // An allnum of 30 gives four pages, so Next is offered. Page 2 comes back with no records, so
    // Next fails and page 1 stays shown.
    service.allnum = 30; // claims more than there are
    RepairRecordList list = ListOf(service);
    list.LoadFirst();
    ASSERT_TRUE(list.CanNext());
    EXPECT_FALSE(list.Next());
    EXPECT_EQ(list.CurrentPage(), 1);
    EXPECT_EQ(list.Page().front().repairId, "R1");
    EXPECT_EQ(list.PageCount(), 4);

    // An empty reply does not parse, so there is no page and no next.
    RepairRecordList failing(true, [](int) { return std::string(); });
    failing.LoadFirst();
    EXPECT_TRUE(failing.Page().empty());
    EXPECT_FALSE(failing.CanNext());
}

TEST(RepairRecordList, ParseReadsFieldsOfTheWrongTypeAsEmpty)
{
    std::vector<RepairRecord> records;
    int allnum = -1;
    // Parse reads a non-text createtime or handler as empty and skips the element 7, which is not
    // an object. A status that is not a text reads as Closed. When allnum is not a number, the
    // count of records read stands in for it.
    ASSERT_TRUE(RepairRecordList::Parse(
        R"({"allnum":"many","value":[{"createtime":5,"repairid":"R1","status":2,"handler":null},7,
            {"repairid":"R2","status":"4","content":"spindle"}]})",
        true, records, allnum));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].date, "");
    EXPECT_EQ(records[0].repairId, "R1");
    EXPECT_EQ(records[0].status, "Closed") << "a status that is not a text";
    EXPECT_EQ(records[1].status, "Closed");
    EXPECT_EQ(records[1].problem, "spindle");
    EXPECT_EQ(allnum, 2) << "without a total, the records that came";
    // Parse refuses empty text, text that is not JSON, a top-level array, and a value that is not
    // an array.
    for (const char* bad : {"", "not json", "[]", R"({"value":{}})"}) {
        EXPECT_FALSE(RepairRecordList::Parse(bad, true, records, allnum)) << bad;
    }
}

TEST(RepairRecordList, StatusTexts)
{
    const std::pair<const char*, const char*> cases[]
        = {{"1", "Untreated"}, {"2", "Treating"}, {"3", "Processed"}, {"4", "Closed"}, {"", "Closed"}};
    for (const auto& [status, text] : cases) {
        EXPECT_EQ(RepairRecordList::StatusText(status, true), text) << status;
    }
}

/*
 * Keeps a growing cache of every fetched record plus a copy of the page on show. LoadFirst empties
 * both and fetches page 1. Next takes the next page from the cache when the cache already reaches
 * it, and fetches it otherwise. Previous always reads from the cache. FetchPage reads each reply
 * with Parse, which turns status codes into display texts through StatusText, and sets the page
 * count from the reply's total. Fetched records are appended in fetch order, so pages are reached
 * one after another.
 */
#include "ui/repair/RepairRecordList.h"

#include "link/JsonNumber.h"
#include "link/JsonText.h"
#include "platform/TextEncoding.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiText.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

using nlohmann::json;

namespace {

// Rounds up: 17 records at 8 per page give (17 + 7) / 8 = 3 pages, while a zero or negative total
// gives 0 pages.
int PagesFor(long long records)
{
    const long long size = RepairRecordList::kPageSize;
    return records <= 0 ? 0 : static_cast<int>((records + size - 1) / size);
}

} // namespace

RepairRecordList::RepairRecordList(bool english, Fetch fetch)
    : m_english(english)
    , m_fetch(std::move(fetch))
{
}

void RepairRecordList::LoadFirst()
{
    m_cache.clear();
    m_page.clear();
    m_current = 1;
    m_pageCount = 1;
    // The count is set to 1 first, so a reply that fails to parse still leaves one (empty) page.
    FetchPage(1);
}

bool RepairRecordList::Next()
{
    if (m_current >= m_pageCount) {
        return false;
    }
    // The cache covers ceil(size / 8) pages. For example, 16 cached records make 2 pages, so
    // moving on from page 1 reads the cache and moving on from page 2 fetches.
    const int cachedPages = PagesFor(static_cast<long long>(m_cache.size()));
    if (cachedPages > m_current) {
        TakeCached(m_current + 1);
    } else if (!FetchPage(m_current + 1)) {
        return false;
    }
    ++m_current;
    return true;
}

bool RepairRecordList::Previous()
{
    if (m_current <= 1) {
        return false;
    }
    // Every earlier page was fetched or taken from the cache on the way here, so it is read from
    // the cache without a request.
    TakeCached(m_current - 1);
    --m_current;
    return true;
}

void RepairRecordList::TakeCached(int page)
{
    // Page 3 starts at record 16 and takes up to 8 records, fewer where the cache ends.
    const std::size_t first = static_cast<std::size_t>(page - 1) * kPageSize;
    m_page.clear();
    for (std::size_t i = first; i < m_cache.size() && i < first + kPageSize; ++i) {
        m_page.push_back(m_cache[i]);
    }
}

bool RepairRecordList::FetchPage(int page)
{
    const std::string reply = m_fetch ? m_fetch(page) : std::string();
    std::vector<RepairRecord> records;
    int allnum = 0;
    // A failed fetch or an unreadable reply leaves the shown page, the cache and the page count as
    // they were.
    if (reply.empty() || !Parse(reply, m_english, records, allnum)) {
        return false;
    }
    // The count is set from the total even when the page turns out empty, so a reply past the end
    // can lower PageCount.
    m_pageCount = PagesFor(allnum);
    if (records.empty()) {
        return false;
    }
    // Records beyond kPageSize are dropped, so one reply never adds more than a page to the cache.
    if (records.size() > static_cast<std::size_t>(kPageSize)) {
        records.resize(kPageSize);
    }
    m_page = records;
    m_cache.insert(m_cache.end(), records.begin(), records.end());
    // However many records the reply claims, the pages held are there.
    m_pageCount = std::max(m_pageCount, page);
    return true;
}

std::string RepairRecordList::StatusText(const std::string& status, bool english)
{
    using namespace TextRow;
    const int row = status == "1" ? StatusUntreated
        : status == "2"           ? StatusTreating
        : status == "3"           ? StatusProcessed
                                  : StatusClosed;
    return UiText::Get(row, english);
}

bool RepairRecordList::Parse(
    const std::string& reply, bool english, std::vector<RepairRecord>& records, int& allnum)
{
    // Parsing with exceptions off gives a discarded value on bad text, which the object check
    // rejects.
    const json parsed = json::parse(reply, nullptr, false);
    if (!parsed.is_object()) {
        return false;
    }
    const auto value = parsed.find("value");
    if (value == parsed.end() || !value->is_array()) {
        return false;
    }
    std::vector<RepairRecord> read;
    // Items that are not objects are skipped. Missing or non-text fields come out empty through
    // AnsiTextOf, and a missing or non-text status reads as closed.
    for (const json& item : *value) {
        if (!item.is_object()) {
            continue;
        }
        const auto status = item.find("status");
        read.push_back({AnsiTextOf(item, "createtime"), AnsiTextOf(item, "repairid"),
            StatusText(
                status != item.end() && status->is_string() ? status->get<std::string>() : std::string(),
                english),
            AnsiTextOf(item, "handler"), AnsiTextOf(item, "content")});
    }
    const auto total = parsed.find("allnum");
    // Without a usable total, the records that came are all there are.
    const std::optional<int> claimed = total != parsed.end() ? IntegerInt32(*total) : std::nullopt;
    allnum = claimed.value_or(static_cast<int>(read.size()));
    records = std::move(read);
    return true;
}

#pragma once

#include "ui/repair/RepairRecord.h"

#include <functional>
#include <string>
#include <vector>

// The repair records of the device, page by page. Pages already fetched are
// kept and served again when the operator goes back and forward; only pages
// beyond them are asked for.
//
// A reply that is not a records page, or a page that holds no records (past
// the last one, say), leaves the list on the page it shows; a record field
// of another type than text reads as empty.
class RepairRecordList {
public:
    static constexpr int kPageSize = 8;

    // Asks for page `page` (1-based) of kPageSize records; returns the reply
    // text, or empty on failure or when the device is not known.
    using Fetch = std::function<std::string(int page)>;

    RepairRecordList(bool english, Fetch fetch);

    // Forgets everything and loads page 1.
    void LoadFirst();
    // Goes to the next page. Returns whether the page shown changed.
    bool Next();
    // Goes to the previous page. Returns whether the page shown changed.
    bool Previous();

    const std::vector<RepairRecord>& Page() const { return m_page; }
    int CurrentPage() const { return m_current; }
    int PageCount() const { return m_pageCount; }
    bool CanPrevious() const { return m_current > 1; }
    bool CanNext() const { return m_current < m_pageCount; }

    // Returns the status text of a reply's "status": "1" untreated, "2"
    // treating, "3" processed, anything else closed.
    static std::string StatusText(const std::string& status, bool english);

    // Reads a records reply: its records in order and its "allnum". Returns
    // false, leaving both alone, when the text is not an object with a
    // "value" array.
    static bool Parse(
        const std::string& reply, bool english, std::vector<RepairRecord>& records, int& allnum);

private:
    // Fetches page `page`; returns whether it held records, which then are
    // the page and are added to the cache.
    bool FetchPage(int page);
    void TakeCached(int page);

    bool m_english;
    Fetch m_fetch;
    std::vector<RepairRecord> m_cache;
    std::vector<RepairRecord> m_page;
    int m_current = 1;
    int m_pageCount = 1;
};

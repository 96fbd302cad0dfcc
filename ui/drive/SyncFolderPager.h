#pragma once

#include "link/SyncFolder.h"

#include <span>
#include <vector>

// The folders of the last list reply, shown seven to a page in reply order
// (the last page holds the rest). Pages count from 1; an empty list still
// has one, empty, page.
class SyncFolderPager {
public:
    static constexpr int kPageSize = 7;

    // Takes the folders of a new reply and keeps the current page when it
    // still exists, else moves to the last page.
    void SetFolders(std::vector<SyncFolder> folders);
    // Forgets the folders: one empty page.
    void Clear();

    int CurrentPage() const { return m_page; }
    int PageCount() const { return m_pageCount; }
    bool HasPrevious() const { return m_page > 1; }
    bool HasNext() const { return m_page + 1 <= m_pageCount; }
    // Moves one page back or forward. Returns false, moving nothing, at the
    // first or the last page.
    bool Previous();
    bool Next();

    // The folders of the current page (at most kPageSize).
    std::span<const SyncFolder> Page() const;
    // The folder at `row` of the current page, or null when the row holds
    // none.
    const SyncFolder* At(int row) const;
    const std::vector<SyncFolder>& Folders() const { return m_folders; }

private:
    std::vector<SyncFolder> m_folders;
    int m_page = 1;
    int m_pageCount = 1;
};

/*
 * Splits the folders into pages by ceiling division and keeps the current page in range after each
 * new list.
 */
#include "ui/drive/SyncFolderPager.h"

#include <algorithm>

void SyncFolderPager::SetFolders(std::vector<SyncFolder> folders)
{
    m_folders = std::move(folders);
    const auto count = static_cast<int>(m_folders.size());
    // Ceiling division with at least one page: 15 folders give (15 + 6) / 7 = 3 pages, and no
    // folders give 1.
    m_pageCount = std::max(1, (count + kPageSize - 1) / kPageSize);
    // On page 3, a new list of 8 folders gives 2 pages and moves to page 2.
    m_page = std::clamp(m_page, 1, m_pageCount);
}

void SyncFolderPager::Clear()
{
    SetFolders({});
}

bool SyncFolderPager::Previous()
{
    if (!HasPrevious()) {
        return false;
    }
    --m_page;
    return true;
}

bool SyncFolderPager::Next()
{
    if (!HasNext()) {
        return false;
    }
    ++m_page;
    return true;
}

std::span<const SyncFolder> SyncFolderPager::Page() const
{
    // Page 3 of 15 folders starts at index 14 and holds 15 - 14 = 1 folder; an empty list returns
    // an empty span.
    const size_t first = static_cast<size_t>(m_page - 1) * kPageSize;
    if (first >= m_folders.size()) {
        return {};
    }
    const size_t count = std::min<size_t>(kPageSize, m_folders.size() - first);
    return std::span<const SyncFolder>(m_folders).subspan(first, count);
}

const SyncFolder* SyncFolderPager::At(int row) const
{
    const std::span<const SyncFolder> page = Page();
    return row >= 0 && static_cast<size_t>(row) < page.size() ? &page[static_cast<size_t>(row)] : nullptr;
}

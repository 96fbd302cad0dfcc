/*
 * Trims the heap when the process's resident size passes the limit. The reading and releasing
 * functions are injected so that Run can be checked against given sizes.
 */
#include "ui/main/MemoryTrim.h"

#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr uint64_t kWholeMiB = ~uint64_t {0xFFFFF};

} // namespace

MemoryTrim::MemoryTrim(ResidentBytes residentBytes, ReleasePages releasePages)
    : m_residentBytes(std::move(residentBytes))
    , m_releasePages(std::move(releasePages))
{
}

bool MemoryTrim::Run() const
{
    const std::optional<uint64_t> bytes = m_residentBytes();
    if (!bytes || !Exceeds(*bytes)) {
        return false;
    }
    m_releasePages();
    return true;
}

bool MemoryTrim::Exceeds(uint64_t bytes)
{
    // Masking off the low 20 bits rounds down. For example, 25 MiB plus 500 KiB masks to exactly
    // 25 MiB and is not trimmed, while 26 MiB is trimmed.
    return (bytes & kWholeMiB) > kLimitBytes;
}

std::optional<uint64_t> MemoryTrim::ReadResidentBytes()
{
    // statm holds sizes in pages: total, then resident.
    std::ifstream statm("/proc/self/statm");
    uint64_t totalPages = 0;
    uint64_t residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) {
        return std::nullopt;
    }
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pageSize <= 0) {
        return std::nullopt;
    }
    return residentPages * static_cast<uint64_t>(pageSize);
}

void MemoryTrim::Release()
{
    ::malloc_trim(0);
}

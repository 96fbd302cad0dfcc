#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// Keeps the long-running program small: when the resident memory, rounded
// down to whole MiB, is above 25 MiB, the heap's free pages go back to the
// system. Reading the resident size and releasing the pages are replaceable,
// so that the limit can be checked without growing the process.
class MemoryTrim {
public:
    // Returns the resident size in bytes, or nothing when it cannot be read.
    using ResidentBytes = std::function<std::optional<uint64_t>()>;
    using ReleasePages = std::function<void()>;

    static constexpr uint64_t kLimitBytes = 0x1900000; // 25 MiB

    // Without arguments: /proc/self/statm and malloc_trim.
    explicit MemoryTrim(ResidentBytes residentBytes = ReadResidentBytes, ReleasePages releasePages = Release);

    // Reads the resident size and releases the free pages when it is above
    // the limit. Returns whether pages were released.
    bool Run() const;

    // True when `bytes`, rounded down to whole MiB, exceeds the limit.
    static bool Exceeds(uint64_t bytes);

    // Returns this process's resident size from /proc/self/statm, or nothing
    // when the file cannot be read.
    static std::optional<uint64_t> ReadResidentBytes();

    // Gives the heap's free pages back to the system (malloc_trim).
    static void Release();

private:
    ResidentBytes m_residentBytes;
    ReleasePages m_releasePages;
};

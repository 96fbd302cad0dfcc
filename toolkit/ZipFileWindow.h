#pragma once

#include <cstdint>
#include <minizip/ioapi.h>
#include <vector>

namespace DuiLib {

// A read-only file for the zip library, read through one window of its
// bytes. Walking an archive's directory takes the library a small read and a
// seek per entry; through the window they cost no system call each, where
// the standard file functions paid a few for every entry. Reads go straight
// to the file at their offset, so a file cut short while it is open only
// gives short reads, which the library reports as a damaged archive.
class ZipFileWindow {
public:
    ZipFileWindow(const ZipFileWindow&) = delete;
    ZipFileWindow& operator=(const ZipFileWindow&) = delete;
    ~ZipFileWindow();

    // The functions to open archives with (unzOpen2_64): each opened file is
    // a ZipFileWindow of its own.
    static zlib_filefunc64_def Functions();

private:
    explicit ZipFileWindow(int descriptor);

    // Copies up to `size` bytes from the current position. Returns how many
    // were copied: fewer at the end of the file or on a read error.
    unsigned long Read(void* buffer, unsigned long size);
    // Returns 0, or -1 for an origin it does not know or a position before
    // the start of the file.
    long Seek(uint64_t offset, int origin);

    static voidpf Open(voidpf opaque, const void* filename, int mode);
    static uLong ReadFunction(voidpf opaque, voidpf stream, void* buffer, uLong size);
    static uLong WriteFunction(voidpf opaque, voidpf stream, const void* buffer, uLong size);
    static ZPOS64_T TellFunction(voidpf opaque, voidpf stream);
    static long SeekFunction(voidpf opaque, voidpf stream, ZPOS64_T offset, int origin);
    static int CloseFunction(voidpf opaque, voidpf stream);
    static int ErrorFunction(voidpf opaque, voidpf stream);

    int m_descriptor;
    uint64_t m_size = 0;
    uint64_t m_position = 0;
    bool m_failed = false;
    // The bytes from m_windowStart on that the last read of the file brought.
    std::vector<char> m_window;
    uint64_t m_windowStart = 0;
    size_t m_windowLength = 0;
};

} // namespace DuiLib

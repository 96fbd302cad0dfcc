/*
 * Gives the zip library a read-only file whose bytes are fetched with pread into a buffer of
 * kWindowSize bytes. Later reads are served from that buffer while the position stays inside it.
 * Open makes one object per opened archive, the static functions forward the library's calls to it
 * through the stream pointer, and CloseFunction deletes it, which closes the descriptor. Seek only
 * moves the position; the next read outside the window refills the buffer from there.
 */
#include "toolkit/ZipFileWindow.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DuiLib {

namespace {

// Large enough for the whole directory of the program's skin archive, and
// for most of its entries.
constexpr size_t kWindowSize = 64 * 1024;

} // namespace

ZipFileWindow::ZipFileWindow(int descriptor)
    : m_descriptor(descriptor)
    , m_window(kWindowSize)
{
    struct stat status { };
    // When fstat fails or reports no size, m_size stays 0, and a seek from the end then counts
    // from offset 0.
    if (::fstat(descriptor, &status) == 0 && status.st_size > 0) {
        m_size = static_cast<uint64_t>(status.st_size);
    }
}

ZipFileWindow::~ZipFileWindow()
{
    ::close(m_descriptor);
}

zlib_filefunc64_def ZipFileWindow::Functions()
{
    zlib_filefunc64_def functions {};
    functions.zopen64_file = &ZipFileWindow::Open;
    functions.zread_file = &ZipFileWindow::ReadFunction;
    functions.zwrite_file = &ZipFileWindow::WriteFunction;
    functions.ztell64_file = &ZipFileWindow::TellFunction;
    functions.zseek64_file = &ZipFileWindow::SeekFunction;
    functions.zclose_file = &ZipFileWindow::CloseFunction;
    functions.zerror_file = &ZipFileWindow::ErrorFunction;
    functions.opaque = nullptr;
    return functions;
}

unsigned long ZipFileWindow::Read(void* buffer, unsigned long size)
{
    auto* out = static_cast<char*>(buffer);
    unsigned long copied = 0;
    while (copied < size) {
        // A position at or past m_windowStart + m_windowLength is outside the window, so an empty
        // window always refills.
        const bool inWindow = m_position >= m_windowStart && m_position < m_windowStart + m_windowLength;
        if (!inWindow) {
            ssize_t got;
            do {
                // A refill always asks for a full window starting at the current position,
                // whatever size the caller wanted.
                got = ::pread(m_descriptor, m_window.data(), kWindowSize, static_cast<off_t>(m_position));
            } while (got < 0 && errno == EINTR);
            if (got <= 0) {
                // End of file (0 bytes) leaves m_failed clear, and only an error sets it for
                // ErrorFunction to report. Clearing the length makes the next read go to the file
                // again.
                m_failed = got < 0;
                m_windowLength = 0;
                break;
            }
            m_windowStart = m_position;
            m_windowLength = static_cast<size_t>(got);
        }
        const auto offset = static_cast<size_t>(m_position - m_windowStart);
        // Takes what remains of the window: with a full window at 0, a 22-byte read at 65530
        // copies 6 bytes, then refills at 65536 for the other 16.
        const size_t count = std::min<size_t>(size - copied, m_windowLength - offset);
        std::memcpy(out + copied, m_window.data() + offset, count);
        copied += count;
        m_position += count;
    }
    return copied;
}

long ZipFileWindow::Seek(uint64_t offset, int origin)
{
    uint64_t base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET:
        break;
    case ZLIB_FILEFUNC_SEEK_CUR:
        base = m_position;
        break;
    case ZLIB_FILEFUNC_SEEK_END:
        base = m_size;
        break;
    default:
        return -1;
    }
    m_position = base + offset;
    return 0;
}

voidpf ZipFileWindow::Open(voidpf, const void* filename, int mode)
{
    // Only a plain read open is accepted; any write mode fails, and the library gets no stream.
    if (filename == nullptr || (mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ) {
        return nullptr;
    }
    int descriptor;
    do {
        descriptor = ::open(static_cast<const char*>(filename), O_RDONLY | O_CLOEXEC);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor < 0 ? nullptr : new ZipFileWindow(descriptor);
}

uLong ZipFileWindow::ReadFunction(voidpf, voidpf stream, void* buffer, uLong size)
{
    return static_cast<ZipFileWindow*>(stream)->Read(buffer, size);
}

uLong ZipFileWindow::WriteFunction(voidpf, voidpf, const void*, uLong)
{
    return 0;
}

ZPOS64_T ZipFileWindow::TellFunction(voidpf, voidpf stream)
{
    return static_cast<ZipFileWindow*>(stream)->m_position;
}

long ZipFileWindow::SeekFunction(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    return static_cast<ZipFileWindow*>(stream)->Seek(offset, origin);
}

int ZipFileWindow::CloseFunction(voidpf, voidpf stream)
{
    delete static_cast<ZipFileWindow*>(stream);
    return 0;
}

int ZipFileWindow::ErrorFunction(voidpf, voidpf stream)
{
    return static_cast<ZipFileWindow*>(stream)->m_failed ? 1 : 0;
}

} // namespace DuiLib

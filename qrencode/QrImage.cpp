/*
 * Turns a text into a QR picture file: CreateQRImage checks its arguments, encodes through the QR
 * library loaded at run time, renders the symbol into an in-memory 24-bit BMP and writes it
 * through a temporary file renamed over the target. The encoded QRcode is owned by a unique_ptr
 * whose deleter hands it back to the same library on every return path.
 */
#include "qrencode/QrImage.h"

#include "platform/DriveMap.h"
#include "qrencode/QrLibrary.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kQuietZoneModules = 4;
constexpr int kMaxPixelsPerModule = 16;
constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
constexpr int32_t kPixelsPerMetre = 2835; // 72 dpi

struct QrCodeDeleter {
    const QrLibrary* library;
    void operator()(QRcode* code) const { library->Free(code); }
};
using QrCodePtr = std::unique_ptr<QRcode, QrCodeDeleter>;

// Both writers store little-endian, as BMP headers need: 0x1234 becomes the bytes 34 12.
void PutU16(std::vector<uint8_t>& out, size_t at, uint16_t value)
{
    out[at] = static_cast<uint8_t>(value);
    out[at + 1] = static_cast<uint8_t>(value >> 8);
}

void PutU32(std::vector<uint8_t>& out, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

// The whole BMP file of the symbol: headers, then the rows bottom-up, each
// padded to a multiple of four bytes.
std::vector<uint8_t> RenderBitmap(const QRcode& code, int scale)
{
    // E.g. a 21-module symbol at scale 4 gives 29 modules, a side of 116 pixels, a stride of 348
    // bytes and 40368 pixel bytes.
    const int modules = code.width + 2 * kQuietZoneModules;
    const int side = modules * scale;
    // Rounds each row up to a multiple of four bytes: a side of 29 pixels needs 87 bytes and gets
    // a stride of 88.
    const size_t stride = (static_cast<size_t>(side) * 3 + 3) & ~size_t(3);
    const size_t pixelBytes = stride * static_cast<size_t>(side);
    const size_t offset = kFileHeaderSize + kInfoHeaderSize;

    // Filling with 0xFF makes every pixel white, quiet zone included, before the headers overwrite
    // the first 54 bytes.
    std::vector<uint8_t> file(offset + pixelBytes, 0xFF);
    file[0] = 'B';
    file[1] = 'M';
    PutU32(file, 2, static_cast<uint32_t>(file.size()));
    PutU32(file, 6, 0);
    PutU32(file, 10, static_cast<uint32_t>(offset));
    PutU32(file, 14, kInfoHeaderSize);
    PutU32(file, 18, static_cast<uint32_t>(side));
    PutU32(file, 22, static_cast<uint32_t>(side));
    PutU16(file, 26, 1);
    PutU16(file, 28, 24);
    PutU32(file, 30, 0);
    PutU32(file, 34, static_cast<uint32_t>(pixelBytes));
    PutU32(file, 38, kPixelsPerMetre);
    PutU32(file, 42, kPixelsPerMetre);
    PutU32(file, 46, 0);
    PutU32(file, 50, 0);

    std::vector<uint8_t> row(stride, 0xFF);
    for (int moduleRow = 0; moduleRow < modules; ++moduleRow) {
        std::fill(row.begin(), row.end(), 0xFF);
        const int symbolRow = moduleRow - kQuietZoneModules;
        if (symbolRow >= 0 && symbolRow < code.width) {
            const unsigned char* source = code.data + static_cast<size_t>(symbolRow) * code.width;
            for (int x = 0; x < code.width; ++x) {
                // Only the low bit marks a dark module; the library's other bits are ignored.
                if (source[x] & 1) {
                    // E.g. at scale 4, symbol column 0 starts at byte (0 + 4) * 4 * 3 = 48 of the
                    // row.
                    const size_t first = static_cast<size_t>(x + kQuietZoneModules) * scale * 3;
                    std::memset(row.data() + first, 0, static_cast<size_t>(scale) * 3);
                }
            }
        }
        // Rows are stored bottom-up: module row 0 is the picture's top.
        for (int copy = 0; copy < scale; ++copy) {
            // E.g. with side 116 and scale 4, module row 0 fills image rows 115 down to 112, the
            // last ones in the file.
            const size_t imageRow = static_cast<size_t>(side - 1 - (moduleRow * scale + copy));
            std::memcpy(file.data() + offset + imageRow * stride, row.data(), stride);
        }
    }
    return file;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // An error or a zero-byte write ends with failure rather than looping forever.
        if (written <= 0) {
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

// Writes the bytes to a new file beside the target and renames it over the
// target. The temporary name is unique within this process and names of this
// process; one left by a crashed earlier process of the same id is reused.
bool ReplaceFile(const std::string& target, const std::vector<uint8_t>& bytes)
{
    static std::atomic<unsigned> counter {0};
    const std::string temporary
        = target + "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
    // O_TRUNC clears a leftover file of the same name; O_NOFOLLOW refuses to open through a
    // symbolic link at that name.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    bool written = WriteAll(fd, bytes);
    // The result of close counts too, as a failed close means the data may not have been stored.
    written = (::close(fd) == 0) && written;
    // Any failure removes the temporary file; rename replaces the target in one step, so a reader
    // sees either the old or the new file.
    if (!written || std::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::string LocalPath(const char* path)
{
    const bool drivePath = std::strlen(path) >= 2 && path[1] == ':';
    return drivePath ? MapDrivePath(path) : std::string(path);
}

} // namespace

bool CreateQRImage(const char* text, const int* setting, const char* path)
{
    if (!text || !setting || !path || *text == '\0' || *path == '\0') {
        return false;
    }
    const int scale = *setting;
    if (scale < 1 || scale > kMaxPixelsPerModule) {
        return false;
    }
    const size_t length = std::strlen(text);
    // The length must fit the int that EncodeData takes.
    if (length > static_cast<size_t>(INT32_MAX)) {
        return false;
    }
    const QrLibrary* library = QrLibrary::Get();
    if (library == nullptr) {
        return false;
    }
    // Version 0 lets the library pick the smallest version that fits.
    const QrCodePtr code(library->EncodeData(static_cast<int>(length),
                             reinterpret_cast<const unsigned char*>(text), 0, QR_ECLEVEL_M),
        QrCodeDeleter {library});
    // A null code means the text could not be encoded, e.g. it is too long for any version.
    if (!code) {
        return false;
    }
    return ReplaceFile(LocalPath(path), RenderBitmap(*code, scale));
}

#include "toolkit/ImageCache.h"

#include "toolkit/ResourceStore.h"

#include <QBuffer>
#include <QImageReader>
#include <sys/stat.h>
#include <unordered_map>

namespace DuiLib {

namespace {

// What identifies one version of a file on disk.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified {};

    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size
            && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

FileStamp StampOf(const std::string& path)
{
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0) {
        return {};
    }
    return FileStamp {true, info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

struct Entry {
    QImage image;
    FileStamp stamp;
};

struct Cache {
    std::unordered_map<std::string, Entry> entries;
    std::uint64_t generation = 0;
};

Cache& TheCache()
{
    static Cache cache;
    return cache;
}

// The format of the common picture files, told by their first bytes. Named,
// a format that Qt decodes itself needs no image plugin: guessing loads every
// installed plugin (and the libraries behind them) to ask each whether it
// knows the data. Returns nullptr for anything else, which is left to that
// search.
const char* BuiltInFormatOf(const QByteArray& data)
{
    if (data.startsWith("\x89PNG\r\n\x1a\n")) {
        return "PNG";
    }
    if (data.startsWith("BM")) {
        return "BMP";
    }
    return nullptr;
}

QImage Decode(std::string_view name)
{
    std::optional<QByteArray> data = ResourceStore::Load(name);
    if (!data) {
        return {};
    }
    QBuffer buffer(&*data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (const char* format = BuiltInFormatOf(*data)) {
        // Named and not guessed: guessing asks the plugins first.
        reader.setFormat(format);
        reader.setAutoDetectImageFormat(false);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return {};
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QImage ImageCache::Get(std::string_view name)
{
    if (name.empty()) {
        return {};
    }
    Cache& cache = TheCache();
    if (cache.generation != ResourceStore::Generation()) {
        cache.entries.clear();
        cache.generation = ResourceStore::Generation();
    }
    std::string key(name);
    bool absolute = ResourceStore::IsAbsolutePath(name);
    auto it = cache.entries.find(key);
    if (!absolute) {
        if (it == cache.entries.end()) {
            it = cache.entries.emplace(key, Entry {Decode(name), {}}).first;
        }
        return it->second.image;
    }
    FileStamp stamp = StampOf(key);
    if (it != cache.entries.end() && it->second.stamp == stamp) {
        return it->second.image;
    }
    Entry entry {stamp.exists ? Decode(name) : QImage(), stamp};
    cache.entries[key] = entry;
    return entry.image;
}

void ImageCache::Clear()
{
    TheCache().entries.clear();
}

} // namespace DuiLib

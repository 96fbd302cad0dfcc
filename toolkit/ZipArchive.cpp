#include "toolkit/ZipArchive.h"

#include <algorithm>
#include <cctype>
#include <zip.h>

namespace DuiLib {

namespace {

// Skin entries are XML files and images; anything larger is not a skin and
// is refused rather than inflated into memory.
constexpr zip_uint64_t kMaxEntrySize = 64ull * 1024 * 1024;

std::string Normalized(std::string_view name)
{
    std::string result(name);
    std::replace(result.begin(), result.end(), '\\', '/');
    size_t start = result.find_first_not_of('/');
    return start == std::string::npos ? std::string() : result.substr(start);
}

std::string Folded(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

ZipArchive::ZipArchive(const std::string& path)
{
    int error = 0;
    m_archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (m_archive == nullptr) {
        return;
    }
    zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(m_archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (name == nullptr) {
            continue;
        }
        std::string normalized = Normalized(name);
        m_exact.emplace(normalized, i);
        m_folded.emplace(Folded(normalized), i);
    }
}

ZipArchive::~ZipArchive()
{
    if (m_archive != nullptr) {
        zip_discard(m_archive);
    }
}

std::optional<long long> ZipArchive::Find(std::string_view name) const
{
    std::string normalized = Normalized(name);
    if (auto it = m_exact.find(normalized); it != m_exact.end()) {
        return it->second;
    }
    if (auto it = m_folded.find(Folded(normalized)); it != m_folded.end()) {
        return it->second;
    }
    return std::nullopt;
}

std::optional<QByteArray> ZipArchive::Read(std::string_view name)
{
    if (m_archive == nullptr) {
        return std::nullopt;
    }
    std::optional<long long> index = Find(name);
    if (!index) {
        return std::nullopt;
    }
    if (auto it = m_cache.find(*index); it != m_cache.end()) {
        return it->second;
    }

    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_archive, static_cast<zip_uint64_t>(*index), 0, &stat) != 0
        || (stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > kMaxEntrySize) {
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(m_archive, static_cast<zip_uint64_t>(*index), 0);
    if (file == nullptr) {
        return std::nullopt;
    }
    QByteArray data(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    zip_int64_t total = 0;
    while (total < static_cast<zip_int64_t>(stat.size)) {
        zip_int64_t got = zip_fread(file, data.data() + total, stat.size - static_cast<zip_uint64_t>(total));
        if (got <= 0) {
            break;
        }
        total += got;
    }
    zip_fclose(file);
    if (total != static_cast<zip_int64_t>(stat.size)) {
        return std::nullopt;
    }
    m_cache.emplace(*index, data);
    return data;
}

} // namespace DuiLib

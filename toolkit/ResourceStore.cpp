/*
 * Reads resource bytes from an absolute path, from the resource folder, or from a zip archive
 * named relative to that folder. The process-wide settings live in one State built on first use.
 * Each change of the folder or the archive drops any open archive and raises the generation, so
 * the next Load reopens under the new settings. Backslashes become forward slashes in disk paths.
 */
#include "toolkit/ResourceStore.h"

#include "toolkit/ZipArchive.h"

#include <QFile>
#include <algorithm>
#include <memory>

namespace DuiLib {

namespace {

// Loose resource files larger than this are not skins or images.
constexpr qint64 kMaxFileSize = 64ll * 1024 * 1024;

struct State {
    std::string resourcePath;
    std::string zipName;
    // Decides whether Load keeps the archive open between calls or opens it each time.
    bool zipCached = false;
    std::unique_ptr<ZipArchive> archive;
    // Starts at 1 and only grows.
    std::uint64_t generation = 1;
};

State& TheState()
{
    static State state;
    return state;
}

std::string WithSlashes(std::string_view name)
{
    std::string result(name);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

std::optional<QByteArray> ReadFile(const std::string& path)
{
    QFile file(QString::fromLocal8Bit(path.c_str()));
    // Files over kMaxFileSize are refused before any bytes are read.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize) {
        return std::nullopt;
    }
    QByteArray data = file.readAll();
    // A read error gives nothing rather than a partial array.
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return data;
}

std::string ZipPath(const State& state)
{
    if (ResourceStore::IsAbsolutePath(state.zipName)) {
        return WithSlashes(state.zipName);
    }
    // The folder already ends in '/' when not empty, so plain concatenation forms the path.
    return state.resourcePath + WithSlashes(state.zipName);
}

} // namespace

void ResourceStore::SetResourcePath(std::string_view path)
{
    State& state = TheState();
    std::string normalized = WithSlashes(path);
    // An empty path stays empty, so relative names are then taken as written.
    if (!normalized.empty() && normalized.back() != '/') {
        normalized.push_back('/');
    }
    // Setting the same folder again keeps the open archive and the generation.
    if (normalized == state.resourcePath) {
        return;
    }
    state.resourcePath = std::move(normalized);
    state.archive.reset();
    ++state.generation;
}

const std::string& ResourceStore::ResourcePath()
{
    return TheState().resourcePath;
}

void ResourceStore::SetResourceZip(std::string_view name, bool cached)
{
    State& state = TheState();
    // Only a repeated cached setting with its archive already open is a no-op. Any other call,
    // even one that repeats an uncached name, raises the generation.
    if (name == state.zipName && cached && state.zipCached && state.archive) {
        return;
    }
    state.zipName = std::string(name);
    state.zipCached = cached;
    state.archive.reset();
    ++state.generation;
}

const std::string& ResourceStore::ResourceZip()
{
    return TheState().zipName;
}

bool ResourceStore::IsCachedResourceZip()
{
    return TheState().zipCached;
}

std::uint64_t ResourceStore::Generation()
{
    return TheState().generation;
}

bool ResourceStore::IsAbsolutePath(std::string_view name)
{
    return !name.empty() && name.front() == '/';
}

std::optional<QByteArray> ResourceStore::Load(std::string_view name)
{
    if (name.empty()) {
        return std::nullopt;
    }
    if (IsAbsolutePath(name)) {
        return ReadFile(std::string(name));
    }
    State& state = TheState();
    if (state.zipName.empty()) {
        return ReadFile(state.resourcePath + WithSlashes(name));
    }
    if (state.zipCached) {
        if (!state.archive) {
            // The cached archive is opened on the first load and reused until a setting changes.
            state.archive = std::make_unique<ZipArchive>(ZipPath(state));
        }
        return state.archive->Read(name);
    }
    // Without caching, the archive is opened and closed on every call.
    ZipArchive archive(ZipPath(state));
    return archive.Read(name);
}

} // namespace DuiLib

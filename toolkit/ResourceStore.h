#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Where skins and images come from: a resource folder and, optionally, a zip
// archive inside it. Process-wide; used on the UI thread only.

namespace DuiLib {

class ResourceStore {
public:
    // Sets the folder that relative resource names and the archive name are
    // taken from. A trailing '/' is added when missing.
    static void SetResourcePath(std::string_view path);
    static const std::string& ResourcePath();

    // Makes resources come from the zip archive `name` (relative to the
    // resource folder, or absolute). With `cached` the archive stays open
    // and its entries stay in memory; setting the same cached archive again
    // keeps the cache. An empty name goes back to loose files.
    static void SetResourceZip(std::string_view name, bool cached);
    static const std::string& ResourceZip();
    static bool IsCachedResourceZip();

    // Returns the bytes of a resource. An absolute path reads that file;
    // any other name is looked up in the archive when one is set, otherwise
    // in the resource folder. Returns nothing when it cannot be found or read.
    static std::optional<QByteArray> Load(std::string_view name);

    // Returns a number that changes whenever the resource source changes, so
    // that caches built from resources know to start again.
    static std::uint64_t Generation();

    // Returns true for a name that is an absolute path on disk.
    static bool IsAbsolutePath(std::string_view name);
};

} // namespace DuiLib

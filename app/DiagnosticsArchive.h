#pragma once

#include <string>
#include <utility>
#include <vector>

// Writes the diagnostics archive: a zip file of named entries.
class DiagnosticsArchive {
public:
    using Entry = std::pair<std::string, std::string>;

    // Returns whether a new file can be made at `path`: it does not exist and
    // its folder does. Otherwise `error` says why in one line. Lets the
    // program refuse before it spends time collecting.
    static bool CheckTarget(const std::string& path, std::string& error);

    // Writes `entries` to a new zip file at `path`. The archive is built in
    // a temporary file beside `path`, flushed to the disk and then linked to
    // `path`, which never replaces an existing file. Returns false with a
    // one-line reason in `error` when `path` exists, its folder is missing
    // or a write fails (full disk); nothing is left behind then.
    static bool Write(const std::string& path, const std::vector<Entry>& entries, std::string& error);
};

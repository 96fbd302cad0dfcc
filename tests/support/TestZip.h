#pragma once

#include <QByteArray>
#include <string>
#include <utility>
#include <vector>

using ZipEntries = std::vector<std::pair<std::string, QByteArray>>;

// Writes a zip archive of `entries` (path inside the archive, bytes) to
// `path`, replacing what was there. What fails is reported as a test
// failure; returns whether the archive was written.
bool WriteTestZip(const std::string& path, const ZipEntries& entries);

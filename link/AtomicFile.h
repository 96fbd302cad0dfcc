#pragma once

#include <string>
#include <string_view>

// Replaces the file at `path` with `content` so that the file holds either
// the old or the new content, whatever happens meanwhile (crash, power loss,
// full disk): the content goes to a temporary file beside it, is flushed to
// the disk and then renamed over the old file.
//
// Returns false, leaving the old file untouched and no temporary file behind,
// when any step fails; `error` then says which.
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error);

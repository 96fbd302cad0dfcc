#pragma once

#include "ui/repair/RepairAttachment.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class AdapterClient;

// The attachments of one repair report: the files the operator listed and
// what the adapter reported for each upload. A file is listed before its
// upload and taken off again when the upload fails, so the rows and the
// uploads stay in step.
//
// A chosen path is sent to the adapter as it is. The program only asks the
// file system for the file's size: it never opens, copies or runs the file.
class RepairAttachments {
public:
    static constexpr std::size_t kMaxCount = 6;
    static constexpr std::uintmax_t kMaxBytes = 5242880;
    // Upload result codes of the adapter.
    static constexpr int kUploadFailed = 1079;
    static constexpr int kUploadTooLarge = 1090;

    // What adding a file came to; each but Cancelled has a text row.
    enum class Outcome {
        Uploaded,
        Cancelled, // no path chosen: nothing happens
        TooMany,
        TooLarge, // refused before any request
        UploadTooLarge, // the adapter answered 1090
        UploadFailed, // the adapter answered 1079
        NoUpload, // no answer, or one without a stored file
    };

    // Whether another file may be added.
    bool Full() const { return m_paths.size() >= kMaxCount; }

    // Returns the size of the file at `path` (ANSI), or nothing when it
    // cannot be told (a file that is gone, say).
    static std::optional<std::uintmax_t> SizeOf(const std::string& path);

    // Checks the count and the size, lists `path` and uploads it. On a
    // failed upload the path is taken off the list again.
    Outcome Add(const std::string& path, AdapterClient& client);

    // Takes row `index` off the list with its upload. Returns false when
    // there is no such row.
    bool Remove(std::size_t index);

    void Clear();

    const std::vector<std::string>& Paths() const { return m_paths; }
    const std::vector<RepairAttachment>& Uploads() const { return m_uploads; }

    // The text row of an outcome, or -1 for Cancelled.
    static int MessageRow(Outcome outcome);

private:
    std::vector<std::string> m_paths;
    std::vector<RepairAttachment> m_uploads;
};

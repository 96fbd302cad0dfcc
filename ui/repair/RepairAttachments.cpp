/*
 * Keeps the file list and the adapter's upload results as two parallel vectors of equal length,
 * with index i in both naming the same file. Add is the only way in and pushes onto both together
 * or onto neither; Remove and Clear take from both.
 */
#include "ui/repair/RepairAttachments.h"

#include "link/AdapterClient.h"
#include "platform/TextEncoding.h"
#include "ui/framework/TextRow.h"

#include <filesystem>

std::optional<std::uintmax_t> RepairAttachments::SizeOf(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path file(AnsiToUtf8(path));
    // The error_code overloads report failure without throwing. A directory or a missing path is
    // not a regular file and gives no size.
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    return size;
}

RepairAttachments::Outcome RepairAttachments::Add(const std::string& path, AdapterClient& client)
{
    // The count is checked before the path, so a cancelled pick on a full list still reports
    // TooMany.
    if (Full()) {
        return Outcome::TooMany;
    }
    if (path.empty()) {
        return Outcome::Cancelled;
    }
    // A file whose size cannot be told goes to the adapter, which reports
    // what it finds.
    const std::optional<std::uintmax_t> size = SizeOf(path);
    // The limit is inclusive: 5242880 bytes passes and 5242881 is refused.
    if (size && *size > kMaxBytes) {
        return Outcome::TooLarge;
    }
    // The path is listed before the request and taken off on any failed outcome, which keeps the
    // two vectors the same length.
    m_paths.push_back(path);
    RepairAttachment upload;
    int resultCode = 0;
    const bool answered = client.CLIENT_REQ_REPAIRPICTURE(
        AnsiToUtf8(path), upload.bucketname, upload.filename, upload.md5name, upload.filesize, resultCode);
    Outcome outcome = Outcome::Uploaded;
    // Result codes come before the empty-name test. An answer of 1090 gives UploadTooLarge even
    // when the names came back filled.
    if (answered && resultCode == kUploadTooLarge) {
        outcome = Outcome::UploadTooLarge;
    } else if (answered && resultCode == kUploadFailed) {
        outcome = Outcome::UploadFailed;
    } else if (!answered || upload.bucketname.empty() || upload.filename.empty()) {
        outcome = Outcome::NoUpload;
    }
    if (outcome != Outcome::Uploaded) {
        m_paths.pop_back();
        return outcome;
    }
    m_uploads.push_back(std::move(upload));
    return outcome;
}

bool RepairAttachments::Remove(std::size_t index)
{
    if (index >= m_paths.size()) {
        return false;
    }
    m_paths.erase(m_paths.begin() + static_cast<std::ptrdiff_t>(index));
    // Because the vectors stay equal in length, this guard holds whenever the path check above
    // passed.
    if (index < m_uploads.size()) {
        m_uploads.erase(m_uploads.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return true;
}

void RepairAttachments::Clear()
{
    m_paths.clear();
    m_uploads.clear();
}

int RepairAttachments::MessageRow(Outcome outcome)
{
    using namespace TextRow;
    switch (outcome) {
    case Outcome::Uploaded:
        return AttachmentUploaded;
    case Outcome::TooMany:
        return TooManyAttachments;
    case Outcome::TooLarge:
    case Outcome::UploadTooLarge:
        return AttachmentTooLarge;
    case Outcome::UploadFailed:
        return AttachmentFailed;
    case Outcome::NoUpload:
        return AttachmentNoCloud;
    // Cancelled has no message, so callers get -1 and show nothing.
    case Outcome::Cancelled:
        break;
    }
    return -1;
}

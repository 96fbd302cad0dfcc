#pragma once

#include <cstddef>
#include <string>

struct DeviceInfo;

// The texts made from the local device record for the operator: the list of
// required items still empty, the machine category, and the rules a typed
// field follows. Texts are ANSI (code page 936) like the record's.
class DeviceRecordText {
public:
    // The most bytes a field of the record holds.
    static constexpr std::size_t kFieldLimit = 32;

    // Returns the required items that `record` leaves empty, in the
    // operator's language, joined by ", " (English) or "、" (Chinese); empty
    // when nothing is missing.
    static std::string MissingItems(const DeviceInfo& record, bool english);

    // Returns the machine category and type of `record` as "category type"
    // in the operator's language; a part whose position is out of range is
    // left out.
    static std::string TypeText(const DeviceInfo& record, bool english);

    // Returns the longest start of `text` that fits in `limit` bytes and ends
    // on a whole character: a two-byte character that would straddle the
    // limit is left out whole, so the stored record never holds half of one.
    static std::string FitToLimit(const std::string& text, std::size_t limit = kFieldLimit);
};

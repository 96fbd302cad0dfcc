#pragma once

#include <string>

struct DeviceInfo;

// The checks a repair report passes before it is sent. Every returned text
// is in the ANSI code page, in the operator's language.
class RepairChecks {
public:
    // Returns the required items that `record` leaves empty (model,
    // manufacturer, enterprise user, name, telephone, receiver's phone),
    // separated by ", " (English) or "、" (Chinese); empty when none is.
    static std::string MissingItems(const DeviceInfo& record, bool english);

    // The check of the device and contact form. Returns the device-ID warning
    // when the device ID is empty, else "Empty parameters: " and the missing
    // items, or empty when nothing is missing.
    static std::string FormCheck(const std::string& deviceId, const DeviceInfo& record, bool english);

    // The check before sending. Returns "Error parameters: " and the items
    // that are empty or invalid (an e-mail is checked only when given; both
    // phones must be eleven digits), or empty when all are fine.
    static std::string SendCheck(const DeviceInfo& record, bool english);

    // The warning shown when the device ID cannot be read.
    static std::string DeviceIdWarning(bool english);
};

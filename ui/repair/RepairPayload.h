#pragma once

#include "ui/repair/RepairAttachment.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

struct DeviceInfo;

// What a repair report holds, for the adapter (sent from the device) and for
// the phone (the QR code). Texts given in the ANSI code page are sent in
// UTF-8.
class RepairPayload {
public:
    // The machine category texts of a report (ANSI).
    struct Classes {
        std::string class1;
        std::string class2;
    };

    // On the desktop model the category and type names of the record's
    // positions in the operator's language (both empty unless a category
    // above "please choose" is set); on the keypad models the record's free
    // type text and an empty second text.
    static Classes ClassesOf(const DeviceInfo& record, bool desktopModel, bool english);

    // The type the form shows: the two classes joined by a blank on the
    // desktop model (when a category is set), the free type text otherwise.
    static std::string TypeText(const DeviceInfo& record, bool desktopModel, bool english);

    // The report sent with CLIENT_REQ_REPAIR. `content` is the problem text
    // (ANSI); `attachments` in upload order.
    static nlohmann::json Report(const std::string& deviceId, const DeviceInfo& record,
        const Classes& classes, const std::string& content, const std::vector<RepairAttachment>& attachments);

    // The text of the repair QR code: the report's device and contact fields
    // and `content` (ANSI) as one compact JSON object with its keys in
    // ascending byte order, in UTF-8. A text that is not valid UTF-8 after
    // conversion has its bad bytes replaced rather than failing.
    static std::string QrText(const std::string& deviceId, const DeviceInfo& record, const Classes& classes,
        const std::string& content);

private:
    static nlohmann::json Fields(const std::string& deviceId, const DeviceInfo& record,
        const Classes& classes, const std::string& content);
};

/*
 * Turns the device record into the repair payload: the machine classes, a text form of them for
 * display, and the JSON objects sent as a report or encoded in the QR code. Fields builds the
 * shared part, Report adds the client tag and attachment list to it, and QrText serialises it
 * alone.
 */
#include "ui/repair/RepairPayload.h"

#include "link/DeviceInfo.h"
#include "platform/TextEncoding.h"
#include "ui/framework/MachineCategories.h"

using nlohmann::json;

RepairPayload::Classes RepairPayload::ClassesOf(const DeviceInfo& record, bool desktopModel, bool english)
{
    // A model that is not a desktop model has a free-text type, given as class1 with an empty
    // class2.
    if (!desktopModel) {
        return {record.typeMachine, {}};
    }
    const std::vector<MachineCategory>& categories = MachineCategories::List(english);
    // Index 0 and anything past the end give empty classes. With five categories, only 1 to 4
    // select one.
    if (record.category <= 0 || static_cast<std::size_t>(record.category) >= categories.size()) {
        return {};
    }
    const MachineCategory& category = categories[static_cast<std::size_t>(record.category)];
    // An unknown type still keeps the category name, with an empty class2.
    const bool typeKnown
        = record.typeDetail >= 0 && static_cast<std::size_t>(record.typeDetail) < category.types.size();
    return {category.name,
        typeKnown ? category.types[static_cast<std::size_t>(record.typeDetail)] : std::string()};
}

std::string RepairPayload::TypeText(const DeviceInfo& record, bool desktopModel, bool english)
{
    if (!desktopModel) {
        return record.typeMachine;
    }
    const Classes classes = ClassesOf(record, desktopModel, english);
    // A desktop record with category "A" and type "B" gives "A B". An unknown category gives an
    // empty text.
    return classes.class1.empty() ? std::string() : classes.class1 + " " + classes.class2;
}

json RepairPayload::Fields(
    const std::string& deviceId, const DeviceInfo& record, const Classes& classes, const std::string& content)
{
    return {
        {"uuid", AnsiToUtf8(deviceId)},
        {"brand", AnsiToUtf8(record.brand)},
        {"model", AnsiToUtf8(record.model)},
        {"class1", AnsiToUtf8(classes.class1)},
        {"class2", AnsiToUtf8(classes.class2)},
        {"producer", AnsiToUtf8(record.manufacturer)},
        {"agent", AnsiToUtf8(record.agent)},
        {"name", AnsiToUtf8(record.contactName)},
        {"phone", AnsiToUtf8(record.contactPhone)},
        {"company", AnsiToUtf8(record.company)},
        {"address", AnsiToUtf8(record.address)},
        {"email", AnsiToUtf8(record.email)},
        {"content", AnsiToUtf8(content)},
        {"receiverphone", AnsiToUtf8(record.serviceNum)},
        {"manufacturingCode", AnsiToUtf8(record.manufacturingCode)},
    };
}

json RepairPayload::Report(const std::string& deviceId, const DeviceInfo& record, const Classes& classes,
    const std::string& content, const std::vector<RepairAttachment>& attachments)
{
    json report = Fields(deviceId, record, classes, content);
    report["kdclient"] = "kddevice";
    json list = json::array();
    for (const RepairAttachment& attachment : attachments) {
        list.push_back({{"bucketname", attachment.bucketname}, {"filename", attachment.filename},
            {"md5name", attachment.md5name}, {"filesize", attachment.filesize}});
    }
    report["attachments"] = std::move(list);
    return report;
}

std::string RepairPayload::QrText(
    const std::string& deviceId, const DeviceInfo& record, const Classes& classes, const std::string& content)
{
    // The output is compact, with no indent, and non-ASCII text stays unescaped. Invalid UTF-8 is
    // replaced rather than made to throw, so a bad byte cannot abort building the code.
    return Fields(deviceId, record, classes, content).dump(-1, ' ', false, json::error_handler_t::replace);
}

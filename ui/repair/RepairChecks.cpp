/*
 * Checks the device record against fixed item lists and builds ANSI messages from per-item text
 * rows, each of which carries its own trailing separator. MissingList gathers the empty required
 * items. MissingItems and Headed strip the final separator, and Headed adds a heading. An empty
 * result always means the check passed.
 */
#include "ui/repair/RepairChecks.h"

#include "link/DeviceInfo.h"
#include "platform/TextEncoding.h"
#include "platform/Validators.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiText.h"

namespace {

// A required field of the record, as a pointer to member, paired with the text row that names it.
struct Item {
    std::string DeviceInfo::*field;
    int row;
};

// The required items, in the order the operator is told about them.
const Item kRequired[] = {
    {&DeviceInfo::model, TextRow::ItemModel},
    {&DeviceInfo::manufacturer, TextRow::ItemManufacturer},
    {&DeviceInfo::company, TextRow::ItemEnterpriseUser},
    {&DeviceInfo::contactName, TextRow::ItemName},
    {&DeviceInfo::contactPhone, TextRow::ItemTelephone},
    {&DeviceInfo::serviceNum, TextRow::ItemReceiverPhone},
};

// Each item text ends in its separator, ", " or "、"; a list loses the last.
std::string WithoutLastSeparator(std::string list, bool english)
{
    // The Chinese separator is converted to ANSI so that it compares in the same encoding as the
    // item texts.
    const std::string separator = english ? std::string(", ") : Utf8ToAnsi("、");
    // For example, "Model, Name, " becomes "Model, Name". A list that does not end in the
    // separator is returned unchanged.
    if (list.size() >= separator.size()
        && list.compare(list.size() - separator.size(), separator.size(), separator) == 0) {
        list.resize(list.size() - separator.size());
    }
    return list;
}

std::string Headed(const char* english, const char* chinese, const std::string& items, bool inEnglish)
{
    // No items gives an empty string, not a bare heading, so the caller can test for empty.
    if (items.empty()) {
        return {};
    }
    return (inEnglish ? std::string(english) : Utf8ToAnsi(chinese)) + WithoutLastSeparator(items, inEnglish);
}

// The item texts of the required items that are empty, each with its
// separator.
std::string MissingList(const DeviceInfo& record, bool english)
{
    std::string items;
    for (const Item& item : kRequired) {
        if ((record.*item.field).empty()) {
            items += UiText::Get(item.row, english);
        }
    }
    return items;
}

} // namespace

std::string RepairChecks::MissingItems(const DeviceInfo& record, bool english)
{
    return WithoutLastSeparator(MissingList(record, english), english);
}

std::string RepairChecks::FormCheck(const std::string& deviceId, const DeviceInfo& record, bool english)
{
    // The device ID is checked first, so the missing items are not reported until an ID has been
    // read.
    if (deviceId.empty()) {
        return DeviceIdWarning(english);
    }
    return Headed("Empty parameters: ", "以下参数为空：", MissingList(record, english), english);
}

std::string RepairChecks::SendCheck(const DeviceInfo& record, bool english)
{
    using namespace TextRow;
    std::string items;
    // Each failing item appends its text row in call order, which sets the order the operator
    // reads them in.
    const auto add = [&](bool wrong, int row) {
        if (wrong) {
            items += UiText::Get(row, english);
        }
    };
    add(record.model.empty(), ItemModel);
    add(record.manufacturer.empty(), ItemManufacturer);
    add(record.company.empty(), ItemEnterpriseUser);
    add(record.contactName.empty(), ItemName);
    // An empty e-mail passes; only a given address has to be valid. The e-mail is not among the
    // form's required items.
    add(!record.email.empty() && !IsValidEmail(record.email), ItemEmail);
    // A phone is judged only by IsValidPhone, so an empty phone fails here if that validator
    // rejects it.
    add(!IsValidPhone(record.contactPhone), ItemTelephone);
    add(!IsValidPhone(record.serviceNum), ItemReceiverPhone);
    return Headed("Error parameters: ", "以下参数错误：", items, english);
}

std::string RepairChecks::DeviceIdWarning(bool english)
{
    return english ? std::string("The device ID could not be read. Please check the communication between "
                                 "Corvane and KdCloudAdapter.")
                   : Utf8ToAnsi("无法读取设备号，请检查Corvane与KdCloudAdapter之间的通信。");
}

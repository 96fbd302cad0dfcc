/*
 * Builds operator texts from the local device record. A fixed table of member pointers lists the
 * empty required fields, the category and type names are looked up by the record's stored
 * positions, and typed text is cut to the field limit.
 */
#include "ui/device/DeviceRecordText.h"

#include "link/DeviceInfo.h"
#include "platform/TextEncoding.h"
#include "ui/framework/MachineCategories.h"

#include <vector>

namespace {

// One required field: a pointer to its string and its caption in each language, each caption
// ending in that language's separator.
struct RequiredItem {
    std::string DeviceInfo::*text;
    const char* english;
    const char* chinese; // UTF-8
};

// The items a repair needs, in the order the operator is told about them.
const RequiredItem kRequired[] = {
    {&DeviceInfo::model, "Model, ", "型号、"},
    {&DeviceInfo::manufacturer, "Manufacturer, ", "生产商、"},
    {&DeviceInfo::company, "Enterprise user, ", "用户企业、"},
    {&DeviceInfo::contactName, "Name, ", "报修人姓名、"},
    {&DeviceInfo::contactPhone, "Telephone number, ", "报修人手机号、"},
    {&DeviceInfo::serviceNum, "Repair receiver's phone, ", "报修接收人手机号、"},
};

} // namespace

std::string DeviceRecordText::MissingItems(const DeviceInfo& record, bool english)
{
    std::string items;
    std::string separator;
    for (const RequiredItem& item : kRequired) {
        if ((record.*item.text).empty()) {
            items += english ? item.english : Utf8ToAnsi(item.chinese);
            // This is the separator every caption of the chosen language ends with; its byte count
            // is what gets cut from the end below.
            separator = english ? ", " : Utf8ToAnsi("、");
        }
    }
    if (!items.empty()) {
        // For an English record missing only the model and company, items is "Model, Enterprise
        // user, ", and cutting 2 bytes leaves "Model, Enterprise user".
        items.resize(items.size() - separator.size());
    }
    return items;
}

std::string DeviceRecordText::TypeText(const DeviceInfo& record, bool english)
{
    const std::vector<MachineCategory>& categories = MachineCategories::List(english);
    if (record.category < 0 || static_cast<size_t>(record.category) >= categories.size()) {
        return {};
    }
    const MachineCategory& category = categories[static_cast<size_t>(record.category)];
    // A valid category with an out-of-range type gives the category name alone; an out-of-range
    // category above gives an empty text.
    if (record.typeDetail < 0 || static_cast<size_t>(record.typeDetail) >= category.types.size()) {
        return category.name;
    }
    return category.name + " " + category.types[static_cast<size_t>(record.typeDetail)];
}

std::string DeviceRecordText::FitToLimit(const std::string& text, std::size_t limit)
{
    return CutAnsiText(text, limit);
}

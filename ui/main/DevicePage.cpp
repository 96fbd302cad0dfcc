#include "ui/main/DevicePage.h"

#include "link/AdapterClient.h"
#include "link/DeviceInfo.h"
#include "platform/TextEncoding.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/CPaintManagerUI.h"
#include "ui/framework/FindControl.h"
#include "ui/framework/MachineCategories.h"
#include "ui/framework/UiSettings.h"
#include "ui/main/VoDiviravEZUduruSkin.h"

using namespace DuiLib;

namespace {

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

DevicePage::DevicePage(CPaintManagerUI& pm)
    : m_deviceId(FindControl<CLabelUI>(pm, MainDesktop::TextDev))
    , m_type(FindControl<CLabelUI>(pm, MainDesktop::TextType))
    , m_missing(FindControl<CLabelUI>(pm, MainDesktop::LabItems))
{
    using namespace MainDesktop;
    const std::pair<const char*, std::string DeviceInfo::*> fields[] = {
        {TextModel, &DeviceInfo::model},
        {TextBrand, &DeviceInfo::brand},
        {TextMaker, &DeviceInfo::manufacturer},
        {TextAgent, &DeviceInfo::agent},
        {TextCompany, &DeviceInfo::company},
        {TextName, &DeviceInfo::contactName},
        {TextUPhone, &DeviceInfo::contactPhone},
        {TextMail, &DeviceInfo::email},
        {TextAddress, &DeviceInfo::address},
        {TextSPhone, &DeviceInfo::serviceNum},
        {TextCode, &DeviceInfo::manufacturingCode},
    };
    for (const auto& [name, text] : fields) {
        if (CLabelUI* label = FindControl<CLabelUI>(pm, name)) {
            m_fields.push_back({label, text});
        }
    }
}

void DevicePage::Refresh(AdapterClient& client, const UiSettings& settings, DeviceInfo& record)
{
    const bool answered = client.CLIENT_REQ_DEVICEINFOLOCAL();
    if (m_deviceId != nullptr) {
        m_deviceId->SetText(answered ? client.uuid() : std::string());
    }
    DeviceInfo::Load(record);
    Show(settings, record);
}

void DevicePage::Show(const UiSettings& settings, const DeviceInfo& record)
{
    for (const Field& field : m_fields) {
        field.label->SetText(record.*field.text);
    }
    if (m_type != nullptr) {
        m_type->SetText(TypeText(record, settings.IsEnglish()));
    }
    if (m_missing != nullptr) {
        m_missing->SetTextPadding(RECT {10, 5, 0, 0});
        m_missing->SetFixedHeight(40);
        m_missing->SetText(MissingItems(record, settings.IsEnglish()));
    }
}

std::string DevicePage::MissingItems(const DeviceInfo& record, bool english)
{
    std::string items;
    std::string separator;
    for (const RequiredItem& item : kRequired) {
        if ((record.*item.text).empty()) {
            const std::string text = english ? item.english : Utf8ToAnsi(item.chinese);
            items += text;
            separator = english ? ", " : Utf8ToAnsi("、");
        }
    }
    if (!items.empty()) {
        items.resize(items.size() - separator.size());
    }
    return items;
}

std::string DevicePage::TypeText(const DeviceInfo& record, bool english)
{
    const std::vector<MachineCategory>& categories = MachineCategories::List(english);
    if (record.category < 0 || static_cast<size_t>(record.category) >= categories.size()) {
        return {};
    }
    const MachineCategory& category = categories[static_cast<size_t>(record.category)];
    if (record.typeDetail < 0 || static_cast<size_t>(record.typeDetail) >= category.types.size()) {
        return category.name;
    }
    return category.name + " " + category.types[static_cast<size_t>(record.typeDetail)];
}

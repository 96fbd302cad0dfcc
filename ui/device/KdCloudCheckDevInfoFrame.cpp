/*
 * Shows the device information view. On init it binds the buttons and labels named in the skin,
 * pairs each record field with its label when the skin has it, and loads the view. LoadView asks
 * the adapter for the device id, writes the stored record into the labels and lists the required
 * items still empty. OpenEdit runs the edit dialog over the view and loads the view again
 * afterwards.
 */
#include "ui/device/KdCloudCheckDevInfoFrame.h"

#include "link/AdapterClient.h"
#include "platform/TextEncoding.h"
#include "toolkit/CButtonUI.h"
#include "toolkit/CLabelUI.h"
#include "ui/device/DeviceRecordText.h"
#include "ui/device/KdCloudCheckDevInfoFrameSkin.h"
#include "ui/framework/ModelProfile.h"
#include "ui/framework/UiSettings.h"

using namespace DuiLib;

namespace {

// The record's fields and the label that shows each.
const std::pair<const char*, std::string DeviceInfo::*> kFields[] = {
    {DeviceView::TextBrand, &DeviceInfo::brand},
    {DeviceView::TextMode, &DeviceInfo::model},
    {DeviceView::TextType, &DeviceInfo::typeMachine},
    {DeviceView::TextProducer, &DeviceInfo::manufacturer},
    {DeviceView::TextAgent, &DeviceInfo::agent},
    {DeviceView::TextCompany, &DeviceInfo::company},
    {DeviceView::TextUName, &DeviceInfo::contactName},
    {DeviceView::TextUPhone, &DeviceInfo::contactPhone},
    {DeviceView::TextMail, &DeviceInfo::email},
    {DeviceView::TextAddress, &DeviceInfo::address},
    {DeviceView::TextSPhone, &DeviceInfo::serviceNum},
    {DeviceView::TextCode, &DeviceInfo::manufacturingCode},
};

// The warning when the adapter does not name the device (UTF-8).
constexpr const char* kNoDeviceIdEnglish
    = "Warning: The device ID could not be read. Please check the communication between Corvane and "
      "KdCloudAdapter.";
constexpr const char* kNoDeviceIdChinese = "警告：无法读取设备号，请检查Corvane与KdCloudAdapter之间的通信。";

} // namespace

KdCloudCheckDevInfoFrame::KdCloudCheckDevInfoFrame()
    : KdFrameBase("devinfo", SkinVariants::PanelOnly)
{
}

void KdCloudCheckDevInfoFrame::InitWindow()
{
    using namespace DeviceView;
    using C = ControlBinding<KdCloudCheckDevInfoFrame>;
    // Binds the edit and back buttons to F1 and F7 and stores the found controls in the member
    // pointers; the code below still checks each pointer for null before use.
    static constexpr C kControls[] = {
        C(BtnEdit).Into<&KdCloudCheckDevInfoFrame::m_editButton>().Key(VK_F1).OnClick(
            &KdCloudCheckDevInfoFrame::OpenEdit),
        C(BtnBack).Key(VK_F7).OnClickBack(),
        C(TextId).Into<&KdCloudCheckDevInfoFrame::m_deviceId>(),
        C(LabItems).Into<&KdCloudCheckDevInfoFrame::m_items>(),
        C(LabWarn).Into<&KdCloudCheckDevInfoFrame::m_warning>(),
    };
    BindControls(kControls);
    // A field whose label the skin lacks is left out of m_fields, so LoadView never writes it.
    for (const auto& [name, text] : kFields) {
        if (auto* label = Find<CLabelUI>(name)) {
            m_fields.push_back({label, text});
        }
    }
    LoadView();
}

void KdCloudCheckDevInfoFrame::LoadView()
{
    // Without an answer (or with an empty id) the id shown before stays; the
    // rest still loads.
    if (m_client->CLIENT_REQ_DEVICEINFOLOCAL() && !m_client->uuid().empty()) {
        if (m_deviceId != nullptr) {
            m_deviceId->SetText(m_client->uuid());
        }
        if (m_warning != nullptr) {
            m_warning->SetText("");
        }
    } else if (m_warning != nullptr) {
        m_warning->SetText(m_settings->IsEnglish() ? kNoDeviceIdEnglish : Utf8ToAnsi(kNoDeviceIdChinese));
    }
    // The record is read again on every call rather than kept, so the labels follow what the edit
    // dialog stored.
    DeviceInfo record;
    DeviceInfo::Load(record);
    for (const Field& field : m_fields) {
        field.label->SetText(record.*field.text);
    }
    if (m_items != nullptr) {
        m_items->SetTextPadding(RECT {10, 5, 0, 0});
        m_items->SetFixedHeight(40);
        // An empty result leaves the label blank when every required field is filled.
        m_items->SetText(DeviceRecordText::MissingItems(record, m_settings->IsEnglish()));
    }
}

void KdCloudCheckDevInfoFrame::OpenEdit()
{
    // When Run reports false, the view is left untouched. Otherwise focus goes back to the edit
    // button and the whole view, device id included, is loaded again.
    if (!m_edit.Run(m_hWnd, "EditDeviceFrame", ModelProfile::For(m_settings->Model()).dialogs.edit,
            m_settings->IsNormal())) {
        return;
    }
    if (m_editButton != nullptr) {
        m_editButton->SetFocus();
    }
    LoadView();
}

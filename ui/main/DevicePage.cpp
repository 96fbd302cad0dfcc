/*
 * Fills the desktop device page. Refresh asks the adapter for the device id, loads the record into
 * the caller's DeviceInfo and then calls Show. Show fills the record card, the type label and the
 * missing-items label in the current language.
 */
#include "ui/main/DevicePage.h"

#include "link/AdapterClient.h"
#include "link/DeviceInfo.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/CPaintManagerUI.h"
#include "ui/device/DeviceRecordText.h"
#include "ui/framework/FindControl.h"
#include "ui/framework/UiSettings.h"
#include "ui/main/VoDiviravEZUduruSkin.h"

using namespace DuiLib;

DevicePage::DevicePage(CPaintManagerUI& pm)
    : m_deviceId(FindControl<CLabelUI>(pm, MainDesktop::TextDev))
    , m_type(FindControl<CLabelUI>(pm, MainDesktop::TextType))
    , m_missing(FindControl<CLabelUI>(pm, MainDesktop::LabItems))
    , m_card(pm)
{
}

void DevicePage::Refresh(AdapterClient& client, const UiSettings& settings, DeviceInfo& record)
{
    const bool answered = client.CLIENT_REQ_DEVICEINFOLOCAL();
    if (m_deviceId != nullptr) {
        // A failed request blanks the label, so an earlier id does not stay on screen.
        m_deviceId->SetText(answered ? client.uuid() : std::string());
    }
    // The record is loaded even when the adapter did not answer, because it comes from its file
    // and not from the adapter.
    DeviceInfo::Load(record);
    Show(settings, record);
}

void DevicePage::Show(const UiSettings& settings, const DeviceInfo& record)
{
    m_card.Show(record);
    if (m_type != nullptr) {
        m_type->SetText(DeviceRecordText::TypeText(record, settings.IsEnglish()));
    }
    if (m_missing != nullptr) {
        // The padding and the fixed height of 40 are set again on each Show, before the text is
        // set.
        m_missing->SetTextPadding(RECT {10, 5, 0, 0});
        m_missing->SetFixedHeight(40);
        m_missing->SetText(DeviceRecordText::MissingItems(record, settings.IsEnglish()));
    }
}

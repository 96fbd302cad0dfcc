#pragma once

#include "ui/framework/DeviceRecordCard.h"

class AdapterClient;
class UiSettings;
struct DeviceInfo;

namespace DuiLib {
class CLabelUI;
class CPaintManagerUI;
} // namespace DuiLib

// The device information page of the desktop face: the device id from the
// adapter, the fields of the local device record, and the list of required
// items that are still empty. Controls missing from the skin are skipped.
class DevicePage {
public:
    // Looks the page's controls up in `pm` once.
    explicit DevicePage(DuiLib::CPaintManagerUI& pm);

    // Reads the device id (emptied when the adapter does not answer) and the
    // device record from its file into `record`, and shows both.
    void Refresh(AdapterClient& client, const UiSettings& settings, DeviceInfo& record);

    // Shows `record` and its missing items; the device id stays as it is.
    void Show(const UiSettings& settings, const DeviceInfo& record);

private:
    DuiLib::CLabelUI* m_deviceId = nullptr;
    DuiLib::CLabelUI* m_type = nullptr;
    DuiLib::CLabelUI* m_missing = nullptr;
    DeviceRecordCard m_card;
};

#pragma once

#include "ui/binding/KdCloudBindFrame.h"
#include "ui/binding/KdCloudBindManageFrame.h"
#include "ui/binding/KdCloudBindValidation.h"
#include "ui/framework/DialogSlot.h"

#include <optional>

class AdapterClient;
class UiSettings;

// The entries to the binding windows that the remote page of the desktop and
// the remote dialog of the keypad models hold: one member of the opener, one
// call per button. Each dialog opens at most once at a time, placed by the
// model profile (dialogs.bind, dialogs.bindmanage) from the opener's corner;
// desktop dialogs get their title, keypad dialogs their window name.
class BindEntries {
public:
    BindEntries(AdapterClient& client, const UiSettings& settings);
    ~BindEntries();

    // The bind button: looks up the administrator and opens the binding QR
    // frame when none is set, the administrator check otherwise. Returns the
    // dialog's result, or nothing when it did not open.
    std::optional<DuiLib::UINT> OpenBind(DuiLib::HWND opener);

    // The bind management button. Returns the dialog's result, or nothing
    // when it did not open.
    std::optional<DuiLib::UINT> OpenBindManage(DuiLib::HWND opener);

    // The dialogs while they run, else null.
    KdCloudBindFrame* BindFrame() const { return m_bindFrame.Get(); }
    KdCloudBindValidation* Validation() const { return m_validation.Get(); }
    KdCloudBindManageFrame* BindManage() const { return m_manage.Get(); }

private:
    AdapterClient& m_client;
    const UiSettings& m_settings;
    DialogSlot<KdCloudBindFrame> m_bindFrame;
    DialogSlot<KdCloudBindValidation> m_validation;
    DialogSlot<KdCloudBindManageFrame> m_manage;
};

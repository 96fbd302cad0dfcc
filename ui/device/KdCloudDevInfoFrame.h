#pragma once

#include "link/DeviceInfo.h"
#include "ui/device/DeviceFormCheck.h"
#include "ui/framework/KdFrameBase.h"

#include <string>
#include <vector>

namespace DuiLib {
class CComboUI;
class CEditUI;
class CLabelUI;
} // namespace DuiLib

// The device information edit dialog, on every model: one box per field of
// the local device record, the machine category from two lists (desktop) or
// typed as text (panels). A box holds at most 32 bytes and loses leading and
// trailing spaces when it loses the focus. Saving (Btn_Save, F1) refuses a
// malformed e-mail address or phone number, marking the field red until it
// is accepted or emptied (then it takes the skin's colours again), and
// otherwise replaces "Device.json" with the whole record and closes with
// result 1; Btn_Cancel or F7 closes without saving.
class KdCloudDevInfoFrame final : public KdFrameBase {
public:
    // The colour of a refused field's caption, text and border.
    static constexpr DuiLib::DWORD kRefusedColour = 0xFFFF2D2D;

    KdCloudDevInfoFrame();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudDevInfoFrame"; }
    void InitWindow() override;

protected:
    // Boxes trim their text when they lose the focus and keep to the limit
    // as the text changes; everything else goes to the control table.
    void Notify(DuiLib::TNotifyUI& msg) override;

private:
    struct Box {
        DuiLib::CEditUI* edit;
        std::string DeviceInfo::*text;
    };
    // A contact field that the check may refuse: its box and caption, and
    // their colours in the skin.
    struct CheckedField {
        DuiLib::CEditUI* edit = nullptr;
        DuiLib::CLabelUI* caption = nullptr;
        DuiLib::DWORD textColour = 0;
        DuiLib::DWORD borderColour = 0;
        DuiLib::DWORD captionColour = 0;
    };
    enum Checked { kEmail, kPhone, kServicePhone, kCheckedCount };

    void Load();
    void FillCategories();
    void FillDetails();
    void Save();
    // Takes the boxes' texts, trimmed, over `stored` by the model's rules.
    DeviceInfo TakeRecord(const DeviceInfo& stored) const;
    void FindCheckedFields();
    void Mark(Checked which, bool refused);
    void ShowMessage(const std::string& text);
    void Trim(DuiLib::CEditUI& edit);
    void KeepToLimit(DuiLib::CEditUI& edit);

    std::vector<Box> m_boxes;
    CheckedField m_checked[kCheckedCount];
    DuiLib::CComboUI* m_category = nullptr;
    DuiLib::CComboUI* m_detail = nullptr;
    DuiLib::CEditUI* m_type = nullptr;
    DuiLib::CLabelUI* m_error = nullptr;
};

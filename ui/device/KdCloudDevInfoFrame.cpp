/*
 * Runs the edit dialog for the local device record. InitWindow binds the controls, pairs each text
 * field with its box, remembers the skin colours of the three checked contact fields and loads the
 * stored record into the form. Notify trims and length-limits boxes as they are typed in. Save
 * rebuilds the record from the form over the stored one, checks the contact fields, marks each
 * refused or accepted, then writes the record and closes. Category lists are used only when the
 * settings report IsNormal; otherwise the machine type is a text box.
 */
#include "ui/device/KdCloudDevInfoFrame.h"

#include "platform/TextTrim.h"
#include "platform/qt/Desktop.h"
#include "toolkit/CComboUI.h"
#include "toolkit/CEditUI.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/CListLabelElementUI.h"
#include "ui/device/DeviceRecordText.h"
#include "ui/device/KdCloudDevInfoFrameSkin.h"
#include "ui/framework/MachineCategories.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"

using namespace DuiLib;

namespace {

// The record's text fields and the box of each.
const std::pair<const char*, std::string DeviceInfo::*> kBoxes[] = {
    {DeviceEdit::EditBrand, &DeviceInfo::brand},
    {DeviceEdit::EditMode, &DeviceInfo::model},
    {DeviceEdit::EditProducer, &DeviceInfo::manufacturer},
    {DeviceEdit::EditAgent, &DeviceInfo::agent},
    {DeviceEdit::EditCompany, &DeviceInfo::company},
    {DeviceEdit::EditUName, &DeviceInfo::contactName},
    {DeviceEdit::EditUPhone, &DeviceInfo::contactPhone},
    {DeviceEdit::EditMail, &DeviceInfo::email},
    {DeviceEdit::EditAddress, &DeviceInfo::address},
    {DeviceEdit::EditSPhone, &DeviceInfo::serviceNum},
    {DeviceEdit::EditCode, &DeviceInfo::manufacturingCode},
};

// Matches any control whose name contains "Edit_", so Edit_Type is trimmed and limited as well,
// even though it is not in m_boxes.
bool IsBox(const CControlUI& control)
{
    return control.GetName().find("Edit_") != std::string::npos;
}

} // namespace

KdCloudDevInfoFrame::KdCloudDevInfoFrame()
    : KdFrameBase("editdev", SkinVariants::All)
{
}

void KdCloudDevInfoFrame::InitWindow()
{
    InstallInputFieldFilter();
    using namespace DeviceEdit;
    using C = ControlBinding<KdCloudDevInfoFrame>;
    static constexpr C kControls[] = {
        C(CobType).Into<&KdCloudDevInfoFrame::m_category>().OnItemSelect(&KdCloudDevInfoFrame::FillDetails),
        C(CobDetail).Into<&KdCloudDevInfoFrame::m_detail>(),
        C(EditType).Into<&KdCloudDevInfoFrame::m_type>(),
        C(LabError).Into<&KdCloudDevInfoFrame::m_error>(),
        C(BtnSave).Key(VK_F1).OnClick(&KdCloudDevInfoFrame::Save),
        C(BtnCancel).Key(VK_F7).OnClickBack(),
    };
    BindControls(kControls);
    // Boxes the skin lacks are skipped, so TakeRecord keeps the stored text for their fields.
    for (const auto& [name, text] : kBoxes) {
        if (auto* edit = Find<CEditUI>(name)) {
            m_boxes.push_back({edit, text});
        }
    }
    // This runs before any Mark call, so the remembered colours are the skin's own and a later
    // Mark with false restores them.
    FindCheckedFields();
    Load();
}

void KdCloudDevInfoFrame::FindCheckedFields()
{
    using namespace DeviceEdit;
    // Listed in the order of the Checked enum, since m_checked is indexed by it.
    const std::pair<const char*, const char*> names[kCheckedCount]
        = {{EditMail, LabMail}, {EditUPhone, LabUPhone}, {EditSPhone, LabSPhone}};
    for (int which = 0; which < kCheckedCount; ++which) {
        CheckedField& field = m_checked[which];
        field.edit = Find<CEditUI>(names[which].first);
        field.caption = Find<CLabelUI>(names[which].second);
        if (field.edit != nullptr) {
            field.textColour = field.edit->GetTextColor();
            field.borderColour = field.edit->GetBorderColor();
        }
        if (field.caption != nullptr) {
            field.captionColour = field.caption->GetTextColor();
        }
    }
}

void KdCloudDevInfoFrame::Notify(TNotifyUI& msg)
{
    auto* edit = dynamic_cast<CEditUI*>(msg.pSender);
    if (edit != nullptr && IsBox(*edit)) {
        if (msg.sType == "killfocus") {
            Trim(*edit);
            return;
        }
        if (msg.sType == "textchanged") {
            KeepToLimit(*edit);
            return;
        }
    }
    KdFrameBase::Notify(msg);
}

void KdCloudDevInfoFrame::Load()
{
    // Filled only on IsNormal settings. FillCategories does nothing once the list has items, so
    // reloading does not duplicate them.
    if (m_settings->IsNormal()) {
        FillCategories();
    }
    DeviceInfo record;
    DeviceInfo::Load(record);
    for (const Box& box : m_boxes) {
        box.edit->SetText(record.*box.text);
    }
    if (m_category != nullptr) {
        // FillDetails is called directly so that the detail list holds the stored category's types
        // before typeDetail is selected; its own SelectItem(0) is then overridden.
        m_category->SelectItem(record.category);
        FillDetails();
        if (m_detail != nullptr) {
            m_detail->SelectItem(record.typeDetail);
        }
    }
    if (m_type != nullptr) {
        m_type->SetText(record.typeMachine);
    }
}

void KdCloudDevInfoFrame::FillCategories()
{
    if (m_category == nullptr || m_category->GetCount() != 0) {
        return;
    }
    for (const MachineCategory& category : MachineCategories::List(m_settings->IsEnglish())) {
        auto* item = new CListLabelElementUI();
        item->SetText(category.name);
        m_category->Add(item);
    }
}

void KdCloudDevInfoFrame::FillDetails()
{
    if (m_category == nullptr || m_detail == nullptr) {
        return;
    }
    m_detail->RemoveAll();
    const std::vector<MachineCategory>& categories = MachineCategories::List(m_settings->IsEnglish());
    const int chosen = m_category->GetCurSel();
    // With no category selected, or one past the list, the detail list stays empty.
    if (chosen < 0 || static_cast<size_t>(chosen) >= categories.size()) {
        return;
    }
    for (const std::string& type : categories[static_cast<size_t>(chosen)].types) {
        auto* item = new CListLabelElementUI();
        item->SetText(type);
        m_detail->Add(item);
    }
    m_detail->SelectItem(0);
}

void KdCloudDevInfoFrame::Save()
{
    // Starting from the stored record keeps the fields the form does not set: the category
    // positions when IsNormal is false, and the typed machine type when it is true.
    DeviceInfo stored;
    DeviceInfo::Load(stored);
    const DeviceInfo record = TakeRecord(stored);

    const DeviceFormCheck::Result check = DeviceFormCheck::Check(
        record.email, record.contactPhone, record.serviceNum, m_settings->IsEnglish());
    // All three fields are marked on every save, so a field refused before and accepted now gets
    // its skin colours back.
    Mark(kEmail, check.emailRefused);
    Mark(kPhone, check.phoneRefused);
    Mark(kServicePhone, check.servicePhoneRefused);
    if (!check.Passed()) {
        ShowMessage(check.message);
        return;
    }
    // The old file stays whole when the new one cannot be written; the
    // operator is told rather than shown a success that did not happen.
    if (!DeviceInfo::Save(record)) {
        ShowMessage(m_settings->Text(TextRow::SaveFailed));
        return;
    }
    // Without IsNormal the dialog closes with no success message, and the error label is not
    // updated.
    if (m_settings->IsNormal()) {
        ShowMessage(m_settings->Text(TextRow::SuccessfullySaved));
    }
    Close(1);
}

DeviceInfo KdCloudDevInfoFrame::TakeRecord(const DeviceInfo& stored) const
{
    DeviceInfo record = stored;
    for (const Box& box : m_boxes) {
        record.*box.text = TrimText(box.edit->GetText());
    }
    if (m_settings->IsNormal()) {
        record.category = m_category != nullptr ? m_category->GetCurSel() : stored.category;
        record.typeDetail = m_detail != nullptr ? m_detail->GetCurSel() : stored.typeDetail;
    } else if (m_type != nullptr) {
        record.typeMachine = TrimText(m_type->GetText());
    }
    return record;
}

void KdCloudDevInfoFrame::Mark(Checked which, bool refused)
{
    const CheckedField& field = m_checked[which];
    if (field.caption != nullptr) {
        field.caption->SetTextColor(refused ? kRefusedColour : field.captionColour);
    }
    if (field.edit != nullptr) {
        field.edit->SetTextColor(refused ? kRefusedColour : field.textColour);
        field.edit->SetBorderColor(refused ? kRefusedColour : field.borderColour);
    }
}

void KdCloudDevInfoFrame::ShowMessage(const std::string& text)
{
    // Without IsNormal the text goes to the form's error label and is not shown at all if the skin
    // lacks it. Otherwise a message box captioned with the Result text is used.
    if (!m_settings->IsNormal()) {
        if (m_error != nullptr) {
            m_error->SetText(text);
        }
        return;
    }
    const bool english = m_settings->IsEnglish();
    Desktop().MessageBoxEx(m_pm.GetPaintWidget(), text, m_settings->Text(TextRow::Result), IDesktop::MB_OK,
        english ? IDesktop::kLanguageEnglish : IDesktop::kLanguageChinese);
}

void KdCloudDevInfoFrame::Trim(CEditUI& edit)
{
    const std::string text = edit.GetText();
    const std::string trimmed = TrimText(text);
    if (trimmed != text) {
        edit.SetText(trimmed);
    }
}

void KdCloudDevInfoFrame::KeepToLimit(CEditUI& edit)
{
    const std::string text = edit.GetText();
    // An emptied box gets the focus and, if it is one of the checked fields, its skin colours
    // back, since an empty field always passes the check.
    if (text.empty()) {
        edit.SetFocus();
        for (int which = 0; which < kCheckedCount; ++which) {
            if (m_checked[which].edit == &edit) {
                Mark(static_cast<Checked>(which), false);
            }
        }
        return;
    }
    // A text of exactly 32 bytes is kept as it is.
    if (text.size() <= DeviceRecordText::kFieldLimit) {
        return;
    }
    // Over the limit, the text is cut to whole characters and the caret is moved to its end. For
    // example, 31 single-byte characters followed by a two-byte one make 33 bytes; all 31 are kept
    // and the caret goes to 31.
    const std::string kept = DeviceRecordText::FitToLimit(text);
    edit.SetText(kept);
    const long end = static_cast<long>(kept.size());
    edit.SetSel(end, end);
}

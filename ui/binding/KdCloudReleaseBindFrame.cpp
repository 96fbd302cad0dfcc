/*
 * Implements the confirmation for releasing one bound account. InitWindow copies the user name,
 * phone, name and company of the model's selected account into labels. It then either focuses the
 * password box or, without an administrator, hides that box and its tip and focuses OK. OnOk asks
 * the shared model to unbind the selected user name, shows the model's failure text on refusal and
 * closes with result 1 on success. The model pointer comes from the opening dialog, so the
 * selection read here is the one that dialog set.
 */
#include "ui/binding/KdCloudReleaseBindFrame.h"

#include "toolkit/CEditUI.h"
#include "toolkit/CLabelUI.h"
#include "ui/binding/BindAdminDialogSkin.h"
#include "ui/binding/BindManageModel.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"

using namespace DuiLib;

// m_model may be null; then no labels are filled and OK does nothing.
KdCloudReleaseBindFrame::KdCloudReleaseBindFrame(bool noAdmin, BindManageModel* model)
    : KdFrameBase("unbind", SkinVariants::All)
    , m_noAdmin(noAdmin)
    , m_model(model)
{
}

void KdCloudReleaseBindFrame::InitWindow()
{
    InstallInputFieldFilter();
    using namespace ReleaseDialog;
    using C = ControlBinding<KdCloudReleaseBindFrame>;
    static constexpr C kControls[] = {
        C(LabelAccount).Into<&KdCloudReleaseBindFrame::m_account>(),
        C(LabelPhone).Into<&KdCloudReleaseBindFrame::m_phone>(),
        C(LabelName).Into<&KdCloudReleaseBindFrame::m_name>(),
        C(LabelCompany).Into<&KdCloudReleaseBindFrame::m_company>(),
        C(EditPwd).Into<&KdCloudReleaseBindFrame::m_password>(),
        C(LabPwdTip).Into<&KdCloudReleaseBindFrame::m_passwordTip>(),
        C(LabWarn).Into<&KdCloudReleaseBindFrame::m_warn>(),
        C(BtnOk).Into<&KdCloudReleaseBindFrame::m_ok>().Key(VK_F1).OnClick(&KdCloudReleaseBindFrame::OnOk),
        C(BtnCancel).Key(VK_F7).OnClickBack(),
    };
    BindControls(kControls);
    if (m_model != nullptr) {
        const BindAccountRecord& selected = m_model->Selected();
        // Pairs each label with the record field it shows, so a label missing from the skin is
        // simply skipped.
        const std::pair<CLabelUI*, const std::string*> fields[] = {{m_account, &selected.username},
            {m_phone, &selected.phone}, {m_name, &selected.names}, {m_company, &selected.company}};
        for (const auto& [label, text] : fields) {
            if (label != nullptr) {
                label->SetText(*text);
            }
        }
    }
    if (m_password != nullptr) {
        m_password->SetPasswordMode(true);
        m_password->SetFocus();
    }
    if (m_noAdmin) {
        // Hidden rather than left empty, because OnOk does not read the box in this case.
        for (CControlUI* control :
            {static_cast<CControlUI*>(m_passwordTip), static_cast<CControlUI*>(m_password)}) {
            if (control != nullptr) {
                control->SetVisible(false);
            }
        }
        // Focus moves to OK because the usual first field, the password box, is hidden.
        if (m_ok != nullptr) {
            m_ok->SetFocus();
        }
    }
}

void KdCloudReleaseBindFrame::OnOk()
{
    if (m_model == nullptr) {
        return;
    }
    // Without an administrator the hidden box is not read: no password is
    // sent.
    const std::string password = m_password != nullptr && !m_noAdmin ? m_password->GetText() : std::string();
    const bool success = m_model->Unbind(password, m_model->Selected().username);
    if (m_warn != nullptr) {
        // Here no reply at all is an operation that could not be done.
        m_warn->SetText(success ? std::string()
                                : m_model->FailureText(TextRow::KdCloudOperationFailed,
                                    TextRow::KdCloudOperationFailed, m_settings->IsEnglish()));
    }
    // On failure the dialog stays open with the warning, so the operator can retype the password
    // or cancel.
    if (success) {
        Close(1);
    }
}

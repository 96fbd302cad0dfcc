/*
 * Implements the administrator dialog in two forms chosen by the constructor flag. With no
 * administrator it binds the login skin's account and password boxes, and F1 sets them as
 * administrator through the model. Otherwise it binds the logout skin and shows the current
 * administrator's name, and F1 removes that administrator with the typed password. Both handlers
 * pass the model's boolean result to ShowOutcome, which closes with result 1 or shows the model's
 * failure text.
 */
#include "ui/binding/KdCloudSetBindManageFrame.h"

#include "platform/TextTrim.h"
#include "toolkit/CEditUI.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/UIInterfaces.h"
#include "ui/binding/BindAdminDialogSkin.h"
#include "ui/binding/BindManageModel.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"

using namespace DuiLib;

KdCloudSetBindManageFrame::KdCloudSetBindManageFrame(bool noAdmin, BindManageModel* model)
    : KdFrameBase(noAdmin ? "login" : "logout", SkinVariants::All)
    , m_noAdmin(noAdmin)
    , m_model(model)
{
}

void KdCloudSetBindManageFrame::InitWindow()
{
    InstallInputFieldFilter();
    using C = ControlBinding<KdCloudSetBindManageFrame>;
    // Only one table is bound, so the other form's members stay null and the shared code below
    // skips them.
    if (m_noAdmin) {
        using namespace AdminLoginDialog;
        static constexpr C kControls[] = {
            C(EditNewAccount).Into<&KdCloudSetBindManageFrame::m_newAccount>(),
            C(EditNewPwd).Into<&KdCloudSetBindManageFrame::m_newPassword>(),
            C(LabWarn).Into<&KdCloudSetBindManageFrame::m_warn>(),
            C(BtnOk).Key(VK_F1).OnClick(&KdCloudSetBindManageFrame::OnSetAdmin),
            C(BtnCancel).Key(VK_F7).OnClickBack(),
        };
        BindControls(kControls);
    } else {
        using namespace AdminPasswordDialog;
        static constexpr C kControls[] = {
            C(LabelOldAccount).Into<&KdCloudSetBindManageFrame::m_oldAccount>(),
            C(EditOldPwd).Into<&KdCloudSetBindManageFrame::m_oldPassword>(),
            C(LabWarn).Into<&KdCloudSetBindManageFrame::m_warn>(),
            C(BtnExit).Key(VK_F1).OnClick(&KdCloudSetBindManageFrame::OnLogoutAdmin),
            C(BtnCancel).Key(VK_F7).OnClickBack(),
        };
        BindControls(kControls);
    }
    // Covers both forms at once; the box of the form not bound is null and is skipped.
    for (CEditUI* password : {m_newPassword, m_oldPassword}) {
        if (password != nullptr) {
            password->SetPasswordMode(true);
        }
    }
    // The name to remove is shown from the model's current administrator, not typed, so
    // OnLogoutAdmin sends that name.
    if (m_oldAccount != nullptr && m_model != nullptr) {
        m_oldAccount->SetText(m_model->Admin().username);
    }
    // Focus goes to the first box the operator must fill: the new account, or the old password.
    if (CEditUI* first = m_noAdmin ? m_newAccount : m_oldPassword) {
        first->SetFocus();
    }
}

void KdCloudSetBindManageFrame::Notify(TNotifyUI& msg)
{
    // Only the new account box is trimmed, when it loses focus. SetText runs only if trimming
    // changed the text, and the message reaches the base class in every case.
    if (msg.sType == "killfocus" && m_newAccount != nullptr && msg.pSender == m_newAccount) {
        const std::string trimmed = TrimText(m_newAccount->GetText());
        if (trimmed != m_newAccount->GetText()) {
            m_newAccount->SetText(trimmed);
        }
    }
    KdFrameBase::Notify(msg);
}

void KdCloudSetBindManageFrame::OnSetAdmin()
{
    // Without the model or either box, nothing is sent and the dialog stays open.
    if (m_model == nullptr || m_newAccount == nullptr || m_newPassword == nullptr) {
        return;
    }
    ShowOutcome(m_model->SetAdmin(m_newAccount->GetText(), m_newPassword->GetText()));
}

void KdCloudSetBindManageFrame::OnLogoutAdmin()
{
    if (m_model == nullptr || m_oldAccount == nullptr || m_oldPassword == nullptr) {
        return;
    }
    ShowOutcome(m_model->LogoutAdmin(m_oldAccount->GetText(), m_oldPassword->GetText()));
}

// m_model is not null here, because both callers return early when it is.
void KdCloudSetBindManageFrame::ShowOutcome(bool success)
{
    if (m_warn != nullptr) {
        m_warn->SetText(success ? std::string()
                                : m_model->FailureText(TextRow::KdCloudInfoFailed,
                                    TextRow::KdCloudOperationFailed, m_settings->IsEnglish()));
    }
    // A failure keeps the dialog open so the operator can correct the input or cancel.
    if (success) {
        Close(1);
    }
}

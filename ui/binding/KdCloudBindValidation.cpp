/*
 * Implements the administrator password check. InitWindow binds the skin controls, fills the texts
 * and focuses the password box. OnOk sends the user name and typed password to the adapter client
 * as UTF-8. A refusal keeps the dialog open with the reason in the warning label; an acceptance
 * runs the binding QR frame modally over this window, and this dialog closes with result 1 only
 * when that run returns true.
 */
#include "ui/binding/KdCloudBindValidation.h"

#include "link/AdapterClient.h"
#include "platform/TextEncoding.h"
#include "toolkit/CEditUI.h"
#include "toolkit/CLabelUI.h"
#include "ui/binding/BindAdminDialogSkin.h"
#include "ui/binding/BindText.h"
#include "ui/binding/KdCloudBindFrame.h"
#include "ui/framework/CloudErrorText.h"
#include "ui/framework/ModelProfile.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"
#include "ui/framework/UiText.h"

using namespace DuiLib;

KdCloudBindValidation::KdCloudBindValidation(std::string adminUserName)
    : KdFrameBase("logout", SkinVariants::All)
    , m_adminUserName(std::move(adminUserName))
{
}

KdCloudBindValidation::~KdCloudBindValidation() = default;

void KdCloudBindValidation::InitWindow()
{
    InstallInputFieldFilter();
    using namespace AdminPasswordDialog;
    using C = ControlBinding<KdCloudBindValidation>;
    // Each entry names a skin control and, where given, the member that stores it, a key and a
    // click handler.
    static constexpr C kControls[] = {
        C(LabPrompt).Into<&KdCloudBindValidation::m_prompt>(),
        C(LabelOldAccount).Into<&KdCloudBindValidation::m_account>(),
        C(EditOldPwd).Into<&KdCloudBindValidation::m_password>(),
        C(LabWarn).Into<&KdCloudBindValidation::m_warn>(),
        C(BtnExit).Into<&KdCloudBindValidation::m_ok>().Key(VK_F1).OnClick(&KdCloudBindValidation::OnOk),
        C(BtnCancel).Key(VK_F7).OnClickBack(),
    };
    BindControls(kControls);
    // A control missing from the skin leaves its member null, so every use below is guarded.
    const bool english = m_settings->IsEnglish();
    if (m_ok != nullptr) {
        m_ok->SetText(BindTextOf(BindText::Ok, english));
    }
    if (m_prompt != nullptr) {
        m_prompt->SetText(BindTextOf(BindText::VerifyPrompt, english));
    }
    if (m_account != nullptr) {
        m_account->SetText(m_adminUserName);
    }
    if (m_password != nullptr) {
        m_password->SetPasswordMode(true);
        m_password->SetFocus();
    }
}

void KdCloudBindValidation::OnOk()
{
    // A missing password box still sends the request, with an empty password.
    const std::string password = m_password != nullptr ? m_password->GetText() : std::string();
    std::string message;
    // Preset to -1 so that a call that fails without filling errorno is recognised below as no
    // reply.
    int errorno = -1;
    const bool english = m_settings->IsEnglish();
    if (!m_client->CLIENT_REQ_BINDVERIFY(
            AnsiToUtf8(m_adminUserName), AnsiToUtf8(password), message, errorno)) {
        if (m_warn != nullptr) {
            // No reply at all is told as such; a refusal shows its cloud text,
            // or nothing for a number without one.
            m_warn->SetText(errorno == -1 ? UiText::Get(TextRow::KdCloudOperationFailed, english)
                                          : CloudErrorText(errorno, english));
        }
        return;
    }
    if (m_warn != nullptr) {
        m_warn->SetText("");
    }
    const ModelProfile& profile = ModelProfile::For(m_settings->Model());
    const std::string title = m_settings->Text(TextRow::BindKdCloudAccount);
    // When Run returns false this dialog stays open for another try.
    if (m_bindFrame.Run(m_hWnd, title.c_str(), profile.dialogs.bindqr, m_settings->IsNormal())) {
        Close(1);
    }
}

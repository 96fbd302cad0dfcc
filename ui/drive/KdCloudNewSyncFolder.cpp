/*
 * Dialog that adds a cloud folder. The path arrives through SetPath and can be replaced by the
 * chooser, while the name is typed, trimmed and validated; OK sends both in UTF-8. Report decides
 * where outcomes go: a message box when the settings are normal, the warn label otherwise. The
 * dialog closes only on an OK answer to a success box.
 */
#include "ui/drive/KdCloudNewSyncFolder.h"

#include "link/AdapterClient.h"
#include "platform/TextEncoding.h"
#include "platform/TextTrim.h"
#include "platform/qt/Desktop.h"
#include "toolkit/CEditUI.h"
#include "toolkit/CLabelUI.h"
#include "ui/drive/DriveFigures.h"
#include "ui/drive/DriveRows.h"
#include "ui/drive/FolderName.h"
#include "ui/drive/SyncFolderDialogSkin.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"

using namespace DuiLib;

KdCloudNewSyncFolder::KdCloudNewSyncFolder()
    : KdFrameBase("newfolder", SkinVariants::All)
{
}

void KdCloudNewSyncFolder::InitWindow()
{
    InstallInputFieldFilter();
    using namespace NewFolderDialog;
    using F = KdCloudNewSyncFolder;
    using C = ControlBinding<F>;
    static constexpr C kControls[] = {
        C(EditPath).Into<&F::m_path>(),
        C(EditFName).Into<&F::m_name>(),
        C(LabWarn).Into<&F::m_warn>(),
        C(BtnChoose).Key(VK_F1).OnClick(&F::OnChoose),
        C(BtnOk).Key(VK_F5).OnClick(&F::OnOk),
        C(BtnCancel).Key(VK_F7).OnClickBack(),
    };
    BindControls(kControls);
    if (m_path != nullptr) {
        m_path->SetEnabled(false);
        // The path field is disabled, so its text comes only from SetPath or the chooser.
        m_path->SetText(m_initialPath);
    }
    if (m_name != nullptr) {
        // Limits typing to FolderName::kMaxChars (40) and puts the caret in the name field.
        m_name->SetMaxChar(FolderName::kMaxChars);
        m_name->SetFocus();
    }
}

void KdCloudNewSyncFolder::Notify(TNotifyUI& msg)
{
    if (msg.sType == "killfocus" && msg.pSender != nullptr && msg.pSender == m_name) {
        // Trims the name when the field loses focus, so the operator sees what will be sent.
        m_name->SetText(TrimText(m_name->GetText()));
    }
    KdFrameBase::Notify(msg);
}

LRESULT KdCloudNewSyncFolder::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    // On the panel, F5 key messages go straight to OnKeyDown or OnKeyUp and are marked handled, so
    // the base handler never sees them; other keys and the desktop take the base path.
    if (wParam == VK_F5 && (uMsg == WM_KEYDOWN || uMsg == WM_KEYUP) && m_settings->IsPanel()) {
        BOOL handled = TRUE;
        bHandled = true;
        return uMsg == WM_KEYDOWN ? OnKeyDown(uMsg, wParam, lParam, handled)
                                  : OnKeyUp(uMsg, wParam, lParam, handled);
    }
    return KdFrameBase::MessageHandler(uMsg, wParam, lParam, bHandled);
}

void KdCloudNewSyncFolder::OnChoose()
{
    DriveRows::ShowResult(m_warn, "", true);
    const std::string chosen = Desktop().BrowseForFolder(m_settings->Text(TextRow::SelectSyncFolder));
    if (m_path != nullptr) {
        m_path->SetText(chosen);
    }
}

void KdCloudNewSyncFolder::OnOk()
{
    DriveRows::ShowResult(m_warn, "", true);
    const std::string path = m_path != nullptr ? m_path->GetText() : std::string();
    // The field may still hold the focus, so its text is trimmed here too.
    const std::string name = TrimText(m_name != nullptr ? m_name->GetText() : std::string());
    if (m_name != nullptr) {
        m_name->SetText(name);
    }
    // Emptiness is checked before characters, so a name of spaces trimmed to "" reports
    // EmptyParameter rather than IllegalCharacters.
    if (path.empty() || name.empty()) {
        Report(m_settings->Text(TextRow::EmptyParameter), false);
        return;
    }
    if (!FolderName::IsValid(name)) {
        Report(m_settings->Text(TextRow::IllegalCharacters), false);
        return;
    }
    std::string error;
    const bool added = m_client->CLIENT_REQ_ADDFOLDER(AnsiToUtf8(name), AnsiToUtf8(path), error);
    const std::string text = added ? m_settings->Text(TextRow::AddSyncFolderSucceeded)
                                   : DriveFigures::Say(*m_settings, "Add failed !", "添加失败！");
    // Report returns false on the panels, so there the dialog stays open after a successful add.
    if (Report(text, added) && added) {
        Close(IDOK);
    }
}

bool KdCloudNewSyncFolder::Report(const std::string& text, bool success)
{
    if (!m_settings->IsNormal()) {
        DriveRows::ShowResult(m_warn, text, success);
        return false;
    }
    return DriveFigures::Tell(*m_settings, text) == IDesktop::IDOK;
}

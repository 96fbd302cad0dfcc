/*
 * Shows one SyncFolder copied in by SetFolder and offers open, modify-path, release and delete on
 * it. InitWindow binds the controls and the F1 to F4 and F7 keys, then fills the labels from the
 * copy, converting size and error from UTF-8. Every action clears the warn label first, and each
 * action other than delete disarms the delete press. Outcomes are shown in the warn label,
 * coloured by success.
 */
#include "ui/drive/KdCloudSyncFolderInfo.h"

#include "link/AdapterClient.h"
#include "platform/TextEncoding.h"
#include "platform/qt/Desktop.h"
#include "toolkit/CButtonUI.h"
#include "toolkit/CEditUI.h"
#include "toolkit/CLabelUI.h"
#include "ui/drive/DriveFigures.h"
#include "ui/drive/DriveRows.h"
#include "ui/drive/SyncFolderDialogSkin.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"

using namespace DuiLib;

KdCloudSyncFolderInfo::KdCloudSyncFolderInfo()
    : KdFrameBase("folderinfo", SkinVariants::All)
{
}

void KdCloudSyncFolderInfo::InitWindow()
{
    using namespace FolderInfoDialog;
    using F = KdCloudSyncFolderInfo;
    using C = ControlBinding<F>;
    static constexpr C kControls[] = {
        C(TxtFName).Into<&F::m_name>(),
        C(TxtOwnName).Into<&F::m_owner>(),
        C(TxtSize).Into<&F::m_size>(),
        C(TxtStatus).Into<&F::m_status>(),
        C(TxtError).Into<&F::m_error>(),
        C(TxtFPath).Into<&F::m_pathText>(),
        C(EditFPath).Into<&F::m_pathEdit>(),
        C(LabWarn).Into<&F::m_warn>(),
        C(BtnCheck).Key(VK_F1).OnClick(&F::OnCheck),
        C(BtnModify).Into<&F::m_modify>().Key(VK_F2).OnClick(&F::OnModify),
        C(BtnRelease).Key(VK_F3).OnClick(&F::OnRelease),
        C(BtnDelete).Into<&F::m_delete>().Key(VK_F4).OnClick(&F::OnDelete),
        C(BtnReturn).Key(VK_F7).OnClickBack(),
    };
    BindControls(kControls);

    SetLabel(m_name, m_folder.repoName);
    SetLabel(m_owner, m_folder.repoPermission);
    // Size and error arrive in UTF-8; the other fields are shown as stored.
    SetLabel(m_size, Utf8ToAnsi(m_folder.repoSize));
    SetLabel(m_status, m_settings->SyncStateText(m_folder.syncState));
    SetLabel(m_error, Utf8ToAnsi(m_folder.syncError));
    SetLabel(m_pathText, m_folder.workTree);
    if (m_pathEdit != nullptr) {
        m_pathEdit->SetText(m_folder.workTree);
        // The field is read-only because a new path comes only through OnModify's chooser.
        m_pathEdit->SetReadOnly(true);
    }
    // The English texts take two lines; the skin's padding keeps them below
    // the key's name.
    if (m_settings->IsEnglish() && m_settings->IsPanel()) {
        for (CButtonUI* button : {m_modify, m_delete}) {
            if (button != nullptr) {
                button->SetMultiLine(true);
            }
        }
    }
}

void KdCloudSyncFolderInfo::OnCheck()
{
    ShowWarn("", true);
    m_deletePress.Disarm();
    Desktop().OpenFolder(m_folder.workTree);
}

void KdCloudSyncFolderInfo::OnModify()
{
    ShowWarn("", true);
    m_deletePress.Disarm();
    const std::string chosen = Desktop().BrowseForFolder(m_settings->Text(TextRow::SelectSyncFolder));
    // A cancelled chooser changes nothing: the folder keeps its path.
    if (chosen.empty()) {
        return;
    }
    if (m_pathEdit != nullptr) {
        // The field shows the chosen path before the request and keeps it even when the request
        // fails.
        m_pathEdit->SetText(chosen);
    }
    std::string error;
    if (m_client->CLIENT_REQ_MODIFYSYNCPATH(m_folder.repoId, AnsiToUtf8(chosen), error)) {
        // The copy is updated only on success, so Folder() then returns the new path to the
        // caller.
        m_folder.workTree = chosen;
        ShowWarn(m_settings->Text(TextRow::SyncPathModified), true);
        return;
    }
    ShowWarn(
        m_settings->IsEnglish() ? "Modified failed ," + Utf8ToAnsi(error) : Utf8ToAnsi("修改失败！"), false);
}

void KdCloudSyncFolderInfo::OnRelease()
{
    ShowWarn("", true);
    m_deletePress.Disarm();
    const bool released = m_client->CLIENT_REQ_UNSYNCSINGLE(m_folder.repoId);
    ShowWarn(m_settings->Text(released ? TextRow::SuccessfulRelease : TextRow::ReleaseFailure), released);
}

void KdCloudSyncFolderInfo::OnDelete()
{
    ShowWarn("", true);
    // When Press returns false, the first press only shows the question and returns; the request
    // is sent only when Press returns true.
    if (!m_deletePress.Press()) {
        ShowWarn(DriveFigures::DeleteQuestion(*m_settings, m_folder.repoName) + "\n"
                + DriveFigures::Say(*m_settings, "Press again to delete.", "再按一次删除。"),
            false);
        return;
    }
    // The copy is not changed after a delete or release, so the labels still show the folder.
    const bool deleted = m_client->CLIENT_REQ_PANDELETE(m_folder.repoId);
    ShowWarn(m_settings->Text(deleted ? TextRow::DeleteSuccessful : TextRow::DeleteFailed), deleted);
}

void KdCloudSyncFolderInfo::ShowWarn(const std::string& text, bool success)
{
    DriveRows::ShowResult(m_warn, text, success);
}

// Skips labels the skin lacks.
void KdCloudSyncFolderInfo::SetLabel(CLabelUI* label, const std::string& text)
{
    if (label != nullptr) {
        label->SetText(text);
    }
}

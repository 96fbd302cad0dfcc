/*
 * Dialog that changes one folder's local path. SetFolder stores the id, name and path before the
 * window is created, and InitWindow shows them with the path in a disabled field. The chooser
 * replaces that text, and OK sends the request and reports through message boxes.
 */
#include "ui/drive/KdCloudModifySyncPath.h"

#include "link/AdapterClient.h"
#include "platform/TextEncoding.h"
#include "platform/qt/Desktop.h"
#include "toolkit/CEditUI.h"
#include "toolkit/CLabelUI.h"
#include "ui/drive/DriveFigures.h"
#include "ui/drive/SyncFolderDialogSkin.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"

using namespace DuiLib;

KdCloudModifySyncPath::KdCloudModifySyncPath()
    : KdFrameBase("modifypath", SkinVariants::LanguageOnly)
{
}

void KdCloudModifySyncPath::SetFolder(std::string folderId, std::string name, std::string path)
{
    m_folderId = std::move(folderId);
    m_name = std::move(name);
    m_initialPath = std::move(path);
}

void KdCloudModifySyncPath::InitWindow()
{
    using namespace ModifyPathDialog;
    using F = KdCloudModifySyncPath;
    using C = ControlBinding<F>;
    static constexpr C kControls[] = {
        C(EditPath).Into<&F::m_path>(),
        C(TxtFName).Into<&F::m_nameLabel>(),
        C(BtnChoose).OnClick(&F::OnChoose),
        C(BtnOk).OnClick(&F::OnOk),
        C(BtnCancel).OnClickBack(),
    };
    BindControls(kControls);
    if (m_path != nullptr) {
        // The field is disabled, so the path can only come from the chooser.
        m_path->SetEnabled(false);
        m_path->SetText(m_initialPath);
    }
    if (m_nameLabel != nullptr) {
        m_nameLabel->SetText(m_name);
    }
}

void KdCloudModifySyncPath::OnChoose()
{
    const std::string chosen = Desktop().BrowseForFolder(m_settings->Text(TextRow::SelectSyncFolder));
    if (m_path != nullptr) {
        // The field takes whatever the chooser returns; OK then checks it for emptiness.
        m_path->SetText(chosen);
    }
}

void KdCloudModifySyncPath::OnOk()
{
    // The field holds ANSI text; the request is sent in UTF-8.
    const std::string path = AnsiToUtf8(m_path != nullptr ? m_path->GetText() : std::string());
    if (path.empty()) {
        DriveFigures::Tell(*m_settings, m_settings->Text(TextRow::EmptyParameter));
        return;
    }
    std::string error;
    if (m_client->CLIENT_REQ_MODIFYSYNCPATH(m_folderId, path, error)) {
        // Closes only when the success box is answered with OK; otherwise the dialog stays open
        // after the change.
        if (DriveFigures::Tell(
                *m_settings, DriveFigures::Say(*m_settings, "Modified success !", "修改成功！"))
            == IDesktop::IDOK) {
            Close(IDOK);
        }
        return;
    }
    // In English the adapter's error text is appended; in Chinese a fixed message is shown.
    DriveFigures::Tell(*m_settings,
        m_settings->IsEnglish() ? "Modified failed ," + Utf8ToAnsi(error) : Utf8ToAnsi("修改失败 ！"));
}

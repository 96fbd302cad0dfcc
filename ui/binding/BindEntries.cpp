/*
 * Opens the binding dialogs from a remote page or dialog. The bind button chooses between the QR
 * frame and the administrator check by a fresh administrator lookup. Each dialog is placed by the
 * model profile's geometry. Desktop skins get a translated title, and other skins a fixed window
 * name.
 */
#include "ui/binding/BindEntries.h"

#include "ui/binding/BindManageModel.h"
#include "ui/framework/ModelProfile.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"

using namespace DuiLib;

BindEntries::BindEntries(AdapterClient& client, const UiSettings& settings)
    : m_client(client)
    , m_settings(settings)
{
}

BindEntries::~BindEntries() = default;

std::optional<UINT> BindEntries::OpenBind(HWND opener)
{
    // The QR frame and the administrator check share the bind button, so neither opens while
    // either one runs.
    if (m_bindFrame.IsOpen() || m_validation.IsOpen()) {
        return std::nullopt;
    }
    // A failed lookup leaves no administrator, and that opens the QR frame.
    BindManageModel model(m_client, !m_settings.IsEnglish());
    model.LoadAdmin();
    const bool normal = m_settings.IsNormal();
    const DialogGeometry& geometry = ModelProfile::For(m_settings.Model()).dialogs.bind;
    if (!model.HasAdmin()) {
        const std::string name = normal ? m_settings.Text(TextRow::BindKdCloudAccount) : "BindFrame";
        return m_bindFrame.Run(opener, name.c_str(), geometry, normal);
    }
    const std::string name = normal ? m_settings.Text(TextRow::AdminVerification) : "KdCloudBindValidation";
    return m_validation.Run(opener, name.c_str(), geometry, normal, model.Admin().username);
}

std::optional<UINT> BindEntries::OpenBindManage(HWND opener)
{
    const bool normal = m_settings.IsNormal();
    const std::string name = normal ? m_settings.Text(TextRow::BindManagement) : "KdCloudBindManageFrame";
    return m_manage.Run(
        opener, name.c_str(), ModelProfile::For(m_settings.Model()).dialogs.bindmanage, normal);
}

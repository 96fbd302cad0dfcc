/*
 * Drives the remote-support page of the desktop main window. The constructor binds the page's
 * controls through a router, the owner forwards notifications to Notify, and Refresh rereads the
 * service state and cloud mode synchronously. A press on the cloud check box goes through
 * CloudState::Switch. The page puts the box back when the press is refused or the outcome leaves
 * the state unknown, reports a failed switch in a message box and calls the owner's callback when
 * the state is known. The binding and support entries open dialogs on the given window.
 */
#include "ui/remote/RemoteSupportPage.h"

#include "link/AdapterClient.h"
#include "platform/qt/Desktop.h"
#include "toolkit/CCheckBoxUI.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/CPaintManagerUI.h"
#include "ui/framework/ModelProfile.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"
#include "ui/main/RemotePageSkin.h"
#include "ui/remote/CloudState.h"
#include "ui/remote/SupportStatus.h"

using namespace DuiLib;

RemoteSupportPage::RemoteSupportPage(CPaintManagerUI& pm, HWND window, AdapterClient& client,
    const UiSettings& settings, std::function<bool()> pressGate, std::function<void()> cloudChanged)
    : m_pm(pm)
    , m_window(window)
    , m_client(client)
    , m_settings(settings)
    , m_pressGate(std::move(pressGate))
    , m_cloudChanged(std::move(cloudChanged))
    , m_bind(client, settings)
{
    using namespace RemotePage;
    using C = ControlBinding<RemoteSupportPage>;
    // The box acts on "selectchanged", which the toolkit sends after the
    // click has changed it, so a refused or failed press can put it back.
    static constexpr C kControls[] = {
        C(LabRStatus).Into<&RemoteSupportPage::m_service>(),
        C(LabNStatus).Into<&RemoteSupportPage::m_connection>(),
        C(TextNTip).Into<&RemoteSupportPage::m_hint>(),
        C(CkbKdCloud).Into<&RemoteSupportPage::m_cloudBox>().OnSelectChanged(&RemoteSupportPage::PressCloud),
        C(BtnKdCloud).OnClick(&RemoteSupportPage::OpenBindFrame),
        C(BtnBindManage).OnClick(&RemoteSupportPage::OpenBindManage),
        C(BtnRemote).OnClick(&RemoteSupportPage::OpenSupport),
    };
    m_router.Bind(*this, pm, kControls, nullptr);
}

void RemoteSupportPage::Refresh()
{
    const int row = SupportStatus::Row(m_client.ADAPTERUI_REQ_FASTCODE().status);
    if (m_service != nullptr && row >= 0) {
        m_service->SetText(m_settings.Text(row));
    }
    // The transmission and button labels are null, so this page shows only the connection, the
    // hint and the box.
    CloudState::Show(CloudState::FromMode(CloudState::ReadMode(m_client), m_settings.IsEnglish()),
        {nullptr, m_connection, nullptr, m_hint, m_cloudBox}, m_settings);
}

bool RemoteSupportPage::Notify(TNotifyUI& msg)
{
    return m_router.Notify(msg);
}

void RemoteSupportPage::PressCloud()
{
    // The box has already toggled when this runs, so the state before the press is the opposite of
    // its current one: a press that ticks the box gives wasOn false.
    const bool wasOn = !m_cloudBox->IsSelected();
    if (!m_pressGate()) {
        m_cloudBox->Selected(wasOn);
        return;
    }
    const CloudState::View view = CloudState::Switch(m_client);
    CloudState::Show(view, {nullptr, m_connection, nullptr, m_hint, m_cloudBox}, m_settings);
    // An empty or abnormal view holds no cloudOn, so Show left the box toggled; it goes back to
    // its state before the press.
    if (!view.cloudOn) {
        m_cloudBox->Selected(wasOn);
    }
    // A failed view, whose transmission row is Abnormal, shows the message box and skips the
    // owner's callback.
    if (CloudState::Failed(view)) {
        Desktop().MessageBoxEx(m_pm.GetPaintWidget(), m_settings.Text(TextRow::NetworkChangeFailed),
            m_settings.Text(TextRow::Result), IDesktop::MB_OK,
            m_settings.IsEnglish() ? IDesktop::kLanguageEnglish : IDesktop::kLanguageChinese);
        return;
    }
    // The owner is told only when the view holds a definite cloud state.
    if (view.cloudOn && m_cloudChanged) {
        m_cloudChanged();
    }
}

void RemoteSupportPage::OpenBindFrame()
{
    m_bind.OpenBind(m_window);
}

void RemoteSupportPage::OpenBindManage()
{
    m_bind.OpenBindManage(m_window);
}

void RemoteSupportPage::OpenSupport()
{
    const std::string title = m_settings.Text(TextRow::RemoteSupportInfo);
    m_support.Run(m_window, title.c_str(), ModelProfile::For(m_settings.Model()).dialogs.support, true);
}

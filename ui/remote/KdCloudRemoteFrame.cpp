/*
 * Runs the panel remote dialog. InitWindow binds the controls and starts a worker with its own
 * adapter client, a five-second timer and a listener for service-state pushes. It then reads the
 * service state and the cloud mode once on the window thread. Each timer tick hands a mode read to
 * the worker, whose result comes back as a message and is shown through CloudState like the first
 * read. The cloud switch runs CloudState::Switch synchronously, and the binding and support
 * entries hand the window handle to BindEntries and the dialog slot.
 */
#include "ui/remote/KdCloudRemoteFrame.h"

#include "link/AdapterClient.h"
#include "link/KdZmqReceive.h"
#include "toolkit/CButtonUI.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/WinApi.h"
#include "ui/framework/ModelProfile.h"
#include "ui/framework/UiSettings.h"
#include "ui/remote/KdCloudRemoteFrameSkin.h"
#include "ui/remote/SupportStatus.h"
#include "ui/settings/ClickGuard.h"

using namespace DuiLib;

KdCloudRemoteFrame::KdCloudRemoteFrame()
    : KdCloudRemoteFrame(KdZmqReceive::Instance())
{
}

KdCloudRemoteFrame::KdCloudRemoteFrame(KdZmqReceive& receiver)
    : KdFrameBase("remote", SkinVariants::PanelOnly)
    , m_receiver(receiver)
{
}

ClickGuard& KdCloudRemoteFrame::SwitchGate()
{
    static ClickGuard gate;
    return gate;
}

void KdCloudRemoteFrame::InitWindow()
{
    m_bind.emplace(*m_client, *m_settings);
    using namespace RemoteDialog;
    using C = ControlBinding<KdCloudRemoteFrame>;
    static constexpr C kControls[] = {
        C(TextKdCloud).Into<&KdCloudRemoteFrame::m_transmission>(),
        C(TextNStatus).Into<&KdCloudRemoteFrame::m_connection>(),
        C(TextRStatus).Into<&KdCloudRemoteFrame::m_service>(),
        C(TextNTip).Into<&KdCloudRemoteFrame::m_hint>(),
        C(BtnKdCloud)
            .Into<&KdCloudRemoteFrame::m_switch>()
            .Key(VK_F1)
            .OnClick(&KdCloudRemoteFrame::SwitchCloud),
        C(BtnBind).Key(VK_F2).OnClick(&KdCloudRemoteFrame::OpenBindFrame),
        C(BtnBindManage).Key(VK_F3).OnClick(&KdCloudRemoteFrame::OpenBindManage),
        C(BtnRemote).Key(VK_F4).OnClick(&KdCloudRemoteFrame::OpenSupport),
        C(BtnBack).Key(VK_F7).OnClickBack(),
        C(BtnBackUpper).OnClickBack(),
    };
    BindControls(kControls);

    // The periodic read has a client of its own on the worker's thread.
    const AdapterLinkOptions options = m_client->options();
    m_worker
        = std::make_unique<AdapterWorker>([options] { return std::make_unique<AdapterClient>(options); });
    SetTimer(m_hWnd, kCloudTimer, kCloudPeriodMs);
    m_listener.emplace(
        m_receiver, kListenerKey, SupportListener::Kind::ServiceState, m_hWnd, kServiceStateMessage);

    // Row gives a negative value for a status it does not know, which leaves the label as it is.
    const int row = SupportStatus::Row(m_client->ADAPTERUI_REQ_FASTCODE().status);
    if (m_service != nullptr && row >= 0) {
        m_service->SetText(m_settings->Text(row));
    }
    ShowCloud(CloudState::FromMode(CloudState::ReadMode(*m_client), m_settings->IsEnglish()));
}

LRESULT KdCloudRemoteFrame::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case kCloudReadMessage:
        // The payload is a read made by the worker; a message without one is ignored and not
        // counted.
        if (const CloudState::ModeRead* read = PayloadOf<CloudState::ModeRead>(lParam)) {
            ShowCloud(CloudState::FromMode(*read, m_settings->IsEnglish()));
            ++m_readsShown;
        }
        return 0;
    case kServiceStateMessage:
        // The state arrives in wParam; a value Row does not know maps to a negative row and
        // changes nothing.
        if (const int row = SupportStatus::Row(static_cast<int>(wParam)); row >= 0 && m_service != nullptr) {
            m_service->SetText(m_settings->Text(row));
        }
        return 0;
    case WM_DESTROY:
        // The timer stops before the base class handles destruction, so no further tick starts a
        // read.
        KillTimer(m_hWnd, kCloudTimer);
        break;
    default:
        break;
    }
    return KdFrameBase::HandleMessage(uMsg, wParam, lParam);
}

LRESULT KdCloudRemoteFrame::OnTimer(UINT id, BOOL& bHandled)
{
    // Timers other than the cloud timer go to the base class.
    if (id != kCloudTimer) {
        return KdFrameBase::OnTimer(id, bHandled);
    }
    ReadCloudAside();
    bHandled = TRUE;
    return 0;
}

void KdCloudRemoteFrame::ReadCloudAside()
{
    // The task captures only the window handle, not the frame. It sends the read back as an owned
    // payload, which is handled on the window thread.
    m_worker->Post(kCloudTimer, [window = m_hWnd](AdapterClient& client) {
        DuiLib::PostMessage(window, kCloudReadMessage, 0,
            std::make_unique<CloudState::ModeRead>(CloudState::ReadMode(client)));
    });
}

void KdCloudRemoteFrame::ShowCloud(const CloudState::View& view)
{
    // The box is null because this dialog has no check box, so the view's cloudOn is not shown.
    CloudState::Show(view, {m_transmission, m_connection, m_switch, m_hint, nullptr}, *m_settings);
}

void KdCloudRemoteFrame::SwitchCloud()
{
    // A refused press sends no request and leaves every control as it is.
    if (!SwitchGate().Pass()) {
        return;
    }
    ShowCloud(CloudState::Switch(*m_client));
}

void KdCloudRemoteFrame::OpenBindFrame()
{
    m_bind->OpenBind(m_hWnd);
}

void KdCloudRemoteFrame::OpenBindManage()
{
    m_bind->OpenBindManage(m_hWnd);
}

void KdCloudRemoteFrame::OpenSupport()
{
    m_oray.Run(
        m_hWnd, "OrayFrame", ModelProfile::For(m_settings->Model()).dialogs.support, m_settings->IsNormal());
}

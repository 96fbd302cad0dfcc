#pragma once

#include "ui/binding/BindEntries.h"
#include "ui/framework/AdapterWorker.h"
#include "ui/framework/DialogSlot.h"
#include "ui/framework/KdFrameBase.h"
#include "ui/remote/CloudState.h"
#include "ui/remote/KdCloudOrayFrame.h"
#include "ui/remote/SupportListener.h"

#include <memory>
#include <optional>

class ClickGuard;
class KdZmqReceive;

namespace DuiLib {
class CLabelUI;
} // namespace DuiLib

// The remote dialog of the panel models: whether data goes to the cloud and
// whether the cloud is connected (read on opening and every five seconds),
// the state of the remote-support service (read on opening, then as the
// plug-in pushes it), and the entries: F1 switches the cloud connection, F2
// binds an account, F3 manages the bindings, F4 opens the remote-support
// dialog, F7 returns with result 1.
//
// The periodic read runs on a worker of its own and reaches the window as
// kCloudReadMessage; the service state pushed by the plug-in reaches it as
// kServiceStateMessage.
class KdCloudRemoteFrame final : public KdFrameBase {
public:
    static constexpr const char* kListenerKey = "KdCloudRemoteFrame";
    static constexpr DuiLib::UINT kCloudTimer = 1;
    static constexpr DuiLib::UINT kCloudPeriodMs = 5000;
    // A CloudState::ModeRead as owned payload.
    static constexpr DuiLib::UINT kCloudReadMessage = DuiLib::WM_USER + 130;
    // The service state (0 to 3) as first parameter.
    static constexpr DuiLib::UINT kServiceStateMessage = DuiLib::WM_USER + 131;

    explicit KdCloudRemoteFrame(KdZmqReceive& receiver);
    KdCloudRemoteFrame();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudRemoteFrame"; }
    void InitWindow() override;
    DuiLib::LRESULT HandleMessage(DuiLib::UINT uMsg, DuiLib::WPARAM wParam, DuiLib::LPARAM lParam) override;

    // The gate of the cloud switch, shared by every copy of the dialog.
    static ClickGuard& SwitchGate();

    // How many periodic reads the window has shown, for checks.
    int CloudReadsShown() const { return m_readsShown; }
    // The open remote-support dialog, or null (tests look into it).
    KdCloudOrayFrame* SupportDialog() const { return m_oray.Get(); }
    // The binding entries, once the window is made.
    const BindEntries* Binding() const { return m_bind ? &*m_bind : nullptr; }

protected:
    DuiLib::LRESULT OnTimer(DuiLib::UINT id, DuiLib::BOOL& bHandled) override;

private:
    void ReadCloudAside();
    void ShowCloud(const CloudState::View& view);
    void SwitchCloud();
    void OpenBindFrame();
    void OpenBindManage();
    void OpenSupport();

    KdZmqReceive& m_receiver;
    std::optional<SupportListener> m_listener;
    std::unique_ptr<AdapterWorker> m_worker;
    int m_readsShown = 0;
    DuiLib::CLabelUI* m_transmission = nullptr;
    DuiLib::CLabelUI* m_connection = nullptr;
    DuiLib::CLabelUI* m_service = nullptr;
    DuiLib::CLabelUI* m_hint = nullptr;
    DuiLib::CLabelUI* m_switch = nullptr;
    DialogSlot<KdCloudOrayFrame> m_oray;
    // Made in InitWindow, once the window has its client and settings.
    std::optional<BindEntries> m_bind;
};

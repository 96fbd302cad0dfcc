#pragma once

#include "link/ChartData.h"
#include "link/DeviceInfo.h"
#include "ui/account/DataManagePage.h"
#include "ui/account/KdCloudDataManageFrame.h"
#include "ui/charts/KdDataAnalyzeFrame.h"
#include "ui/device/KdCloudCheckDevInfoFrame.h"
#include "ui/device/KdCloudDevInfoFrame.h"
#include "ui/drive/KdDrivePage.h"
#include "ui/drive/KdSyncFolderListFrame.h"
#include "ui/framework/AdapterWorker.h"
#include "ui/framework/CDialogBuilderCallbackEx.h"
#include "ui/framework/DialogSlot.h"
#include "ui/framework/GatewayStatusReader.h"
#include "ui/framework/KdFrameBase.h"
#include "ui/main/ChartDashboard.h"
#include "ui/main/DevicePage.h"
#include "ui/main/MainWindowListener.h"
#include "ui/main/MemoryTrim.h"
#include "ui/main/PopupPresenter.h"
#include "ui/main/StatusBoard.h"
#include "ui/remote/KdCloudRemoteFrame.h"
#include "ui/remote/RemoteSupportPage.h"
#include "ui/repair/KdCloudFixRegFrame.h"
#include "ui/repair/RepairPage.h"
#include "ui/settings/KdCloudSystemFrame.h"
#include "ui/settings/SettingsPage.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class KdZmqReceive;
class TrayIcon;

namespace DuiLib {
class CLabelUI;
class CTabLayoutUI;
} // namespace DuiLib

// The program's only top-level window, alive for the whole process. On the
// keypad models it is a borderless menu screen whose soft keys F1 to F7 open
// full-screen dialogs; on the desktop model it is a dashboard whose option
// buttons switch the pages of a tab layout. Both faces carry the status
// overview, refreshed every five seconds, receive the adapter's pushed
// notices and own the tray icon. Closing the window only hides it.
class VoDiviravEZUduru final : public KdFrameBase {
public:
    static constexpr const char* kTitle = "DaDovizud V4.1.3";
    static constexpr DuiLib::UINT kTrayMessage = DuiLib::WM_USER + 101; // 1125
    static constexpr DuiLib::UINT kLanguageResultMessage = SettingsPage::kLanguageResultMessage; // 1128
    static constexpr DuiLib::UINT kStatusRefreshMessage = DataManagePage::kStatusRefreshMessage; // 1129
    // Carry the worker's finished reads as owned payloads: the status (a
    // GatewayStatus), the chart data (ChartRead) and the administrator
    // (AccountRead).
    static constexpr DuiLib::UINT kStatusReadMessage = DuiLib::WM_USER + 120;
    static constexpr DuiLib::UINT kChartReadMessage = DuiLib::WM_USER + 121;
    static constexpr DuiLib::UINT kAccountReadMessage = DuiLib::WM_USER + 122;

    // What the worker's chart read found: whether the device answered, its
    // id, and the chart data reply (empty without an answer).
    struct ChartRead {
        bool deviceRead = false;
        std::string uuid;
        std::string reply;
    };
    // The administrator reply, empty without an answer.
    struct AccountRead {
        std::string reply;
    };

    // The window's timers, started in InitWindow in the order 1, 2, 4, 3.
    enum Timer : DuiLib::UINT { kStatusTimer = 1, kChartTimer = 2, kAccountTimer = 3, kMemoryTimer = 4 };
    static constexpr DuiLib::UINT kStatusPeriodMs = 5000;
    static constexpr DuiLib::UINT kChartPeriodMs = 1200000;
    static constexpr DuiLib::UINT kAccountPeriodMs = 30000;
    static constexpr DuiLib::UINT kMemoryPeriodMs = 1800000;

    // `receiver` hands the adapter's pushed messages to the window's
    // listener; the process-wide one listens on the fixed port.
    explicit VoDiviravEZUduru(KdZmqReceive& receiver);
    VoDiviravEZUduru();
    // Unregisters the listener before it goes.
    ~VoDiviravEZUduru() override;

    DuiLib::LPCTSTR GetWindowClassName() const override { return "VoDiviravEZUduru"; }
    DuiLib::LRESULT HandleMessage(DuiLib::UINT uMsg, DuiLib::WPARAM wParam, DuiLib::LPARAM lParam) override;

    // Puts the program's icon into the tray with the status as its tooltip:
    // a left click brings the window back, "Exit" ends the program.
    void AddTrayIcon();
    TrayIcon* Tray() const { return m_tray.get(); }

    // Replaces the memory trim that timer 4 runs (tests).
    void SetMemoryTrim(MemoryTrim trim) { m_memoryTrim = std::move(trim); }

    // How many status reads, and how many reads of any kind, the window has
    // shown from its worker, for checks.
    int StatusReadsShown() const { return m_statusShown; }
    int ReadsShown() const { return m_readsShown; }

    // What the window shows and holds, for checks.
    const StatusBoard* Status() const { return m_status.get(); }
    const ChartData& Chart() const { return m_chart; }
    const DeviceInfo& Device() const { return m_device; }
    const MainWindowListener& Listener() const { return m_listener; }
    KdDataAnalyzeFrame* AnalysisDialog() const { return m_analysis.Get(); }
    KdCloudDataManageFrame* DataManageDialog() const { return m_dataManage.Get(); }
    KdCloudSystemFrame* SystemDialog() const { return m_system.Get(); }
    KdSyncFolderListFrame* DriveListDialog() const { return m_driveList.Get(); }
    KdDrivePage* DrivePageShown() const { return m_drivePage.get(); }
    KdCloudFixRegFrame* RepairDialog() const { return m_repair.Get(); }
    const RepairPage* Repairs() const { return m_repairPage.get(); }
    KdCloudCheckDevInfoFrame* DeviceDialog() const { return m_deviceView.Get(); }
    KdCloudDevInfoFrame* EditDeviceDialog() const { return m_editDevice.Get(); }
    KdCloudRemoteFrame* RemoteDialog() const { return m_remote.Get(); }
    const RemoteSupportPage* Remote() const { return m_remotePage.get(); }
    KdAdFrame* Popup() const { return m_popups != nullptr ? m_popups->Current() : nullptr; }

protected:
    DuiLib::IDialogBuilderCallback* BuilderCallback() override { return &m_builder; }
    void InitWindow() override;
    void Notify(DuiLib::TNotifyUI& msg) override;
    DuiLib::LRESULT OnTimer(DuiLib::UINT id, DuiLib::BOOL& bHandled) override;
    DuiLib::LRESULT OnClose(
        DuiLib::UINT uMsg, DuiLib::WPARAM wParam, DuiLib::LPARAM lParam, DuiLib::BOOL& bHandled) override;
    DuiLib::LRESULT OnSize(
        DuiLib::UINT uMsg, DuiLib::WPARAM wParam, DuiLib::LPARAM lParam, DuiLib::BOOL& bHandled) override;

private:
    void InitDesktopFace();
    void InitPanelFace();

    // Timer work. The timers ask the worker for a read (RefreshStatus,
    // ReadChartDataAside, ReadAccountAside); the finished reads come back
    // as posted messages and are shown: ShowStatus in the overview, the tray
    // tooltip and the data management page.
    void StartWorker();
    void RefreshStatus();
    void ReadChartDataAside();
    void ReadAccountAside();
    void ShowStatus(GatewayStatus status);
    void ShowChartRead(const ChartRead& read);
    void ShowAccount(const std::string& reply);
    // Reads the chart data on the window thread, for the operator's own
    // actions, and shows it.
    void RefreshChartData();
    void ShowChartData();
    // Asks for the device and its chart data and shows them; what the
    // adapter does not answer leaves the data stored last.
    void FetchChartDataKeepingLast();
    // The remote-support box switches nothing yet: a click leaves it
    // showing the true state.
    void KeepSwitches();
    // Whether this device has a local backup, for the next status read.
    void CheckBackupAvailable();

    // Posted messages.
    void ShowPopup(DuiLib::LPARAM lParam);
    void ShowRemoteStatus(DuiLib::WPARAM status);
    void OnTrayLeftClick();

    // The pages of the desktop face: each shows its tab of the tab layout
    // and refreshes what it shows.
    void ShowTab(int tab);
    void ShowDeviceTab();
    void ShowDataTab();
    void ShowRemoteTab();
    void ShowRepairTab();
    void ShowAnalysisTab();
    void ShowDriveTab();
    void ShowSettingsTab();
    void OpenAnalysisDialog();

    // Panel soft keys.
    void OpenDataManageDialog();
    void OpenSystemDialog();
    void OpenDriveListDialog();
    void OpenRepairDialog();
    void OpenDeviceDialog();
    void OpenRemoteDialog();
    // Desktop device page: edits the device record, then shows it again.
    void OpenEditDeviceDialog();
    void HideWindow();

    // Remembers the device id that the acknowledgements of announcements
    // carry, after a device request.
    void RememberDeviceId();

    KdZmqReceive& m_receiver;
    CDialogBuilderCallbackEx m_builder;
    MainWindowListener m_listener;
    DeviceInfo m_device;
    ChartData m_chart;
    MemoryTrim m_memoryTrim;
    // Read on the worker's thread; it outlives the worker.
    const GatewayStatusReader m_statusReader;
    std::unique_ptr<AdapterWorker> m_worker;
    std::string m_toolTip;
    int m_statusShown = 0;
    int m_readsShown = 0;
    // Whether the device was last known to have a local backup.
    bool m_backupKnown = false;
    std::unique_ptr<TrayIcon> m_tray;
    std::unique_ptr<PopupPresenter> m_popups;
    std::unique_ptr<StatusBoard> m_status;
    std::unique_ptr<ChartDashboard> m_dashboard;
    std::unique_ptr<DevicePage> m_devicePage;
    std::unique_ptr<DataManagePage> m_dataPage;
    std::unique_ptr<SettingsPage> m_settingsPage;
    std::unique_ptr<KdDrivePage> m_drivePage;
    std::unique_ptr<RepairPage> m_repairPage;
    std::unique_ptr<RemoteSupportPage> m_remotePage;
    bool m_listenerAdded = false;

    DuiLib::CTabLayoutUI* m_switch = nullptr;
    DuiLib::CLabelUI* m_remoteStatus = nullptr;
    DuiLib::CLabelUI* m_account = nullptr;

    DialogSlot<KdDataAnalyzeFrame> m_analysis;
    DialogSlot<KdCloudDataManageFrame> m_dataManage;
    DialogSlot<KdCloudSystemFrame> m_system;
    DialogSlot<KdSyncFolderListFrame> m_driveList;
    DialogSlot<KdCloudFixRegFrame> m_repair;
    DialogSlot<KdCloudCheckDevInfoFrame> m_deviceView;
    DialogSlot<KdCloudDevInfoFrame> m_editDevice;
    DialogSlot<KdCloudRemoteFrame> m_remote;
};

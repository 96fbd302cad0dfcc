/*
 * Builds the main window on either face, starts its four timers and hands each timed adapter read
 * to a background worker, whose finished results come back as posted messages that HandleMessage
 * unpacks and shows. Operator actions, such as switching desktop tabs or opening dialogs and the
 * analysis view, read the adapter on the window thread through the window's own client. Pushed
 * notices from the receiver reach the window's listener, which posts them to the window handle.
 * InitWindow must run first, because it creates the status board, worker, dashboard and popup
 * presenter that later methods use without null checks.
 */
#include "ui/main/VoDiviravEZUduru.h"

#include "link/AdapterClient.h"
#include "link/BindListReply.h"
#include "link/KdZmqReceive.h"
#include "platform/QrFolder.h"
#include "platform/qt/TrayIcon.h"
#include "toolkit/CButtonUI.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/COptionUI.h"
#include "toolkit/CTabLayoutUI.h"
#include "toolkit/WinApi.h"
#include "ui/framework/ModelProfile.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"
#include "ui/main/AnalyzePageSkin.h"
#include "ui/main/PageSwitchGate.h"
#include "ui/main/RemotePageSkin.h"
#include "ui/main/VoDiviravEZUduruSkin.h"

#include <cstdlib>

using namespace DuiLib;

namespace {

// The tab of the drive page on the desktop face.
constexpr int kDriveTab = 6;

// The exit code of a program that the operator ended from the tray.
constexpr int kExitFromTray = 4;

// The skin of the face the model shows: the menu screen of the keypad models
// or the desktop dashboard.
std::string FacePage(const UiSettings& settings)
{
    // Example: a keypad model (IsPanel true) loads the "index" skin; any other model loads
    // "devinfo".
    return settings.IsPanel() ? "index" : "devinfo";
}

} // namespace

VoDiviravEZUduru::VoDiviravEZUduru()
    : VoDiviravEZUduru(KdZmqReceive::Instance())
{
}

VoDiviravEZUduru::VoDiviravEZUduru(KdZmqReceive& receiver)
    : KdFrameBase(FacePage(UiSettings::Shared()), SkinVariants::All)
    , m_receiver(receiver)
    , m_listener(
          [this](UINT message, WPARAM wParam, std::unique_ptr<PopupMessage> notice) {
              // Before the window has a handle, the listener's post reports failure instead of
              // posting, so notices pushed that early are not delivered.
              return m_hWnd != nullptr
                  && MainWindowListener::PostToWindow(m_hWnd, message, wParam, std::move(notice));
          },
          m_settings->IsEnglish(), m_settings->IsNormal())
    , m_statusReader([options = m_client->options()] {
        // The status reader learns whether the adapter runs by looking for either process name,
        // through a copy of the window client's options.
        return options.AnyRunning({"KdCloudAdapter.exe", "ZuZorodid.exe"});
    })
    , m_toolTip(kTitle)
{
}

VoDiviravEZUduru::~VoDiviravEZUduru()
{
    // The listener is registered only in InitWindow, so a window that never got that far has
    // nothing to remove.
    if (m_listenerAdded) {
        m_receiver.RemoveListener(MainWindowListener::kListenerKey);
    }
}

void VoDiviravEZUduru::InitWindow()
{
    m_pm.AddPreMessageFilter(this);
    // OnTimer dispatches these by id: status every 5 s, chart every 20 min, memory trim every 30
    // min and account every 30 s.
    SetTimer(m_hWnd, kStatusTimer, kStatusPeriodMs);
    SetTimer(m_hWnd, kChartTimer, kChartPeriodMs);
    SetTimer(m_hWnd, kMemoryTimer, kMemoryPeriodMs);
    SetTimer(m_hWnd, kAccountTimer, kAccountPeriodMs);

    using C = ControlBinding<VoDiviravEZUduru>;
    using namespace MainDesktop;
    using namespace MainPanel;
    // Keys whose dialogs are not part of the program yet show their press
    // and open nothing. Each option button of the desktop face shows its
    // page of the tab layout and refreshes what the page shows.
    static constexpr C kControls[] = {
        C(Switch).Into<&VoDiviravEZUduru::m_switch>(),
        C(RemotePage::LabRStatus).Into<&VoDiviravEZUduru::m_remoteStatus>(),
        C(RemotePage::TxtAccount).Into<&VoDiviravEZUduru::m_account>(),
        C(OptDevInfo).OnSelectChanged(&VoDiviravEZUduru::ShowDeviceTab),
        C(OptDataMag).OnSelectChanged(&VoDiviravEZUduru::ShowDataTab),
        C(OptRemote).OnSelectChanged(&VoDiviravEZUduru::ShowRemoteTab),
        C(OptOlFix).OnSelectChanged(&VoDiviravEZUduru::ShowRepairTab),
        C(OptDAnalyze).OnSelectChanged(&VoDiviravEZUduru::ShowAnalysisTab),
        C(OptDeviceDisk).OnSelectChanged(&VoDiviravEZUduru::ShowDriveTab),
        C(OptSystemSet).OnSelectChanged(&VoDiviravEZUduru::ShowSettingsTab),
        C(AnalyzePage::BtnTable).OnClick(&VoDiviravEZUduru::OpenAnalysisDialog),
        C(RemotePage::CkbRemote).OnSelectChanged(&VoDiviravEZUduru::KeepSwitches),
        C(CloseBtn).OnClick(&VoDiviravEZUduru::HideWindow),
        C(BtnEdit).OnClick(&VoDiviravEZUduru::OpenEditDeviceDialog),
        C(BtnDevInfo).Key(VK_F1).OnClick(&VoDiviravEZUduru::OpenDeviceDialog),
        C(BtnDataMag).Key(VK_F2).OnClick(&VoDiviravEZUduru::OpenDataManageDialog),
        C(BtnRemoteMonitor).Key(VK_F3).OnClick(&VoDiviravEZUduru::OpenRemoteDialog),
        C(BtnFixRegister).Key(VK_F4).OnClick(&VoDiviravEZUduru::OpenRepairDialog),
        C(BtnKdDrive).Key(VK_F5).OnClick(&VoDiviravEZUduru::OpenDriveListDialog),
        C(BtnSystemSet).Key(VK_F6).OnClick(&VoDiviravEZUduru::OpenSystemDialog),
        C(BtnClose).Key(VK_F7).OnClick(&VoDiviravEZUduru::HideWindow),
    };
    // Later code checks m_switch, m_remoteStatus and m_account for null before using them.
    BindControls(kControls);

    // The status board, worker, dashboard and popup presenter exist on both faces; later methods
    // use them without null checks.
    m_status = std::make_unique<StatusBoard>(m_pm, *m_settings);
    StartWorker();
    m_dashboard = std::make_unique<ChartDashboard>(m_pm);
    m_popups = std::make_unique<PopupPresenter>(m_hWnd);

    // Only the desktop face has pages. On the panel face every page pointer stays null, which
    // Notify, CheckBackupAvailable, ShowStatus, OnTimer and the message handlers test for.
    if (m_settings->IsNormal()) {
        InitDesktopFace();
    }
    // This runs after the pages exist, so on the desktop face the backup fact comes from the data
    // management page.
    CheckBackupAvailable();

    // m_listenerAdded is set right after registering, so the destructor removes only what was
    // added.
    m_receiver.AddListener(MainWindowListener::kListenerKey, &m_listener);
    m_listenerAdded = true;
    m_receiver.SetListening(true);
    m_receiver.Start();

    // The first chart data is read synchronously on the window thread, so the dashboard has
    // content before the first 20-minute chart tick.
    FetchChartDataKeepingLast();

    if (!m_settings->IsNormal()) {
        InitPanelFace();
    }
}

void VoDiviravEZUduru::StartWorker()
{
    // The worker's own client reaches the adapter the way the window's does;
    // as the probe it always waits for an answer, and its answers tell the
    // window's client (which shares the endpoint's liveness record) that a
    // silent adapter is back.
    const AdapterLinkOptions options = m_client->options();
    m_worker = std::make_unique<AdapterWorker>(
        [options] { return std::make_unique<AdapterClient>(options, AdapterRequestKind::Probe); });
}

void VoDiviravEZUduru::RefreshStatus()
{
    // The job captures the reader by reference, and the backup fact and window handle by value. It
    // therefore reads with the backup fact as it stood when the tick asked, then posts the status
    // back as an owned payload.
    m_worker->Post(kStatusTimer,
        [&reader = m_statusReader, backupKnown = m_backupKnown, window = m_hWnd](AdapterClient& client) {
            DuiLib::PostMessage(window, kStatusReadMessage, 0,
                std::make_unique<GatewayStatus>(reader.Read(client, backupKnown)));
        });
}

void VoDiviravEZUduru::ReadChartDataAside()
{
    // Chart data is asked for only after the device request succeeds. The job records the device's
    // id with it, so the window thread can hand that id to the listener.
    m_worker->Post(kChartTimer, [window = m_hWnd](AdapterClient& client) {
        auto read = std::make_unique<ChartRead>();
        read->deviceRead = client.CLIENT_REQ_DEVICEINFOLOCAL();
        if (read->deviceRead) {
            read->uuid = client.uuid();
            read->reply = client.ADAPTERUI_REQ_CHARTDATA(read->uuid);
        }
        DuiLib::PostMessage(window, kChartReadMessage, 0, std::move(read));
    });
}

void VoDiviravEZUduru::ReadAccountAside()
{
    m_worker->Post(kAccountTimer, [window = m_hWnd](AdapterClient& client) {
        auto reply = std::make_unique<AccountRead>();
        // The reply stays empty without an answer, and ShowAccount treats an empty reply as
        // nothing to show.
        client.CLIENT_REQ_ADMININFO(reply->reply);
        DuiLib::PostMessage(window, kAccountReadMessage, 0, std::move(reply));
    });
}

void VoDiviravEZUduru::ShowChartRead(const ChartRead& read)
{
    // Like a refresh on the window thread: no device, no data.
    if (!read.deviceRead) {
        // A default ChartData makes an absent device show an empty dashboard. A present device
        // with an empty reply keeps the previous chart.
        m_chart = ChartData {};
    } else {
        m_listener.SetDeviceUuid(read.uuid);
        if (!read.reply.empty()) {
            m_chart.Parse(read.reply);
        }
    }
    ShowChartData();
    // An open analysis dialog gets the same data; with no dialog, Get yields null and only the
    // dashboard changes.
    if (KdDataAnalyzeFrame* analysis = m_analysis.Get()) {
        analysis->SetChartData(m_chart);
    }
}

void VoDiviravEZUduru::InitDesktopFace()
{
    // The page switches and save buttons share one gate against hasty presses.
    const auto pressGate = [] { return PageSwitchGate::Shared().Press(); };
    // Only the data, settings and remote pages take the press gate; the drive and repair pages do
    // not.
    m_dataPage = std::make_unique<DataManagePage>(m_pm, m_hWnd, *m_client, *m_settings, pressGate);
    m_settingsPage = std::make_unique<SettingsPage>(m_pm, m_hWnd, *m_client, *m_settings, pressGate);
    // The settings page is the only page given a separate Init call after construction.
    m_settingsPage->Init();
    m_drivePage = std::make_unique<KdDrivePage>(m_pm, m_hWnd, *m_client, *m_settings);
    m_repairPage = std::make_unique<RepairPage>(m_pm, m_hWnd, *m_client, *m_settings);
    m_remotePage = std::make_unique<RemoteSupportPage>(
        m_pm, m_hWnd, *m_client, *m_settings, pressGate, [this] { RefreshStatus(); });
    m_devicePage = std::make_unique<DevicePage>(m_pm);
    // The device page is filled here and again whenever its tab is shown or the record is edited.
    // RememberDeviceId then hands the client's current id to the listener.
    m_devicePage->Refresh(*m_client, *m_settings, m_device);
    RememberDeviceId();
}

void VoDiviravEZUduru::InitPanelFace()
{
    // The English texts are longer than the Chinese ones.
    if (m_settings->IsEnglish()) {
        // Example: with English texts, the repair key and the bottom label are switched to
        // multi-line so the longer text wraps. A name the skin lacks is skipped.
        for (const char* name : {MainPanel::BtnFixRegister, MainPanel::LabBottom}) {
            if (auto* label = Find<CLabelUI>(name)) {
                label->SetMultiLine(true);
            }
        }
    }
}

LRESULT VoDiviravEZUduru::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_DESTROY:
        // No read is handed to a window that is gone: posts to its handle
        // are dropped with their payload.
        for (UINT timer : {kStatusTimer, kChartTimer, kAccountTimer, kMemoryTimer}) {
            KillTimer(m_hWnd, timer);
        }
        // After the timers stop, the quit is posted, and the message still goes on to the base
        // handler.
        PostQuitMessage(0);
        break;
    case kTrayMessage:
        // The tray icon reports its clicks directly; the message is kept for
        // whoever posts it.
        OnTrayLeftClick();
        return 0;
    case PopupMessage::kWindowMessage:
        ShowPopup(lParam);
        return 0;
    case MainWindowListener::kRemoteStatusMessage:
        ShowRemoteStatus(wParam);
        return 0;
    case kLanguageResultMessage:
        // Without a settings page (the panel face), the message is left to the base handler.
        if (m_settingsPage != nullptr) {
            m_settingsPage->ShowLanguageResult(wParam);
            return 0;
        }
        break;
    case kStatusReadMessage:
        // A message whose payload yields null is consumed without showing anything.
        if (GatewayStatus* status = PayloadOf<GatewayStatus>(lParam)) {
            ShowStatus(std::move(*status));
        }
        return 0;
    case kChartReadMessage:
        if (const ChartRead* read = PayloadOf<ChartRead>(lParam)) {
            ShowChartRead(*read);
            // m_readsShown counts every shown read of any kind; m_statusShown, incremented in
            // ShowStatus, counts status reads only.
            ++m_readsShown;
        }
        return 0;
    case DriveRead::kMessage:
        // A drive read that arrives when there is no drive page, as on the panel face, is dropped.
        if (const DriveRead* read = PayloadOf<DriveRead>(lParam); read != nullptr && m_drivePage != nullptr) {
            m_drivePage->ShowRead(*read);
            ++m_readsShown;
        }
        return 0;
    case kAccountReadMessage:
        if (const AccountRead* read = PayloadOf<AccountRead>(lParam)) {
            ShowAccount(read->reply);
            ++m_readsShown;
        }
        return 0;
    case kStatusRefreshMessage:
        // Only the desktop face refreshes on request; on the panel face the message goes to the
        // base handler.
        if (m_settings->IsNormal()) {
            RefreshStatus();
            return 0;
        }
        break;
    case WM_SIZE: {
        BOOL handled = FALSE;
        // The local handled flag is ignored, so WM_SIZE always continues to the base handler as
        // well.
        OnSize(uMsg, wParam, lParam, handled);
        break;
    }
    case WM_NCHITTEST:
        // The menu screen is neither moved nor resized: all of it is client
        // area.
        if (!m_settings->IsNormal()) {
            return HTCLIENT;
        }
        break;
    default:
        break;
    }
    return KdFrameBase::HandleMessage(uMsg, wParam, lParam);
}

LRESULT VoDiviravEZUduru::OnClose(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    // Closing hides the window instead of destroying it, so the timers and the tray icon keep
    // running; the tray's Exit ends the program.
    ShowWindow(false, false);
    bHandled = TRUE;
    return 0;
}

LRESULT VoDiviravEZUduru::OnSize(UINT, WPARAM wParam, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    if (wParam == SIZE_MINIMIZED) {
        // Only the tray icon remains.
        ShowWindow(false, false);
        return 0;
    }
    // Every resize other than minimising recentres the window.
    CenterWindow();
    const SIZE corner = m_pm.GetRoundCorner();
    // A rounded region is applied only when the skin sets a round corner. Example: an 800 by 600
    // window with corner 6,6 gets the region 0,0 to 801,601 with 6-pixel rounding.
    if (corner.cx != 0 || corner.cy != 0) {
        RECT rc {};
        GetWindowRect(m_hWnd, &rc);
        const HRGN region
            = CreateRoundRectRgn(0, 0, rc.right - rc.left + 1, rc.bottom - rc.top + 1, corner.cx, corner.cy);
        SetWindowRgn(m_hWnd, region, TRUE);
        DeleteObject(region);
    }
    return 0;
}

LRESULT VoDiviravEZUduru::OnTimer(UINT id, BOOL& bHandled)
{
    // Ids other than the four window timers are left to the base class; the four are marked
    // handled here.
    switch (id) {
    case kStatusTimer:
        RefreshStatus();
        break;
    case kChartTimer:
        ReadChartDataAside();
        break;
    case kAccountTimer:
        ReadAccountAside();
        // The drive page is read again while it is shown.
        if (m_drivePage != nullptr && m_switch != nullptr && m_switch->GetCurSel() == kDriveTab) {
            // The drive page is refreshed through the worker on the 30-second account tick, only
            // while tab 6 is selected and only where the page exists.
            m_drivePage->RefreshAside(*m_worker);
        }
        break;
    case kMemoryTimer:
        m_memoryTrim.Run();
        break;
    default:
        return KdFrameBase::OnTimer(id, bHandled);
    }
    bHandled = TRUE;
    return 0;
}

void VoDiviravEZUduru::ShowStatus(GatewayStatus status)
{
    // The remote connection count comes from the listener, not from the worker's read.
    status.remoteConnections = m_listener.remoteListSize();
    // The backup fact shown here becomes the one passed to the next status read.
    m_backupKnown = status.backupAvailable;
    // The board returns the tooltip text. It is kept even without a tray icon, so AddTrayIcon can
    // start with it.
    m_toolTip = m_status->Show(status, *m_settings);
    if (m_tray != nullptr) {
        m_tray->Modify(m_toolTip);
    }
    if (m_dataPage != nullptr) {
        m_dataPage->Show(status);
    }
    ++m_statusShown;
    ++m_readsShown;
}

void VoDiviravEZUduru::KeepSwitches()
{
    m_status->ShowSwitches();
}

void VoDiviravEZUduru::CheckBackupAvailable()
{
    // The desktop's data management page reads the same facts and shows them.
    if (m_dataPage != nullptr) {
        // On the desktop face, the page's refresh reads the backup fact and the window copies it.
        m_dataPage->Refresh();
        m_backupKnown = m_dataPage->BackupAvailable();
        return;
    }
    // On the panel face, the fact is read into a scratch status through the window's client, on
    // the window thread.
    GatewayStatus status;
    GatewayStatusReader::ReadBackupAvailable(*m_client, status);
    m_backupKnown = status.backupAvailable;
}

void VoDiviravEZUduru::RefreshChartData()
{
    // This reads synchronously on the window thread, then updates the listener's device id, the
    // dashboard and any open analysis dialog.
    ChartDashboard::Fetch(*m_client, m_chart);
    RememberDeviceId();
    ShowChartData();
    if (KdDataAnalyzeFrame* analysis = m_analysis.Get()) {
        analysis->SetChartData(m_chart);
    }
}

void VoDiviravEZUduru::ShowChartData()
{
    m_dashboard->Show(m_chart);
}

void VoDiviravEZUduru::ShowAccount(const std::string& reply)
{
    if (m_account != nullptr && !reply.empty()) {
        // The second argument is true for non-English settings; only the administrator's username
        // is shown.
        m_account->SetText(BindListReply::Parse(reply, !m_settings->IsEnglish()).admin.username);
    }
}

void VoDiviravEZUduru::RememberDeviceId()
{
    // This takes whatever id the window's client holds at the time of the call.
    m_listener.SetDeviceUuid(m_client->uuid());
}

void VoDiviravEZUduru::ShowPopup(LPARAM lParam)
{
    if (PopupMessage* notice = PayloadOf<PopupMessage>(lParam)) {
        // The payload's content is moved into a new notice that the presenter takes over.
        m_popups->Present(std::make_unique<PopupMessage>(std::move(*notice)));
    }
}

void VoDiviravEZUduru::ShowRemoteStatus(WPARAM status)
{
    // A negative row means the status has no text to show, and the label keeps its current text.
    const int row = MainWindowListener::RemoteStatusRow(static_cast<int>(status));
    if (m_remoteStatus != nullptr && row >= 0) {
        m_remoteStatus->SetText(m_settings->Text(row));
    }
}

void VoDiviravEZUduru::AddTrayIcon()
{
    m_tray = std::make_unique<TrayIcon>(CWindowWnd::IconFor(kProgramIcon));
    m_tray->SetOnLeftClick([this] { OnTrayLeftClick(); });
    // Exit removes the QR images and ends the process at once with code 4. std::_Exit runs no
    // destructors or atexit handlers, so the window is never torn down.
    m_tray->SetOnExit([] {
        DeleteQrImages();
        std::_Exit(kExitFromTray);
    });
    // The icon starts with the status read last (the first read is asked
    // for when the window is made), or the program's title before it.
    m_tray->Add(m_toolTip);
    // Asks the worker for a fresh status, so the tooltip soon shows the current state.
    RefreshStatus();
}

void VoDiviravEZUduru::OnTrayLeftClick()
{
    // Shows the window again, centred and in front.
    ShowWindow(true, true);
    CenterWindow();
    SetForegroundWindow(m_hWnd);
}

void VoDiviravEZUduru::Notify(TNotifyUI& msg)
{
    // The pages are asked in this order, and the first that claims the message ends the chain; an
    // unclaimed message goes to the base class.
    if ((m_dataPage != nullptr && m_dataPage->Notify(msg))
        || (m_settingsPage != nullptr && m_settingsPage->Notify(msg))
        || (m_drivePage != nullptr && m_drivePage->Notify(msg))
        || (m_repairPage != nullptr && m_repairPage->Notify(msg))
        || (m_remotePage != nullptr && m_remotePage->Notify(msg))) {
        return;
    }
    KdFrameBase::Notify(msg);
}

void VoDiviravEZUduru::ShowTab(int tab)
{
    // Without a bound tab layout, the selection is skipped.
    if (m_switch != nullptr) {
        m_switch->SelectItem(tab);
    }
}

// Tab 4 of the desktop face is not used.
void VoDiviravEZUduru::ShowDeviceTab()
{
    ShowTab(0);
    m_devicePage->Refresh(*m_client, *m_settings, m_device);
    RememberDeviceId();
}

void VoDiviravEZUduru::ShowDataTab()
{
    ShowTab(1);
    m_dataPage->Refresh();
}

void VoDiviravEZUduru::ShowRemoteTab()
{
    ShowTab(2);
    m_remotePage->Refresh();
}

void VoDiviravEZUduru::ShowRepairTab()
{
    ShowTab(3);
    m_repairPage->Refresh();
}

void VoDiviravEZUduru::ShowAnalysisTab()
{
    ShowTab(5);
    FetchChartDataKeepingLast();
}

void VoDiviravEZUduru::ShowDriveTab()
{
    ShowTab(kDriveTab);
    // The drive tab gets a full refresh here, while the account tick refreshes it through the
    // worker.
    m_drivePage->FullRefresh();
}

void VoDiviravEZUduru::ShowSettingsTab()
{
    ShowTab(7);
    m_settingsPage->Refresh();
}

void VoDiviravEZUduru::FetchChartDataKeepingLast()
{
    // Without an answer the dashboard shows the data stored last.
    if (m_client->CLIENT_REQ_DEVICEINFOLOCAL()) {
        // The device id is stored before the chart request, which asks for that same id.
        RememberDeviceId();
        const std::string reply = m_client->ADAPTERUI_REQ_CHARTDATA(m_client->uuid());
        // An empty reply leaves m_chart as it was; the dashboard is redrawn either way.
        if (!reply.empty()) {
            m_chart.Parse(reply);
        }
    }
    ShowChartData();
}

void VoDiviravEZUduru::OpenAnalysisDialog()
{
    // Only one analysis dialog exists at a time: a click while it is open does nothing.
    if (m_analysis.IsOpen()) {
        return;
    }
    // The chart data is read afresh first, and the prepare callback gives the new 600 by 400
    // dialog that data.
    RefreshChartData();
    const std::string title = m_settings->Text(TextRow::MonitorDashboard);
    m_analysis.RunPrepared(m_hWnd, title.c_str(), DialogGeometry {0, 0, 600, 400}, true,
        [this](KdDataAnalyzeFrame& dialog) { dialog.SetChartData(m_chart); });
}

void VoDiviravEZUduru::OpenDataManageDialog()
{
    // Each panel dialog is built from its skin name with the panel model's geometry; after Run,
    // the F2 soft key is shown normal again.
    m_dataManage.Run(m_hWnd, "DataManageFrame", DialogGeometry::ForPanel(m_settings->Model()), false);
    m_softKeys.ShowNormal(VK_F2);
}

void VoDiviravEZUduru::OpenRepairDialog()
{
    m_repair.Run(m_hWnd, "FixRegFrame", DialogGeometry::ForPanel(m_settings->Model()), false);
    m_softKeys.ShowNormal(VK_F4);
}

void VoDiviravEZUduru::OpenSystemDialog()
{
    // The chart data is read again only when Run returns true.
    if (!m_system.Run(m_hWnd, "SystemSetFrame", DialogGeometry::ForPanel(m_settings->Model()), false)) {
        return;
    }
    // The settings may have switched the data analysis on or off.
    RefreshChartData();
}

void VoDiviravEZUduru::OpenDriveListDialog()
{
    m_driveList.Run(m_hWnd, "FolderListFrame", DialogGeometry::ForPanel(m_settings->Model()), false);
    m_softKeys.ShowNormal(VK_F5);
}

void VoDiviravEZUduru::HideWindow()
{
    ShowWindow(false, false);
}

void VoDiviravEZUduru::OpenDeviceDialog()
{
    m_deviceView.Run(m_hWnd, "DeviceFrame", DialogGeometry::ForPanel(m_settings->Model()), false);
    m_softKeys.ShowNormal(VK_F1);
}

void VoDiviravEZUduru::OpenRemoteDialog()
{
    m_remote.Run(m_hWnd, "RemoteFrame", DialogGeometry::ForPanel(m_settings->Model()), false);
    m_softKeys.ShowNormal(VK_F3);
}

void VoDiviravEZUduru::OpenEditDeviceDialog()
{
    const std::string title = m_settings->Text(TextRow::EditDeviceInfo);
    // The edit dialog uses the model profile's edit geometry, and the device page is refreshed
    // only when Run returns true.
    if (m_editDevice.Run(m_hWnd, title.c_str(), ModelProfile::For(m_settings->Model()).dialogs.edit, true)) {
        m_devicePage->Refresh(*m_client, *m_settings, m_device);
    }
}

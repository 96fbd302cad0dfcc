/*
 * Drives the main window, VoDiviravEZUduru, against a scripted adapter and desktop to check when
 * it reads the cloud drive's folder list. Each test opens the window for a model in English. The
 * adapter answers the drive state and folder list requests with canned replies, which a test can
 * swap mid-run through ListFolders. The window is built on the fixture's receiver and declared
 * after it, so it is destroyed before the receiver.
 */
#include "link/KdZmqReceive.h"
#include "platform/qt/ScriptedDesktop.h"
#include "support/ProgramSkins.h"
#include "support/ScriptedAdapter.h"
#include "support/TestSettings.h"
#include "support/UiDriver.h"
#include "support/WhenOpen.h"
#include "toolkit/WinApi.h"
#include "ui/main/VoDiviravEZUduru.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>

using namespace DuiLib;
using nlohmann::json;

namespace {

// The main window's ways into the cloud drive: F5 on the panels, the drive
// page on the desktop.
class DriveEntriesTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(skins.Found()) << skins.Folder();
        SetDesktop(desktop);
        // Every test starts with the drive reported on, of type Cloud, and with three folders
        // listed.
        adapter.Reply("CLIENT_REQ_PANSTATE",
            {{"ID", "ADAPTER_REP_PANSTATE"}, {"PanState", true}, {"PanType", "Cloud"}});
        ListFolders(3);
    }

    void TearDown() override
    {
        // The window goes before the desktop is cleared, so its teardown still sees the scripted
        // desktop.
        window.reset();
        SetDesktop(nullptr);
    }

    void ListFolders(int count)
    {
        json items = json::array();
        for (int i = 0; i < count; ++i) {
            // Folder i is named F followed by i, with sync state 4. With three folders the last
            // one, cloudname_2, reads F2.
            items.push_back({{"RepoId", std::to_string(i)}, {"RepoName", "F" + std::to_string(i)},
                {"WorkTree", "/srv/" + std::to_string(i)}, {"SyncState", 4}});
        }
        adapter.Reply(
            "CLIENT_REQ_PANCLOUDLOCALLIST", {{"ID", "ADAPTER_REP_PANCLOUDLOCALLIST"}, {"Items", items}});
    }

    UiDriver Open(const std::string& model)
    {
        UseModelAndLanguage(model, "English");
        window = std::make_unique<VoDiviravEZUduru>(receiver);
        EXPECT_NE(
            window->Create(nullptr, VoDiviravEZUduru::kTitle, 0x96C80000, 0x100, 0, 0, 800, 600), nullptr);
        UiDriver::ProcessEvents();
        return UiDriver(window->GetHWND());
    }

    ProgramSkins skins;
    ScriptedAdapter adapter;
    std::shared_ptr<ScriptedDesktop> desktop = std::make_shared<ScriptedDesktop>();
    KdZmqReceive receiver {"tcp://127.0.0.1:*"};
    std::unique_ptr<VoDiviravEZUduru> window;
};

} // namespace

TEST_F(DriveEntriesTest, F5OpensTheFolderListOnce)
{
    UiDriver ui = Open("PX10");
    std::string count;
    // While the list dialog is up, the action sends a second F5 to the main window, reads the
    // third folder's name and closes the dialog with F7. The checks after KeyPress show that the
    // second F5 left no dialog open.
    WhenOpen([&] { return window->DriveListDialog() ? window->DriveListDialog()->GetHWND() : nullptr; },
        [&](HWND dialog) {
            SendMessage(window->GetHWND(), WM_KEYUP, VK_F5, 0);
            count = UiDriver(dialog).Text("cloudname_2");
            UiDriver(dialog).KeyPress(VK_F7);
        });
    ui.KeyPress(VK_F5);
    EXPECT_EQ(count, "F2");
    EXPECT_EQ(window->DriveListDialog(), nullptr);
}

TEST_F(DriveEntriesTest, TheDrivePageRefreshesWhenShownAndOnTimerThreeWhileShown)
{
    UiDriver ui = Open("Normal");
    ASSERT_TRUE(ui.Click("m_devicedisk"));
    EXPECT_EQ(ui.Text("cloudname_2"), "F2");
    EXPECT_TRUE(ui.IsSelected("CKB_Disk"));
    ListFolders(9);
    // ReadsShown counts replies the window has shown; the wait allows up to ten seconds for the
    // two reads the timer sets off.
    const int shown = window->ReadsShown();
    SendMessage(window->GetHWND(), WM_TIMER, VoDiviravEZUduru::kAccountTimer, 0);
    // The administrator's read and the drive's both come back.
    ASSERT_TRUE(UiDriver::ProcessEventsUntil(
        [&] { return window->ReadsShown() >= shown + 2; }, std::chrono::seconds(10)));
    EXPECT_TRUE(ui.IsEnabled("Btn_NPage"));

    ASSERT_TRUE(ui.Click("m_devinfo"));
    ListFolders(1);
    const int before = window->ReadsShown();
    SendMessage(window->GetHWND(), WM_TIMER, VoDiviravEZUduru::kAccountTimer, 0);
    ASSERT_TRUE(UiDriver::ProcessEventsUntil(
        [&] { return window->ReadsShown() > before; }, std::chrono::seconds(10)));
    UiDriver::ProcessEvents();
    // With the drive page hidden, the timer's one-folder reply must not reach it, so the page
    // still holds the nine folders read before.
    EXPECT_EQ(window->DrivePageShown()->Pager().Folders().size(), 9u) << "a page not shown is not read";
}

#include "link/AdapterClient.h"
#include "link/KdZmqReceive.h"
#include "platform/Clock.h"
#include "platform/ManualClock.h"
#include "support/ProgramSkins.h"
#include "support/StandInLaunch.h"
#include "support/TestSettings.h"
#include "support/UiDriver.h"
#include "toolkit/WinApi.h"
#include "ui/framework/DialogSlot.h"
#include "ui/framework/SharedAdapterClient.h"
#include "ui/remote/KdCloudOrayFrame.h"
#include "ui/settings/ClickGuard.h"

#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

using namespace DuiLib;

namespace {

// The stand-in adapter as a real process, pushing its notices to a receiver
// of the test's own; the windows reach the adapter through the fixture's
// client. Named like the other stand-in fixtures, so its tests share their
// lock.
class StandInAdapter : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(skins.Found()) << skins.Folder();
        UseModelAndLanguage("PX10", "English");
        receiver.SetListening(true);
        receiver.Start();
        for (int tries = 0; tries < 50 && receiver.boundEndpoint().empty(); ++tries) {
            QThread::msleep(20);
        }
        ASSERT_FALSE(receiver.boundEndpoint().empty());

        client = LaunchStandIn(adapter,
            {"--listener-endpoint", QString::fromStdString(receiver.boundEndpoint()), "--push-interval",
                "86400000"},
            "remote-stand-in");
        ASSERT_NE(client, nullptr);
        SetSharedAdapterClient(client.get());
        clock->SetTickCount(1000000);
        SetClock(clock);
        KdCloudOrayFrame::PasswordGate().Reset();
    }
    void TearDown() override
    {
        SetSharedAdapterClient(nullptr);
        SetClock(nullptr);
        adapter.terminate();
        adapter.waitForFinished(3000);
    }

    ProgramSkins skins;
    KdZmqReceive receiver {"tcp://127.0.0.1:*"};
    QProcess adapter;
    std::unique_ptr<AdapterClient> client;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

bool ShowsUntil(const UiDriver& ui, const char* name, const std::string& text)
{
    return UiDriver::ProcessEventsUntil([&] { return ui.Text(name) == text; }, std::chrono::seconds(10));
}

} // namespace

TEST_F(StandInAdapter, TheSupportDialogFollowsThePluginsPushedChanges)
{
    const FastCodeResult first = client->ADAPTERUI_REQ_FASTCODE();
    ASSERT_EQ(first.fastcode.size(), 10u);
    KdCloudOrayFrame frame(receiver);
    ASSERT_NE(frame.Create(nullptr, "dialog", kDialogStyle, 0, 0, 0, 800, 523), nullptr);
    UiDriver::ProcessEvents();
    UiDriver ui(frame.GetHWND());
    EXPECT_EQ(ui.Text("Text_ID"), first.fastcode.substr(1));
    EXPECT_EQ(ui.Text("Text_VCode"), first.key);

    // A new password reaches the dialog only as the plug-in's pushed update.
    ui.KeyPress(VK_F1);
    const std::string password = client->ADAPTERUI_REQ_FASTCODE().key;
    EXPECT_EQ(password.size(), 4u);
    EXPECT_TRUE(ShowsUntil(ui, "Text_VCode", password)) << ui.Text("Text_VCode") << " " << password;

    // Ending the support stops the plug-in; a new password starts a new
    // session with a new code.
    ui.KeyPress(VK_F2);
    EXPECT_TRUE(ShowsUntil(ui, "Text_Status", "Offline"));
    clock->Advance(2500);
    ASSERT_TRUE(ui.Click("Btn_ORefresh"));
    const FastCodeResult next = client->ADAPTERUI_REQ_FASTCODE();
    EXPECT_NE(next.fastcode, first.fastcode);
    EXPECT_TRUE(ShowsUntil(ui, "Text_ID", next.fastcode.substr(1)));
    EXPECT_TRUE(ShowsUntil(ui, "Text_VCode", next.key));
}

/*
 * Drives the drive on/off and auto-sync settings dialog through its soft keys against scripted
 * adapter replies. Each test opens the dialog with OpenDialog, then queues the reply to the next
 * request before pressing F1 (enable or disable) or F2 (pause or restart). It then checks the
 * labels, the button texts and states, the dialog's own flags and the requests that were sent.
 */
#include "ui/drive/KdSetKdDriveFrame.h"

#include "DriveFixture.h"
#include "platform/TextEncoding.h"

using namespace DuiLib;

namespace {

class SetDriveTest : public DriveFixture {
protected:
    // Both answers must be queued before Open, because the dialog asks for the drive and sync
    // state while it opens. enabled becomes the PanState field and autoSync the state field of
    // those replies.
    UiDriver OpenDialog(bool enabled, bool autoSync)
    {
        Answer("CLIENT_REQ_PANSTATE", "ADAPTER_REP_PANSTATE", {{"PanState", enabled}, {"PanType", "Cloud"}});
        Answer("CLIENT_REQ_SYNCSTATE", "ADAPTER_REP_SYNCSTATE", {{"state", autoSync}});
        Open(dialog);
        return UiDriver(dialog.GetHWND());
    }

    KdSetKdDriveFrame dialog;
};

} // namespace

TEST_F(SetDriveTest, SwitchesTheDriveOffAndOnAgain)
{
    UiDriver ui = OpenDialog(true, true);
    EXPECT_EQ(ui.Text("Btn_Enable"), "Disable KdDrive");
    EXPECT_EQ(ui.Text("Lab_Cloud"), Utf8ToAnsi("铿朵云KdCloud"));
    EXPECT_EQ(ui.Text("Btn_Pause"), "Pause auto-sync");
    EXPECT_TRUE(ui.IsEnabled("Btn_Pause"));

    // This one queued answer also serves the second F1 press below, so that press succeeds as well
    // and turns the drive back on.
    Answer("CLIENT_REQ_PANENABLE", "ADAPTER_REP_PANENABLE", {{"result", true}});
    ui.KeyPress(VK_F1);
    EXPECT_EQ(Sent("CLIENT_REQ_PANENABLE").back()["Operate"], "close");
    EXPECT_EQ(Sent("CLIENT_REQ_PANENABLE").back()["Type"], "Cloud");
    EXPECT_EQ(ui.Text("Lab_tip"), "KdDrive is disabled !");
    // Throughout these tests 0xFF008AF5 goes with successful results and 0xFFE00001 with failed
    // ones, as the next test checks.
    EXPECT_EQ(TextColour(ui, "Lab_tip"), 0xFF008AF5u);
    EXPECT_EQ(ui.Text("Lab_Cloud"), "");
    EXPECT_EQ(ui.Text("Btn_Enable"), "Enable KdDrive");
    EXPECT_FALSE(ui.IsEnabled("Btn_Pause"));
    EXPECT_FALSE(dialog.DriveEnabled());

    ui.KeyPress(VK_F1);
    EXPECT_EQ(Sent("CLIENT_REQ_PANENABLE").back()["Operate"], "open");
    EXPECT_EQ(ui.Text("Lab_tip"), "KdDrive is enabled !");
    EXPECT_EQ(ui.Text("Btn_Enable"), "Disable KdDrive");
    EXPECT_TRUE(ui.IsEnabled("Btn_Pause"));
}

TEST_F(SetDriveTest, AFailedSwitchOrPauseChangesNothing)
{
    UiDriver ui = OpenDialog(true, true);
    Answer("CLIENT_REQ_PANENABLE", "ADAPTER_REP_PANENABLE", {{"result", false}});
    Answer("CLIENT_REQ_PAUSE_RESTARTSYNC", "ADAPTER_REP_PAUSE_RESTARTSYNC", {{"result", 1}});
    // F1 and F2 share one failure check. A false enable result and a non-zero pause result give
    // the same tip, and they leave the dialog's flags and button texts as they were.
    for (UINT key : {VK_F1, VK_F2}) {
        ui.KeyPress(key);
        EXPECT_EQ(ui.Text("Lab_tip"), "Operation fails !");
        EXPECT_EQ(TextColour(ui, "Lab_tip"), 0xFFE00001u);
    }
    EXPECT_TRUE(dialog.DriveEnabled());
    EXPECT_TRUE(dialog.AutoSyncRunning());
    EXPECT_EQ(ui.Text("Btn_Pause"), "Pause auto-sync");
    EXPECT_EQ(ui.Text("Btn_Enable"), "Disable KdDrive");
}

TEST_F(SetDriveTest, PausesAndRestartsAutoSync)
{
    UiDriver ui = OpenDialog(true, false);
    EXPECT_EQ(ui.Text("Btn_Pause"), "Restart auto-sync");
    // The pause reply carries an integer result where 0 is success, unlike the boolean result of
    // the enable reply.
    Answer("CLIENT_REQ_PAUSE_RESTARTSYNC", "ADAPTER_REP_PAUSE_RESTARTSYNC", {{"result", 0}});
    ui.KeyPress(VK_F2);
    EXPECT_EQ(Sent("CLIENT_REQ_PAUSE_RESTARTSYNC").back()["sync"], true);
    EXPECT_EQ(ui.Text("Btn_Pause"), "Pause auto-sync");
    EXPECT_EQ(ui.Text("Lab_tip"), "Setting successfully !");
    ui.KeyPress(VK_F2);
    EXPECT_EQ(Sent("CLIENT_REQ_PAUSE_RESTARTSYNC").back()["sync"], false);
    EXPECT_EQ(ui.Text("Btn_Pause"), "Restart auto-sync");
    EXPECT_FALSE(dialog.AutoSyncRunning());
}

TEST_F(SetDriveTest, ADisabledDriveCannotPause)
{
    UiDriver ui = OpenDialog(false, true);
    EXPECT_EQ(ui.Text("Btn_Enable"), "Enable KdDrive");
    EXPECT_EQ(ui.Text("Lab_Cloud"), "");
    EXPECT_FALSE(ui.IsEnabled("Btn_Pause"));
    // With the drive off the pause button is disabled, so F2 sends no request at all.
    ui.KeyPress(VK_F2);
    EXPECT_TRUE(Sent("CLIENT_REQ_PAUSE_RESTARTSYNC").empty());
}

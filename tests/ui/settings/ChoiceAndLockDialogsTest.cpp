/*
 * Drives three panel dialogs through keys and buttons against the scripted adapter: the language
 * choice, the data-analysis switch and the version lock. F1 and F2 select an option, and F5 or
 * Btn_sys_OK applies it. The language and analysis dialogs report the adapter's answer in
 * Label_Sys_tip, using SettingResult's success or failure colour. The lock dialog works on a
 * marker file under a drive C that LockDialogTest maps to a temporary folder. F7 and
 * Btn_sys_Cancle close a dialog.
 */
#include "DialogFixture.h"
#include "platform/DriveMap.h"
#include "ui/settings/KdCloudSetAnalyseFrame.h"
#include "ui/settings/KdCloudSetLockFrame.h"
#include "ui/settings/KdCloudSysLangFrame.h"
#include "ui/settings/SettingResult.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace DuiLib;

namespace {

constexpr DWORD kSuccess = SettingResult::kSuccessColour;
constexpr DWORD kFailure = SettingResult::kFailureColour;

// The version lock on a drive C of its own.
class LockDialogTest : public DialogFixture {
protected:
    // The marker folder is created up front so that locking can succeed. TearDown removes the
    // drive mapping so later tests do not write into the deleted temporary folder.
    void SetUp() override
    {
        DialogFixture::SetUp();
        ASSERT_TRUE(m_drive.isValid());
        SetDriveRoot('C', m_drive.path().toStdString());
        ASSERT_TRUE(QDir(m_drive.path()).mkpath("ProgramData/KdCloudAdapter"));
    }
    void TearDown() override
    {
        SetDriveRoot('C', "");
        DialogFixture::TearDown();
    }

    // The locked state is nothing but this file existing, which is what the tests check.
    QString LockPath() const { return m_drive.path() + "/ProgramData/KdCloudAdapter/DaDovizud.lock"; }

    QTemporaryDir m_drive;
};

} // namespace

// The fixture's PX10 and English settings preselect English, and F1 switches to Chinese. F5 sends
// the chosen language with the model as cncversion. A "success" result shows the success text in
// the success colour, and the dialog remains open.
TEST_F(DialogFixture, LanguageF1ThenF5StoresChineseAndAnswersInEnglish)
{
    Answer("CLIENT_REQ_CHANGEVERSIONLANGUAGE", "ADAPTER_REP_CHANGEVERSIONLANGUAGE", {{"result", "success"}});
    KdCloudSysLangFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    EXPECT_TRUE(ui.IsSelected("Opt_sys_En"));
    EXPECT_FALSE(ui.IsSelected("Opt_sys_Ch"));
    ui.KeyPress(VK_F1);
    EXPECT_TRUE(ui.IsSelected("Opt_sys_Ch"));
    EXPECT_FALSE(ui.IsSelected("Opt_sys_En"));
    ui.KeyPress(VK_F5);
    const auto sent = Sent("CLIENT_REQ_CHANGEVERSIONLANGUAGE");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["language"], "Chinese");
    EXPECT_EQ(sent[0]["cncversion"], "PX10");
    EXPECT_EQ(ui.Text("Label_Sys_tip"), "Set successfully ! It takes effect after restarting DaDovizud.");
    EXPECT_EQ(TextColour(ui, "Label_Sys_tip"), kSuccess);
    EXPECT_TRUE(IsWindow(frame.GetHWND())) << "the dialog stays open";
}

TEST_F(DialogFixture, LanguageUnchangedIsSentAgainAndFailuresShowRed)
{
    // Applying the language that is already set still sends a request; nothing is compared with
    // the current choice.
    UseModelAndLanguage("PX20", "Chinese");
    Answer("CLIENT_REQ_CHANGEVERSIONLANGUAGE", "ADAPTER_REP_CHANGEVERSIONLANGUAGE", {{"result", "success"}});
    KdCloudSysLangFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    EXPECT_TRUE(ui.IsSelected("Opt_sys_Ch"));
    ASSERT_TRUE(ui.Click("Btn_sys_OK"));
    ASSERT_EQ(Sent("CLIENT_REQ_CHANGEVERSIONLANGUAGE").size(), 1u);
    EXPECT_EQ(Sent("CLIENT_REQ_CHANGEVERSIONLANGUAGE")[0]["language"], "Chinese");
    EXPECT_EQ(TextColour(ui, "Label_Sys_tip"), kSuccess);

    // Both "failed" and an empty result show the failure colour; each round selects English with
    // F2 and sends again.
    for (const char* reply : {"failed", ""}) {
        Answer("CLIENT_REQ_CHANGEVERSIONLANGUAGE", "ADAPTER_REP_CHANGEVERSIONLANGUAGE", {{"result", reply}});
        ui.KeyPress(VK_F2);
        ui.KeyPress(VK_F5);
        EXPECT_EQ(Sent("CLIENT_REQ_CHANGEVERSIONLANGUAGE").back()["language"], "English");
        EXPECT_EQ(TextColour(ui, "Label_Sys_tip"), kFailure) << reply;
    }
    // With the adapter stopped, applying shows the failure colour.
    adapter.SetAdapterRunning(false);
    ui.KeyPress(VK_F5);
    EXPECT_EQ(TextColour(ui, "Label_Sys_tip"), kFailure);
}

// The dialog reads the current state on opening and selects it. F5 sends a set only when the
// selection differs, with Operate being the new state. When nothing differs, nothing is sent and
// the tip stays empty.
TEST_F(DialogFixture, AnalysisSwitchesOnlyWhenTheChoiceDiffers)
{
    struct Case {
        bool current;
        UINT key; // F1 selects on, F2 off
        bool sent;
        const char* shown;
    };
    const Case cases[] = {
        {false, VK_F1, true, "Open data analysis success !"},
        {true, VK_F2, true, "Close data analysis success !"},
        {true, VK_F1, false, ""},
        {false, VK_F2, false, ""},
    };
    for (const Case& c : cases) {
        // Requests are cleared each round so Sent sees only this round's dialog.
        adapter.ClearRequests();
        Answer("CLIENT_REQ_GETDATAANALYZEONOFF", "ADAPTER_REP_GETDATAANALYZEONOFF", {{"result", c.current}});
        Answer("CLIENT_REQ_SETDATAANALYZEONOFF", "ADAPTER_REP_SETDATAANALYZEONOFF", {{"result", true}});
        KdCloudSetAnalyseFrame frame;
        Open(frame);
        UiDriver ui(frame.GetHWND());
        EXPECT_EQ(ui.IsSelected("Opt_sys_open"), c.current);
        EXPECT_EQ(ui.IsSelected("Opt_sys_close"), !c.current);
        ui.KeyPress(c.key);
        ui.KeyPress(VK_F5);
        const auto sets = Sent("CLIENT_REQ_SETDATAANALYZEONOFF");
        ASSERT_EQ(sets.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(sets[0]["Operate"], !c.current);
        }
        EXPECT_EQ(ui.Text("Label_Sys_tip"), c.shown);
    }
}

TEST_F(DialogFixture, AnalysisFailures)
{
    Answer("CLIENT_REQ_GETDATAANALYZEONOFF", "ADAPTER_REP_GETDATAANALYZEONOFF", {{"result", true}});
    Answer("CLIENT_REQ_SETDATAANALYZEONOFF", "ADAPTER_REP_SETDATAANALYZEONOFF", {{"result", false}});
    KdCloudSetAnalyseFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    // The current state is on, so Btn_sys_Down selects off, and the false result shows the
    // close-failed text in red.
    ASSERT_TRUE(ui.Click("Btn_sys_Down"));
    ASSERT_TRUE(ui.Click("Btn_sys_OK"));
    EXPECT_EQ(ui.Text("Label_Sys_tip"), "Close data analysis failed !");
    EXPECT_EQ(TextColour(ui, "Label_Sys_tip"), kFailure);

    // Without a current state nothing is sent nor shown.
    ui.Find("Label_Sys_tip")->SetText("");
    // The tip is cleared by hand so the check below sees any new text. With the read reply
    // forgotten, F5 makes the dialog send no set and show nothing, as the checks show.
    adapter.Forget("CLIENT_REQ_GETDATAANALYZEONOFF");
    adapter.ClearRequests();
    ui.KeyPress(VK_F5);
    EXPECT_TRUE(Sent("CLIENT_REQ_SETDATAANALYZEONOFF").empty());
    EXPECT_EQ(ui.Text("Label_Sys_tip"), "");

    // A dialog opened with the adapter stopped sends no set on F5.
    adapter.SetAdapterRunning(false);
    KdCloudSetAnalyseFrame stopped;
    Open(stopped);
    UiDriver(stopped.GetHWND()).KeyPress(VK_F5);
    EXPECT_TRUE(Sent("CLIENT_REQ_SETDATAANALYZEONOFF").empty());
}

TEST_F(LockDialogTest, LockTwiceThenUnlockTwice)
{
    KdCloudSetLockFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    EXPECT_EQ(ui.Text("Label_lock_tip"), "The version of DaDovizud is unlocked !");
    EXPECT_EQ(TextColour(ui, "Label_lock_tip"), kSuccess);

    struct Step {
        UINT key;
        const char* shown;
        DWORD colour;
        bool locked;
    };
    const Step steps[] = {
        {VK_F1, "The version of DaDovizud is locked !", kSuccess, true},
        {VK_F1, "The version of DaDovizud is locked !", kSuccess, true},
        {VK_F2, "The version of DaDovizud is unlocked !", kSuccess, false},
        {VK_F2, "Dadovizud version unlock failed !", kFailure, false},
    };
    for (const Step& step : steps) {
        ui.KeyPress(step.key);
        EXPECT_EQ(ui.Text("Label_lock_tip"), step.shown);
        EXPECT_EQ(TextColour(ui, "Label_lock_tip"), step.colour);
        EXPECT_EQ(QFile::exists(LockPath()), step.locked);
    }
}

TEST_F(LockDialogTest, OpeningShowsAnExistingLockAndClicksWork)
{
    // The marker exists before the dialog opens, so the state is read at opening; the clicks then
    // work like F2 and F1.
    QFile marker(LockPath());
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    KdCloudSetLockFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    EXPECT_EQ(ui.Text("Label_lock_tip"), "The version of DaDovizud is locked !");
    ASSERT_TRUE(ui.Click("Btn_sys_unlock"));
    EXPECT_FALSE(QFile::exists(LockPath()));
    ASSERT_TRUE(ui.Click("Btn_sys_lock"));
    EXPECT_TRUE(QFile::exists(LockPath()));
}

TEST_F(LockDialogTest, LockInAFolderThatCannotHoldItFails)
{
    // A file where the folder should be: no one, not even root, can create
    // the marker inside it.
    const QString folder = m_drive.path() + "/ProgramData/KdCloudAdapter";
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    KdCloudSetLockFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    // With a plain file in the folder's place, both locking and unlocking fail.
    ui.KeyPress(VK_F1);
    EXPECT_EQ(ui.Text("Label_lock_tip"), "DaDovizud version locking failed !");
    EXPECT_EQ(TextColour(ui, "Label_lock_tip"), kFailure);
    ui.KeyPress(VK_F2);
    EXPECT_EQ(ui.Text("Label_lock_tip"), "Dadovizud version unlock failed !");
}

TEST_F(DialogFixture, ChoiceAndLockDialogsCloseWithTheBackKey)
{
    KdCloudSysLangFrame language;
    Open(language);
    // F7 destroys the language window, and the lock window closes through its cancel button.
    UiDriver(language.GetHWND()).KeyPress(VK_F7);
    EXPECT_FALSE(IsWindow(language.GetHWND()));

    KdCloudSetLockFrame lock;
    Open(lock);
    ASSERT_TRUE(UiDriver(lock.GetHWND()).Click("Btn_sys_Cancle"));
    EXPECT_FALSE(IsWindow(lock.GetHWND()));
}

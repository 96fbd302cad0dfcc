/*
 * Tests the settings page inside PageHost: each test opens it, drives its controls through
 * UiDriver, and checks three things. These are the adapter requests sent, the message boxes the
 * desktop captured, and the state the controls show. The fixture maps drive C to a temporary
 * directory, so the version lock's marker is a real file the test can create, delete or block.
 * Both saves and the lock box go through the shared ClickGuard gate on the test clock, so
 * PressLater waits it out before each gated click. Every set and restart is scripted to succeed. A
 * test makes one fail by forgetting its answer, scripting a failing reply, or stopping the
 * adapter.
 */
#include "ui/settings/SettingsPage.h"

#include "PageFixture.h"
#include "platform/DriveMap.h"
#include "platform/TextEncoding.h"
#include "toolkit/CEditUI.h"
#include "ui/framework/UiSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace DuiLib;
using nlohmann::json;

namespace {

// The expected English box texts must match the page's strings exactly, including the trailing
// spaces some of them carry.
constexpr char kLocked[] = "The version of DaDovizud is locked !";
constexpr char kLockFailed[] = "DaDovizud version locking failed !";
constexpr char kUnlocked[] = "The version of DaDovizud is unlocked !";
constexpr char kUnlockFailed[] = "Dadovizud version unlock failed !";
constexpr char kAddressSet[] = "Setting successfully !";
constexpr char kAddressFailed[] = "Setting failed, please check if KdCloudAdapter is started !";
constexpr char kAddressInvalid[] = "Invalid IP or domain name !";
constexpr char kPeriodSet[] = "Setting data sample period successfully! ";
constexpr char kPeriodFailed[]
    = "Setting data sample period failed, please check running status of KdCloudAdapter!";
constexpr char kPeriodTooSmall[] = "Data sampling period cannot be less than 20 ms! ";
constexpr char kPeriodTooLarge[] = "Data sampling period cannot be more than 1 hour!";

// The settings page with an adapter that accepts every change, and the
// version lock on a drive C of its own.
class SettingsPageTest : public PageFixture {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        // The temporary directory serves as drive C. SetDriveRoot sends every path on C into it,
        // so the lock file lands there.
        ASSERT_TRUE(m_drive.isValid());
        SetDriveRoot('C', m_drive.path().toStdString());
        // The lock folder exists beforehand so that locking can create its marker.
        // LockInAFolderThatCannotHoldItFails replaces the folder with a file.
        ASSERT_TRUE(QDir(m_drive.path()).mkpath("ProgramData/KdCloudAdapter"));
        // The address is configured as a full URL. Refresh is expected to show only its host,
        // 10.0.0.7.
        Answer("CLIENT_REQ_GETIP", "ADAPTER_REP_GETIP", {{"Content", "http://10.0.0.7/kdcloud/api"}});
        Answer("CLIENT_REQ_GETINTERVAL", "ADAPTER_REP_GETINTERVAL", {{"Content", 500}});
        Analysis(false);
        Answer("CLIENT_REQ_SETDATAANALYZEONOFF", "ADAPTER_REP_SETDATAANALYZEONOFF", {{"result", true}});
        Answer("CLIENT_REQ_SETIP", "ADAPTER_REP_SETIP", {{"result", true}});
        Answer("CLIENT_REQ_SETINTERVAL", "ADAPTER_REP_SETINTERVAL", {{"result", true}});
        Answer("CLIENT_REQ_RESTARTADAPTER", "ADAPTER_REP_RESTARTADAPTER", {{"result", true}});
        // The language reply carries a string result rather than a boolean. The language test
        // swaps in "failed".
        Answer(
            "CLIENT_REQ_CHANGEVERSIONLANGUAGE", "ADAPTER_REP_CHANGEVERSIONLANGUAGE", {{"result", "success"}});
    }

    void TearDown() override
    {
        // The drive mapping is cleared before the base teardown. Otherwise C would keep pointing
        // at a directory that goes away with the fixture.
        SetDriveRoot('C', "");
        PageFixture::TearDown();
    }

    // Scripts the analysis state the page reads back. Requests already recorded are not affected.
    void Analysis(bool on)
    {
        Answer("CLIENT_REQ_GETDATAANALYZEONOFF", "ADAPTER_REP_GETDATAANALYZEONOFF", {{"result", on}});
    }

    // The page as the main window shows it: started, then selected.
    void OpenPage(PageHost<SettingsPage>& host)
    {
        Open(host);
        // Open only runs InitWindow. Refresh fills the address, period and analysis the way
        // selecting the page would.
        host.page().Refresh();
    }

    // Puts `text` into an edit of the page as it stands before a save.
    static void Enter(UiDriver& ui, const std::string& name, const std::string& text)
    {
        ui.Find(name)->SetText(text);
    }

    // Presses a gated control after the gate has surely reopened.
    void PressLater(UiDriver& ui, const std::string& name)
    {
        // 2500 ms on the test clock is past the gate's hold. SavesAndLockShareTheGate shows that
        // 1.5 s is not enough.
        clock->Advance(2500);
        ASSERT_TRUE(ui.Click(name)) << name;
    }

    QString LockPath() const { return m_drive.path() + "/ProgramData/KdCloudAdapter/DaDovizud.lock"; }

    void CreateLockFileOutside() const
    {
        // Creates an empty marker directly, as another program would, without going through the
        // page.
        QFile marker(LockPath());
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    }

    QTemporaryDir m_drive;
};

} // namespace

TEST_F(SettingsPageTest, StartShowsLockAndLanguageWithoutActing)
{
    struct Case {
        bool locked;
        const char* language;
        int item;
    };
    // With no marker and English, the box is unchecked and item 1 is selected. With a marker and
    // Chinese, the box is checked and item 0 is selected.
    for (const Case& c : {Case {false, "English", 1}, Case {true, "Chinese", 0}}) {
        UseModelAndLanguage("Normal", c.language);
        if (c.locked) {
            CreateLockFileOutside();
        }
        // Earlier requests are cleared, so the check below sees only those made while opening.
        adapter.ClearRequests();
        PageHost<SettingsPage> host("systemset", Gate());
        Open(host);
        UiDriver ui(host.GetHWND());
        EXPECT_EQ(ui.IsSelected("CKB_Lock"), c.locked) << c.language;
        EXPECT_EQ(ui.CurSel("Cob_Language"), c.item) << c.language;
        EXPECT_TRUE(adapter.Requests().empty()) << "showing the language must not change it";
        EXPECT_TRUE(host.received.empty());
    }
}

TEST_F(SettingsPageTest, RefreshFillsAddressPeriodAndAnalysis)
{
    struct Case {
        const char* configured;
        const char* shown;
        int period;
        const char* periodShown;
        bool analysis;
    };
    // A URL shows only its host, and a plain address shows as is. An empty address with period -1
    // leaves both edits empty, so -1 is never displayed.
    const Case cases[] = {
        {"http://10.0.0.7/kdcloud/api", "10.0.0.7", 500, "500", true},
        {"10.0.0.7", "10.0.0.7", 20, "20", false},
        {"", "", -1, "", true},
    };
    PageHost<SettingsPage> host("systemset", Gate());
    Open(host);
    UiDriver ui(host.GetHWND());
    for (const Case& c : cases) {
        Answer("CLIENT_REQ_GETIP", "ADAPTER_REP_GETIP", {{"Content", c.configured}});
        Answer("CLIENT_REQ_GETINTERVAL", "ADAPTER_REP_GETINTERVAL", {{"Content", c.period}});
        Analysis(c.analysis);
        adapter.ClearRequests();
        host.page().Refresh();
        EXPECT_EQ(ui.Text("Edit_IP"), c.shown) << c.configured;
        EXPECT_EQ(ui.Text("Edit_time"), c.periodShown) << c.period;
        EXPECT_EQ(ui.IsSelected("Opt_open"), c.analysis);
        EXPECT_EQ(ui.IsSelected("Opt_close"), !c.analysis);
        // Each Refresh makes exactly these three reads, in this order.
        EXPECT_EQ(adapter.RequestIds(),
            (std::vector<std::string> {
                "CLIENT_REQ_GETIP", "CLIENT_REQ_GETINTERVAL", "CLIENT_REQ_GETDATAANALYZEONOFF"}))
            << "filling the page must not set anything";
    }
    EXPECT_TRUE(desktop->MessageBoxes().empty());

    // With the adapter stopped the reads get no answer. The edits are cleared, but the options
    // keep the last case's state (on).
    adapter.SetAdapterRunning(false);
    host.page().Refresh();
    EXPECT_EQ(ui.Text("Edit_IP"), "");
    EXPECT_EQ(ui.Text("Edit_time"), "");
    EXPECT_TRUE(ui.IsSelected("Opt_open")) << "no answer: the switch shows what it showed";
}

TEST_F(SettingsPageTest, PeriodIsCheckedSetAndTheAdapterRestarted)
{
    struct Case {
        const char* entry;
        const char* shown;
        bool sent;
    };
    // The bounds are 20 and 3600000, both inclusive. The seven-character "0000020" is accepted as
    // 20. The eight-character "00000020" is refused as too large despite its value. The empty
    // entry has its own text.
    const Case cases[] = {
        {"", "Setting failed, data sampling period cannot be empty !", false},
        {"0", kPeriodTooSmall, false},
        {"19", kPeriodTooSmall, false},
        {"20", kPeriodSet, true},
        {"3600000", kPeriodSet, true},
        {"3600001", kPeriodTooLarge, false},
        {"9999999", kPeriodTooLarge, false},
        {"00000020", kPeriodTooLarge, false},
        {"0000020", kPeriodSet, true},
    };
    PageHost<SettingsPage> host("systemset", Gate());
    OpenPage(host);
    UiDriver ui(host.GetHWND());
    for (const Case& c : cases) {
        adapter.ClearRequests();
        Enter(ui, "Edit_time", c.entry);
        PressLater(ui, "Btn_TOK");
        // Every press, whether accepted or refused, shows a box captioned Tips in the configured
        // English.
        ASSERT_FALSE(desktop->MessageBoxes().empty());
        EXPECT_EQ(LastBox().text, c.shown) << c.entry;
        EXPECT_EQ(LastBox().caption, "Tips");
        EXPECT_EQ(LastBox().languageId, IDesktop::kLanguageEnglish);
        const auto sets = Sent("CLIENT_REQ_SETINTERVAL");
        ASSERT_EQ(sets.size(), c.sent ? 1u : 0u) << c.entry;
        if (c.sent) {
            // The period is sent as a number, so "0000020" arrives as 20.
            EXPECT_EQ(sets[0]["Content"], std::stoi(c.entry));
        }
        // A restart follows each accepted set. Nothing at all is sent when validation refuses the
        // entry.
        EXPECT_EQ(Sent("CLIENT_REQ_RESTARTADAPTER").size(), c.sent ? 1u : 0u) << c.entry;
        EXPECT_EQ(ui.Text("Edit_time"), c.entry) << "the entry stays";
    }
}

TEST_F(SettingsPageTest, PeriodFailuresAndStoppedAdapter)
{
    PageHost<SettingsPage> host("systemset", Gate());
    OpenPage(host);
    UiDriver ui(host.GetHWND());
    // Each pass first restores both answers, then drops one. Whether the set or the restart goes
    // unanswered, the same failure text shows.
    for (const char* failing : {"CLIENT_REQ_SETINTERVAL", "CLIENT_REQ_RESTARTADAPTER"}) {
        Answer("CLIENT_REQ_SETINTERVAL", "ADAPTER_REP_SETINTERVAL", {{"result", true}});
        Answer("CLIENT_REQ_RESTARTADAPTER", "ADAPTER_REP_RESTARTADAPTER", {{"result", true}});
        adapter.Forget(failing);
        PressLater(ui, "Btn_TOK");
        EXPECT_EQ(LastBox().text, kPeriodFailed) << failing;
    }
    adapter.SetAdapterRunning(false);
    adapter.ClearRequests();
    // With the adapter stopped, no request is recorded, yet the same failure text appears.
    PressLater(ui, "Btn_TOK");
    EXPECT_EQ(LastBox().text, kPeriodFailed);
    EXPECT_TRUE(adapter.Requests().empty());
}

TEST_F(SettingsPageTest, PeriodFieldKeepsOnlyDigitsWithTheCaretAtTheEnd)
{
    PageHost<SettingsPage> host("systemset", Gate());
    OpenPage(host);
    UiDriver ui(host.GetHWND());
    // The page filters whatever reaches the field, also where a skin lets
    // any character in.
    auto* field = dynamic_cast<CEditUI*>(ui.Find("Edit_time"));
    ASSERT_NE(field, nullptr);
    // Number-only mode is switched off, so only the page's own filter can drop the letters.
    field->SetNumberOnly(false);
    field->SetText("");
    ASSERT_TRUE(ui.Click("Edit_time"));
    ASSERT_TRUE(ui.TypeKeys("12a3"));
    EXPECT_EQ(ui.Text("Edit_time"), "123");

    // A letter typed at the start is dropped and the caret goes to the end.
    ui.KeyPress(VK_HOME);
    // After Home, the typed "x" is dropped. The "4" then lands at the end, giving 1234 rather than
    // 4123.
    ASSERT_TRUE(ui.TypeKeys("x"));
    ASSERT_TRUE(ui.TypeKeys("4"));
    EXPECT_EQ(ui.Text("Edit_time"), "1234");

    field->SetText("");
    // A paste is filtered too: spaces and letters go, so "4 0x0" becomes 400.
    ASSERT_TRUE(ui.Paste("4 0x0"));
    EXPECT_EQ(ui.Text("Edit_time"), "400");

    // Pasting more digits than the field holds keeps its first seven, which
    // the save then refuses as more than an hour.
    field->SetText("");
    // Nine digits are cut to the field's seven, giving 9876543.
    ASSERT_TRUE(ui.Paste("987654321"));
    EXPECT_EQ(ui.Text("Edit_time"), "9876543");
    // The three requests are the reads from OpenPage's Refresh.
    EXPECT_EQ(adapter.RequestIds().size(), 3u) << "editing sends nothing";
    PressLater(ui, "Btn_TOK");
    EXPECT_EQ(LastBox().text, kPeriodTooLarge);
}

TEST_F(SettingsPageTest, AddressIsCheckedSentAndTheAdapterRestarted)
{
    struct Case {
        const char* entry;
        const char* shown;
        bool sent;
    };
    // An empty address is accepted and sent empty. Three dotted parts, a space or "!", and a URL
    // with a scheme are all refused before sending, even though Refresh accepts a URL coming from
    // the adapter.
    const Case cases[] = {
        {"10.0.0.8", kAddressSet, true},
        {"cloud.example.com", kAddressSet, true},
        {"", kAddressSet, true},
        {"10.0.8", kAddressInvalid, false},
        {"bad host!", kAddressInvalid, false},
        {"http://10.0.0.8/", kAddressInvalid, false},
    };
    PageHost<SettingsPage> host("systemset", Gate());
    OpenPage(host);
    UiDriver ui(host.GetHWND());
    for (const Case& c : cases) {
        adapter.ClearRequests();
        Enter(ui, "Edit_IP", c.entry);
        PressLater(ui, "Btn_OK");
        ASSERT_FALSE(desktop->MessageBoxes().empty());
        EXPECT_EQ(LastBox().text, c.shown) << c.entry;
        EXPECT_EQ(LastBox().caption, "Tips");
        const auto sets = Sent("CLIENT_REQ_SETIP");
        ASSERT_EQ(sets.size(), c.sent ? 1u : 0u) << c.entry;
        if (c.sent) {
            EXPECT_EQ(sets[0]["Content"], c.entry);
            // After a set, the restart is the last request made.
            EXPECT_EQ(adapter.RequestIds().back(), "CLIENT_REQ_RESTARTADAPTER") << c.entry;
        }
        EXPECT_EQ(ui.Text("Edit_IP"), c.entry);
    }
}

TEST_F(SettingsPageTest, AddressFailures)
{
    PageHost<SettingsPage> host("systemset", Gate());
    OpenPage(host);
    UiDriver ui(host.GetHWND());
    // Same pattern as the period failures: either unanswered request gives the address failure
    // text.
    for (const char* failing : {"CLIENT_REQ_SETIP", "CLIENT_REQ_RESTARTADAPTER"}) {
        Answer("CLIENT_REQ_SETIP", "ADAPTER_REP_SETIP", {{"result", true}});
        Answer("CLIENT_REQ_RESTARTADAPTER", "ADAPTER_REP_RESTARTADAPTER", {{"result", true}});
        adapter.Forget(failing);
        PressLater(ui, "Btn_OK");
        EXPECT_EQ(LastBox().text, kAddressFailed) << failing;
    }
    adapter.SetAdapterRunning(false);
    Enter(ui, "Edit_IP", "10.0.0.9");
    PressLater(ui, "Btn_OK");
    EXPECT_EQ(LastBox().text, kAddressFailed);
    // A failed save leaves the typed address in the edit.
    EXPECT_EQ(ui.Text("Edit_IP"), "10.0.0.9");
}

TEST_F(SettingsPageTest, SavesAndLockShareTheGate)
{
    PageHost<SettingsPage> host("systemset", Gate());
    OpenPage(host);
    UiDriver ui(host.GetHWND());
    // The first click passes the unused gate. The period save 1.5 s later and the lock press 3 s
    // after the first click are both refused.
    ASSERT_TRUE(ui.Click("Btn_OK"));
    clock->Advance(1500);
    ASSERT_TRUE(ui.Click("Btn_TOK"));
    clock->Advance(1500);
    ASSERT_TRUE(ui.Click("CKB_Lock"));
    EXPECT_EQ(Sent("CLIENT_REQ_SETIP").size(), 1u);
    EXPECT_TRUE(Sent("CLIENT_REQ_SETINTERVAL").empty()) << "1.5 s after the address";
    EXPECT_FALSE(ui.IsSelected("CKB_Lock")) << "a refused press leaves the box as it was";
    EXPECT_FALSE(QFile::exists(LockPath()));
    // Only the address save showed a box. Refused presses show nothing and change nothing.
    EXPECT_EQ(desktop->MessageBoxes().size(), 1u);

    // 2.5 s after the last refused press, the gate lets the period save through.
    clock->Advance(2500);
    ASSERT_TRUE(ui.Click("Btn_TOK"));
    EXPECT_EQ(Sent("CLIENT_REQ_SETINTERVAL").size(), 1u) << "2.5 s after the refused press";
}

TEST_F(SettingsPageTest, AnalysisSwitchesAndShowsWhatHappened)
{
    PageHost<SettingsPage> host("systemset", Gate());
    OpenPage(host);
    UiDriver ui(host.GetHWND());
    // SetUp scripted analysis as off, so the close option starts selected.
    ASSERT_TRUE(ui.IsSelected("Opt_close"));

    ASSERT_TRUE(ui.Click("Opt_open"));
    // Operate carries the wanted state as a boolean.
    ASSERT_EQ(Sent("CLIENT_REQ_SETDATAANALYZEONOFF").size(), 1u);
    EXPECT_EQ(Sent("CLIENT_REQ_SETDATAANALYZEONOFF")[0]["Operate"], true);
    EXPECT_EQ(LastBox().text, "Open data analysis success !");
    EXPECT_TRUE(ui.IsSelected("Opt_open"));

    // Clicking the chosen option again does nothing.
    Analysis(true);
    ASSERT_TRUE(ui.Click("Opt_open"));
    EXPECT_EQ(Sent("CLIENT_REQ_SETDATAANALYZEONOFF").size(), 1u);

    // A false result makes closing fail. The options then return to open, matching the adapter.
    Answer("CLIENT_REQ_SETDATAANALYZEONOFF", "ADAPTER_REP_SETDATAANALYZEONOFF", {{"result", false}});
    ASSERT_TRUE(ui.Click("Opt_close"));
    EXPECT_EQ(Sent("CLIENT_REQ_SETDATAANALYZEONOFF")[1]["Operate"], false);
    EXPECT_EQ(LastBox().text, "Close data analysis failed !");
    EXPECT_TRUE(ui.IsSelected("Opt_open")) << "the switch failed: analysis is still on";
    EXPECT_FALSE(ui.IsSelected("Opt_close"));
    EXPECT_EQ(desktop->MessageBoxes().size(), 2u);

    // Without an answer about the current state nothing is sent nor shown.
    adapter.SetAdapterRunning(false);
    // The state read gets no answer, so the click stops before any set request or box.
    ASSERT_TRUE(ui.Click("Opt_close"));
    EXPECT_EQ(Sent("CLIENT_REQ_SETDATAANALYZEONOFF").size(), 2u);
    EXPECT_EQ(desktop->MessageBoxes().size(), 2u);
    EXPECT_TRUE(ui.IsSelected("Opt_open"));
}

TEST_F(SettingsPageTest, LockTwiceAndUnlockTwice)
{
    PageHost<SettingsPage> host("systemset", Gate());
    OpenPage(host);
    UiDriver ui(host.GetHWND());
    ASSERT_FALSE(ui.IsSelected("CKB_Lock"));

    struct Step {
        const char* outside; // what happens to the file before the click
        const char* shown;
        bool locked;
    };
    // After each press the box follows the file. Locking when a marker already exists still
    // succeeds; unlocking after the marker was removed fails and leaves the box unchecked.
    const Step steps[] = {
        {"", kLocked, true},
        {"", kUnlocked, false},
        // Locked meanwhile by another program: locking again succeeds.
        {"create", kLocked, true},
        // Unlocked meanwhile: unlocking again fails and the box shows the truth.
        {"delete", kUnlockFailed, false},
    };
    for (const Step& step : steps) {
        // "outside" names what the test does to the marker before the press; an empty value means
        // nothing is done.
        if (std::string(step.outside) == "create") {
            CreateLockFileOutside();
        } else if (std::string(step.outside) == "delete") {
            ASSERT_TRUE(QFile::remove(LockPath()));
        }
        // Each step is a gated press, so PressLater waits out the gate from the step before.
        PressLater(ui, "CKB_Lock");
        EXPECT_EQ(LastBox().text, step.shown) << step.shown;
        EXPECT_EQ(LastBox().caption, "Tips");
        EXPECT_EQ(QFile::exists(LockPath()), step.locked) << step.shown;
        EXPECT_EQ(ui.IsSelected("CKB_Lock"), step.locked) << step.shown;
    }
}

TEST_F(SettingsPageTest, LockInAFolderThatCannotHoldItFails)
{
    // A file where the folder should be: no one, not even root, can create
    // the marker inside it.
    const QString folder = m_drive.path() + "/ProgramData/KdCloudAdapter";
    // The folder is replaced by a plain file of the same name, so the marker cannot be created
    // inside it.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    PageHost<SettingsPage> host("systemset", Gate());
    OpenPage(host);
    UiDriver ui(host.GetHWND());
    // No wait is needed: this is the gate's first press in the test.
    ASSERT_TRUE(ui.Click("CKB_Lock"));
    EXPECT_EQ(LastBox().text, kLockFailed);
    // The failed lock leaves the box unchecked.
    EXPECT_FALSE(ui.IsSelected("CKB_Lock"));
}

TEST_F(SettingsPageTest, LanguageChangeIsReportedThroughTheMainWindow)
{
    PageHost<SettingsPage> host("systemset", Gate());
    OpenPage(host);
    UiDriver ui(host.GetHWND());
    // Item 0 is Chinese. The request names the language and the fixture's model, "Normal".
    ASSERT_TRUE(ui.SelectComboItem("Cob_Language", 0));
    const auto sent = Sent("CLIENT_REQ_CHANGEVERSIONLANGUAGE");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["language"], "Chinese");
    EXPECT_EQ(sent[0]["cncversion"], "Normal");
    // The page posts its result to the host, which calls ShowLanguageResult. Exactly one such
    // message arrives, and its number is fixed at 1128.
    EXPECT_EQ(host.received, std::vector<UINT> {SettingsPage::kLanguageResultMessage});
    EXPECT_EQ(SettingsPage::kLanguageResultMessage, 1128u);
    ASSERT_EQ(desktop->MessageBoxes().size(), 1u);
    EXPECT_EQ(LastBox().text, "Set successfully ! It takes effect after restarting DaDovizud.");
    // The result box is captioned Result, not Tips, and is shown in English, the language still in
    // use.
    EXPECT_EQ(LastBox().caption, "Result");
    EXPECT_EQ(LastBox().languageId, IDesktop::kLanguageEnglish);
    EXPECT_EQ(ui.CurSel("Cob_Language"), 0) << "the choice stays for the next start";

    Answer("CLIENT_REQ_CHANGEVERSIONLANGUAGE", "ADAPTER_REP_CHANGEVERSIONLANGUAGE", {{"result", "failed"}});
    ASSERT_TRUE(ui.SelectComboItem("Cob_Language", 1));
    // A "failed" result string gives the adapter-not-started text.
    EXPECT_EQ(LastBox().text, "Failed to set language,because KdCloudAdapter is not start !");
}

TEST_F(SettingsPageTest, EnglishWithTheAdapterStoppedFailsInChinese)
{
    UseModelAndLanguage("Normal", "Chinese");
    PageHost<SettingsPage> host("systemset", Gate());
    OpenPage(host);
    UiDriver ui(host.GetHWND());
    // With Chinese configured, item 0 is selected from the start.
    ASSERT_EQ(ui.CurSel("Cob_Language"), 0);
    adapter.SetAdapterRunning(false);
    adapter.ClearRequests();
    // The failure puts the box back at once, so the choice does not stay.
    EXPECT_FALSE(ui.SelectComboItem("Cob_Language", 1));
    // Nothing reaches the adapter.
    EXPECT_TRUE(adapter.Requests().empty());
    ASSERT_EQ(desktop->MessageBoxes().size(), 1u);
    // The failure box is in the current language, Chinese. It is compared after Utf8ToAnsi, so the
    // page passes ANSI text to the desktop.
    EXPECT_EQ(LastBox().text, Utf8ToAnsi("后台服务错误，语言设置失败"));
    EXPECT_EQ(LastBox().caption, Utf8ToAnsi("结果"));
    EXPECT_EQ(LastBox().languageId, IDesktop::kLanguageChinese);
    EXPECT_EQ(ui.CurSel("Cob_Language"), 0) << "nothing changed: the box shows the language in use";
    // The shared settings still hold Chinese.
    EXPECT_EQ(UiSettings::Shared().Language(), "Chinese");
}

TEST_F(SettingsPageTest, OnlyThePagesOwnEventsAreTaken)
{
    PageHost<SettingsPage> host("systemset", Gate());
    OpenPage(host);
    UiDriver ui(host.GetHWND());
    TNotifyUI msg;
    msg.sType = "click";
    msg.pSender = ui.Manager()->GetRoot();
    // A click from a control that is not the page's is declined.
    EXPECT_FALSE(host.page().Notify(msg));
    msg.pSender = ui.Find("CKB_Lock");
    // A bare click notification on the lock box is claimed, but it does not lock anything.
    EXPECT_TRUE(host.page().Notify(msg)) << "a click on the lock box is the page's";
    EXPECT_FALSE(QFile::exists(LockPath())) << "it acts once the box has changed";
    msg.sType = "setfocus";
    msg.pSender = ui.Find("Edit_IP");
    // Focus on the address edit is also claimed, and no box is shown.
    EXPECT_TRUE(host.page().Notify(msg));
    EXPECT_TRUE(desktop->MessageBoxes().empty());
}

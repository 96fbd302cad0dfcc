/*
 * Tests the two input dialogs: the data sampling period and the server address. Each reads its
 * current value from the adapter on opening. On F1 or Btn_OK it checks the entry, sends a set
 * request, then asks the adapter to restart, and reports the outcome in Lab_tip in SettingResult's
 * success or failure colour. Each dialog class has a static Guard, driven by the fixture's manual
 * clock, that lets one press through per two seconds and outlives any one dialog. That is why each
 * test, and each case in a loop, resets the guard first.
 */
#include "DialogFixture.h"
#include "toolkit/CEditUI.h"
#include "ui/settings/KdCloudSysDataSamleFrame.h"
#include "ui/settings/KdCloudSysFabrioFrame.h"
#include "ui/settings/SettingResult.h"

using namespace DuiLib;
using nlohmann::json;

namespace {

constexpr DWORD kSuccess = SettingResult::kSuccessColour;
constexpr DWORD kFailure = SettingResult::kFailureColour;

class PeriodDialogTest : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The guard is shared by every dialog of this class, so resetting it keeps a press from an
        // earlier test from blocking this one. The adapter is scripted to report a period of 500
        // and to accept the set and the restart.
        KdCloudSysDataSamleFrame::Guard().Reset();
        Answer("CLIENT_REQ_GETINTERVAL", "ADAPTER_REP_GETINTERVAL", {{"Content", 500}});
        Answer("CLIENT_REQ_SETINTERVAL", "ADAPTER_REP_SETINTERVAL", {{"result", true}});
        Answer("CLIENT_REQ_RESTARTADAPTER", "ADAPTER_REP_RESTARTADAPTER", {{"result", true}});
    }
};

class AddressDialogTest : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        KdCloudSysFabrioFrame::Guard().Reset();
        // The configured address is a full URL, while the field is meant to show only its host.
        Answer("CLIENT_REQ_GETIP", "ADAPTER_REP_GETIP", {{"Content", "http://10.0.0.7/kdcloud/api"}});
        Answer("CLIENT_REQ_SETIP", "ADAPTER_REP_SETIP", {{"result", true}});
        Answer("CLIENT_REQ_RESTARTADAPTER", "ADAPTER_REP_RESTARTADAPTER", {{"result", true}});
    }
};

} // namespace

TEST_F(PeriodDialogTest, OpensWithThePeriodInAFocusedField)
{
    KdCloudSysDataSamleFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    // The numeric Content of 500 appears as text, and the field has focus on opening.
    EXPECT_EQ(ui.Text("Edit_time"), "500");
    EXPECT_EQ(ui.FocusedName(), "Edit_time");
}

TEST_F(PeriodDialogTest, UnknownPeriodLeavesTheFieldEmpty)
{
    // With no reply to the read, the field stays empty.
    adapter.Forget("CLIENT_REQ_GETINTERVAL");
    KdCloudSysDataSamleFrame frame;
    Open(frame);
    EXPECT_EQ(UiDriver(frame.GetHWND()).Text("Edit_time"), "");
}

TEST_F(PeriodDialogTest, BoundsAndLengthRules)
{
    struct Case {
        const char* entry;
        const char* shown;
        bool sent;
    };
    // Accepted values run from 20 to 3600000 ms, both ends included, and the empty entry has a
    // message of its own. "00000020" is worth 20 but is refused as over an hour. The cases
    // therefore show that an entry of eight or more characters is refused as too large whatever
    // its value, and that twenty nines do not overflow into a pass.
    const Case cases[] = {
        {"", "Setting failed, data sampling period cannot be empty !", false},
        {"0", "Data sampling period cannot be less than 20 ms! ", false},
        {"19", "Data sampling period cannot be less than 20 ms! ", false},
        {"20", "Setting data sample period successfully! ", true},
        {"3600000", "Setting data sample period successfully! ", true},
        {"3600001", "Data sampling period cannot be more than 1 hour!", false},
        {"00000020", "Data sampling period cannot be more than 1 hour!", false},
        {"99999999999999999999", "Data sampling period cannot be more than 1 hour!", false},
    };
    for (const Case& c : cases) {
        // The guard and the requests are reset each round so every press goes through and Sent
        // counts only this round.
        KdCloudSysDataSamleFrame::Guard().Reset();
        adapter.ClearRequests();
        KdCloudSysDataSamleFrame frame;
        Open(frame);
        UiDriver ui(frame.GetHWND());
        ui.Find("Edit_time")->SetText(c.entry);
        ui.KeyPress(VK_F1);
        EXPECT_EQ(ui.Text("Lab_tip"), c.shown) << c.entry;
        EXPECT_EQ(TextColour(ui, "Lab_tip"), c.sent ? kSuccess : kFailure) << c.entry;
        const auto sets = Sent("CLIENT_REQ_SETINTERVAL");
        ASSERT_EQ(sets.size(), c.sent ? 1u : 0u) << c.entry;
        if (c.sent) {
            // The period is sent as a number, not as the typed text.
            EXPECT_EQ(sets[0]["Content"], std::stoi(c.entry));
            EXPECT_EQ(Sent("CLIENT_REQ_RESTARTADAPTER").size(), 1u);
        }
        // The entry is left as typed, whether it was accepted or refused.
        EXPECT_EQ(ui.Text("Edit_time"), c.entry) << "the entry stays";
    }
}

TEST_F(PeriodDialogTest, FieldKeepsOnlyDigits)
{
    KdCloudSysDataSamleFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    ui.Find("Edit_time")->SetText("");
    ASSERT_TRUE(ui.Click("Edit_time"));
    // Typed or pasted text keeps only its digits: "4 0x0" becomes "400". A paste is cut to 32
    // characters.
    ASSERT_TRUE(ui.TypeKeys("12a3"));
    EXPECT_EQ(ui.Text("Edit_time"), "123");

    ui.Find("Edit_time")->SetText("");
    ASSERT_TRUE(ui.Paste("4 0x0"));
    EXPECT_EQ(ui.Text("Edit_time"), "400");

    ui.Find("Edit_time")->SetText("");
    ASSERT_TRUE(ui.Paste(std::string(40, '9')));
    EXPECT_EQ(ui.Text("Edit_time"), std::string(32, '9'));
    // Thirty-two digits exceed the length rule, so the field's longest possible entry is refused.
    ui.KeyPress(VK_F1);
    EXPECT_EQ(ui.Text("Lab_tip"), "Data sampling period cannot be more than 1 hour!");
}

TEST_F(PeriodDialogTest, GuardLetsOnePressThroughPerTwoSeconds)
{
    KdCloudSysDataSamleFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    // The first press at the start tick sends. The click 1500 ms later is held back, and the press
    // 4000 ms after the first sends again.
    ui.KeyPress(VK_F1);
    clock->Advance(1500);
    ASSERT_TRUE(ui.Click("Btn_OK"));
    EXPECT_EQ(Sent("CLIENT_REQ_SETINTERVAL").size(), 1u);
    clock->Advance(2500);
    ui.KeyPress(VK_F1);
    EXPECT_EQ(Sent("CLIENT_REQ_SETINTERVAL").size(), 2u);
}

TEST_F(PeriodDialogTest, GuardOutlivesTheDialog)
{
    {
        KdCloudSysDataSamleFrame frame;
        Open(frame);
        UiDriver(frame.GetHWND()).KeyPress(VK_F1);
    }
    // The guard is static, so a new dialog 500 ms after the first was destroyed is still held
    // back.
    clock->Advance(500);
    KdCloudSysDataSamleFrame frame;
    Open(frame);
    UiDriver(frame.GetHWND()).KeyPress(VK_F1);
    EXPECT_EQ(Sent("CLIENT_REQ_SETINTERVAL").size(), 1u);
}

TEST_F(PeriodDialogTest, FailedSetOrRestartReportsFailure)
{
    struct Case {
        bool setWorks;
        bool restartWorks;
        size_t restarts;
    };
    // A failed set asks for no restart, while a failed restart was asked for once; both show the
    // same failure text.
    for (const Case& c : {Case {false, true, 0}, Case {true, false, 1}}) {
        KdCloudSysDataSamleFrame::Guard().Reset();
        adapter.ClearRequests();
        Answer("CLIENT_REQ_SETINTERVAL", "ADAPTER_REP_SETINTERVAL", {{"result", c.setWorks}});
        Answer("CLIENT_REQ_RESTARTADAPTER", "ADAPTER_REP_RESTARTADAPTER", {{"result", c.restartWorks}});
        KdCloudSysDataSamleFrame frame;
        Open(frame);
        UiDriver ui(frame.GetHWND());
        ui.KeyPress(VK_F1);
        EXPECT_EQ(ui.Text("Lab_tip"),
            "Setting data sample period failed, please check running status of KdCloudAdapter!");
        EXPECT_EQ(TextColour(ui, "Lab_tip"), kFailure);
        EXPECT_EQ(Sent("CLIENT_REQ_RESTARTADAPTER").size(), c.restarts);
    }
}

TEST_F(PeriodDialogTest, StoppedAdapterLeavesTheDialogUsable)
{
    // With the adapter stopped, the field opens empty and F1 fails without any request reaching
    // the adapter.
    adapter.SetAdapterRunning(false);
    KdCloudSysDataSamleFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    EXPECT_EQ(ui.Text("Edit_time"), "");
    ui.Find("Edit_time")->SetText("100");
    ui.KeyPress(VK_F1);
    EXPECT_EQ(TextColour(ui, "Lab_tip"), kFailure);
    EXPECT_TRUE(adapter.Requests().empty());

    adapter.SetAdapterRunning(true);
    // The clock moves 2000 ms so the guard does not hold back the retry once the adapter runs
    // again.
    clock->Advance(2000);
    ui.KeyPress(VK_F1);
    EXPECT_EQ(ui.Text("Lab_tip"), "Setting data sample period successfully! ");
}

TEST_F(AddressDialogTest, OpensWithTheHostOfTheConfiguredAddress)
{
    struct Case {
        const char* configured;
        const char* shown;
    };
    // A full URL shows only its host, a bare host shows as it is, and an empty address leaves the
    // field empty.
    for (const Case& c :
        {Case {"http://10.0.0.7/kdcloud/api", "10.0.0.7"}, Case {"10.0.0.7", "10.0.0.7"}, Case {"", ""}}) {
        Answer("CLIENT_REQ_GETIP", "ADAPTER_REP_GETIP", {{"Content", c.configured}});
        KdCloudSysFabrioFrame frame;
        Open(frame);
        EXPECT_EQ(UiDriver(frame.GetHWND()).Text("Edit_IP"), c.shown) << c.configured;
    }
}

TEST_F(AddressDialogTest, AddressesAreCheckedSentAndTheAdapterRestarted)
{
    struct Case {
        const char* entry;
        const char* shown;
        bool sent;
    };
    // Four-part IPs and domain names are accepted, and so is an empty entry, which is sent as it
    // is. A three-part IP, a space or '!', or a full URL are refused without a request.
    const Case cases[] = {
        {"10.0.0.8", "Setting successfully !", true},
        {"cloud.example.com", "Setting successfully !", true},
        {"", "Setting successfully !", true},
        {"10.0.8", "Invalid IP or domain name !", false},
        {"bad host!", "Invalid IP or domain name !", false},
        {"http://10.0.0.8/", "Invalid IP or domain name !", false},
    };
    for (const Case& c : cases) {
        KdCloudSysFabrioFrame::Guard().Reset();
        adapter.ClearRequests();
        KdCloudSysFabrioFrame frame;
        Open(frame);
        UiDriver ui(frame.GetHWND());
        ui.Find("Edit_IP")->SetText(c.entry);
        ui.KeyPress(VK_F1);
        EXPECT_EQ(ui.Text("Lab_tip"), c.shown) << c.entry;
        EXPECT_EQ(TextColour(ui, "Lab_tip"), c.sent ? kSuccess : kFailure) << c.entry;
        const auto sets = Sent("CLIENT_REQ_SETIP");
        ASSERT_EQ(sets.size(), c.sent ? 1u : 0u) << c.entry;
        if (c.sent) {
            EXPECT_EQ(sets[0]["Content"], c.entry);
            EXPECT_EQ(Sent("CLIENT_REQ_RESTARTADAPTER").size(), 1u);
        }
        EXPECT_EQ(ui.Text("Edit_IP"), c.entry);
    }
}

TEST_F(AddressDialogTest, FailedSetOrRestartReportsFailure)
{
    // Both replies are given again each round because the previous round forgot one. Forgetting
    // either reply shows the same failure text.
    for (const char* failing : {"CLIENT_REQ_SETIP", "CLIENT_REQ_RESTARTADAPTER"}) {
        KdCloudSysFabrioFrame::Guard().Reset();
        Answer("CLIENT_REQ_SETIP", "ADAPTER_REP_SETIP", {{"result", true}});
        Answer("CLIENT_REQ_RESTARTADAPTER", "ADAPTER_REP_RESTARTADAPTER", {{"result", true}});
        adapter.Forget(failing);
        KdCloudSysFabrioFrame frame;
        Open(frame);
        UiDriver ui(frame.GetHWND());
        ui.KeyPress(VK_F1);
        EXPECT_EQ(ui.Text("Lab_tip"), "Setting failed, please check if KdCloudAdapter is started !")
            << failing;
        EXPECT_EQ(TextColour(ui, "Lab_tip"), kFailure);
    }
}

TEST_F(AddressDialogTest, GuardAndClicks)
{
    KdCloudSysFabrioFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    // Btn_OK goes through the same guard as F1: the click 1500 ms after the first is held back,
    // and the one 2500 ms later sends.
    ASSERT_TRUE(ui.Click("Btn_OK"));
    clock->Advance(1500);
    ASSERT_TRUE(ui.Click("Btn_OK"));
    EXPECT_EQ(Sent("CLIENT_REQ_SETIP").size(), 1u);
    clock->Advance(2500);
    ASSERT_TRUE(ui.Click("Btn_OK"));
    EXPECT_EQ(Sent("CLIENT_REQ_SETIP").size(), 2u);
}

TEST_F(AddressDialogTest, StoppedAdapterLeavesTheDialogUsable)
{
    // With the adapter stopped, the field opens empty, and F1 fails with the start hint while the
    // entry stays in the field.
    adapter.SetAdapterRunning(false);
    KdCloudSysFabrioFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    EXPECT_EQ(ui.Text("Edit_IP"), "");
    ui.Find("Edit_IP")->SetText("10.0.0.9");
    ui.KeyPress(VK_F1);
    EXPECT_EQ(ui.Text("Lab_tip"), "Setting failed, please check if KdCloudAdapter is started !");
    EXPECT_EQ(ui.Text("Edit_IP"), "10.0.0.9");
}

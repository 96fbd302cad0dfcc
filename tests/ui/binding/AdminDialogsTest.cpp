/*
 * Drives the binding dialogs that involve the administrator against BindFixture's scripted
 * adapter. These are the password check before binding, setting and removing the administrator,
 * and releasing a bound account. Each test types into a dialog, submits with F1 and checks the
 * warning for each scripted errorno, where -2 stops the adapter instead of replying. It then
 * checks the fields of the last request sent and that success closes the dialog.
 */
#include "BindFixture.h"
#include "platform/TextEncoding.h"
#include "support/WhenOpen.h"
#include "toolkit/CEditUI.h"
#include "toolkit/WinApi.h"
#include "ui/binding/BindManageModel.h"
#include "ui/binding/KdCloudBindFrame.h"
#include "ui/binding/KdCloudBindValidation.h"
#include "ui/binding/KdCloudReleaseBindFrame.h"
#include "ui/binding/KdCloudSetBindManageFrame.h"

using namespace DuiLib;
using nlohmann::json;

namespace {

constexpr const char* kOperationFailed = "Connect kdcloud fail\xA3\xACunable to perform this operation!";
constexpr const char* kInfoFailed = "Connect kdcloud fail\xA3\xACunable to get related information .";
constexpr const char* kPassword = "Pa55-word";

class AdminDialogsTest : public BindFixture {
protected:
    void SetUp() override
    {
        BindFixture::SetUp();
        // Scripts the device number and code read. The code 1234 is what the QR frame later shows.
        AnswerRead("A1", "1234");
    }

    // True only for an edit control in password mode. A missing control, or one of another type,
    // gives false.
    static bool Masked(const UiDriver& ui, const char* name)
    {
        const auto* edit = dynamic_cast<const CEditUI*>(ui.Find(name));
        return edit != nullptr && edit->IsPasswordMode();
    }
};

} // namespace

TEST_F(AdminDialogsTest, ValidationRefusalsShowTheirTextAndAcceptanceOpensTheQrFrame)
{
    // The check opens with the account shown, the focus in the masked password box, and the submit
    // button labelled "OK".
    KdCloudBindValidation validation("13900000000");
    Open(validation);
    UiDriver ui(validation.GetHWND());
    EXPECT_EQ(ui.Text("Btn_Exit"), "OK");
    EXPECT_EQ(ui.Text("Lab_Btip"),
        "Please enter the administrator account password to complete the binding verification.");
    EXPECT_EQ(ui.Text("Label_OldAcount"), "13900000000");
    EXPECT_EQ(ui.FocusedName(), "Edit_OldPwd");
    EXPECT_TRUE(Masked(ui, "Edit_OldPwd"));
    ASSERT_TRUE(ui.Type(kPassword));

    // Stdout is captured across the whole exchange, so the end of the test can check that the
    // typed password never appeared in it.
    testing::internal::CaptureStdout();
    struct Case {
        int errorno; // -2: adapter stopped
        const char* warn;
    };
    // An unknown errorno such as 12345 leaves the warning empty, and a stopped adapter gives the
    // operation-failed text. Each refusal in the table keeps the dialog open.
    const Case cases[] = {{24, "Password error!"}, {12345, ""}, {-2, kOperationFailed}};
    for (const Case& c : cases) {
        adapter.SetAdapterRunning(c.errorno != -2);
        AnswerOutcome("CLIENT_REQ_BINDVERIFY", "ADP_REP_BINDVERIFY", c.errorno);
        ui.KeyPress(VK_F1);
        EXPECT_EQ(ui.Text("Lab_Warn"), c.warn) << c.errorno;
        EXPECT_TRUE(IsWindow(validation.GetHWND()));
    }
    adapter.SetAdapterRunning(true);
    const json verify = Sent("CLIENT_REQ_BINDVERIFY").back();
    EXPECT_EQ(verify["username"], "13900000000");
    EXPECT_EQ(verify["password"], kPassword);

    AnswerOutcome("CLIENT_REQ_BINDVERIFY", "ADP_REP_BINDVERIFY", 0);
    std::string code;
    // The first function finds the QR frame's window once the check opens it. The second reads the
    // code shown and closes the frame with F7.
    WhenOpen([&] { return validation.BindFrame() != nullptr ? validation.BindFrame()->GetHWND() : nullptr; },
        [&](HWND frame) {
            UiDriver qr(frame);
            code = qr.Text("Text_VCode");
            qr.KeyPress(VK_F7);
        });
    ui.KeyPress(VK_F1);
    EXPECT_EQ(code, "1234");
    EXPECT_FALSE(IsWindow(validation.GetHWND())) << "closing the QR frame closes the check";
    EXPECT_EQ(testing::internal::GetCapturedStdout().find(kPassword), std::string::npos);
}

TEST_F(AdminDialogsTest, SettingAnAdministratorTrimsTheAccountAndShowsWhyItFailed)
{
    BindManageModel model(adapter.Client(), false);
    // True gives the form that sets an administrator, starting in the new account box. The later
    // test passes false for the removing form.
    KdCloudSetBindManageFrame dialog(true, &model);
    Open(dialog);
    UiDriver ui(dialog.GetHWND());
    EXPECT_EQ(ui.FocusedName(), "Edit_NewAccount");
    EXPECT_TRUE(Masked(ui, "Edit_NewPwd"));
    // The spaces are typed on purpose. VK_DOWN moves the focus to the password box, which trims
    // the account, and the request later carries the trimmed value.
    ASSERT_TRUE(ui.Type("  13900000005 "));
    ui.KeyPress(VK_DOWN);
    EXPECT_EQ(ui.Text("Edit_NewAccount"), "13900000005") << "trimmed when the box loses the focus";
    EXPECT_EQ(ui.FocusedName(), "Edit_NewPwd");
    ASSERT_TRUE(ui.Type(kPassword));

    struct Case {
        int errorno; // -2: adapter stopped
        const char* warn;
    };
    // Here a stopped adapter gives the information-failed text, unlike in the check dialog, while
    // an unknown errorno such as 99 gives the operation-failed text.
    const Case cases[] = {{1011, "Account does not exist!"}, {99, kOperationFailed}, {-2, kInfoFailed}};
    for (const Case& c : cases) {
        adapter.SetAdapterRunning(c.errorno != -2);
        AnswerOutcome("CLIENT_REQ_SETBIND", "ADAPTER_REP_SETBIND", c.errorno);
        ui.KeyPress(VK_F1);
        EXPECT_EQ(ui.Text("Lab_Warn"), c.warn) << c.errorno;
    }
    adapter.SetAdapterRunning(true);
    AnswerOutcome("CLIENT_REQ_SETBIND", "ADAPTER_REP_SETBIND", 0);
    ui.KeyPress(VK_F1);
    EXPECT_FALSE(IsWindow(dialog.GetHWND()));
    const json set = Sent("CLIENT_REQ_SETBIND").back();
    EXPECT_EQ(set["AdminAccount"], "13900000005");
    EXPECT_EQ(set["password"], kPassword);
}

TEST_F(AdminDialogsTest, RemovingTheAdministratorAsksItsPassword)
{
    AnswerAdmin("13900000000");
    BindManageModel model(adapter.Client(), false);
    ASSERT_TRUE(model.LoadAdmin());
    // With the administrator loaded, the removing form shows that account and asks for its
    // password.
    KdCloudSetBindManageFrame dialog(false, &model);
    Open(dialog);
    UiDriver ui(dialog.GetHWND());
    EXPECT_EQ(ui.Text("Label_OldAcount"), "13900000000");
    EXPECT_EQ(ui.FocusedName(), "Edit_OldPwd");
    EXPECT_TRUE(Masked(ui, "Edit_OldPwd"));
    ASSERT_TRUE(ui.Type(kPassword));
    AnswerOutcome("CLIENT_REQ_LOGOUTBIND", "ADAPTER_REP_LOGOUTBIND", 24);
    // Clicking Btn_Exit submits here just as F1 does below. Both send the logout request.
    ASSERT_TRUE(ui.Click("Btn_Exit"));
    EXPECT_EQ(ui.Text("Lab_Warn"), "Password error!");
    AnswerOutcome("CLIENT_REQ_LOGOUTBIND", "ADAPTER_REP_LOGOUTBIND", 0);
    ui.KeyPress(VK_F1);
    EXPECT_FALSE(IsWindow(dialog.GetHWND()));
    const json logout = Sent("CLIENT_REQ_LOGOUTBIND").back();
    EXPECT_EQ(logout["AdminAccount"], "13900000000");
    EXPECT_EQ(logout["password"], kPassword);
}

// With an empty administrator, the password rows are hidden and the focus starts on the OK button.
// The unbind sends an empty AdminAccount and password alongside the selected account.
TEST_F(AdminDialogsTest, ReleaseWithoutAdministratorAsksNoPassword)
{
    AnswerAdmin("");
    BindManageModel model(adapter.Client(), false);
    ASSERT_TRUE(model.LoadAdmin());
    // The name goes through Utf8ToAnsi both here and in the expectation, so the label is compared
    // in the same encoding.
    model.SelectForRelease({"kdcloud", "13900000004", Utf8ToAnsi("王芳"), "13800000004", "observer", "Kd"});
    KdCloudReleaseBindFrame dialog(true, &model);
    Open(dialog);
    UiDriver ui(dialog.GetHWND());
    EXPECT_EQ(ui.Text("Label_KdAcount"), "13900000004");
    EXPECT_EQ(ui.Text("Label_KdPhone"), "13800000004");
    EXPECT_EQ(ui.Text("Label_KdName"), Utf8ToAnsi("王芳"));
    EXPECT_EQ(ui.Text("Label_KdCompany"), "Kd");
    EXPECT_FALSE(ui.IsVisible("Lable_KdPwd"));
    EXPECT_FALSE(ui.IsVisible("Lable_KdPwdTip"));
    EXPECT_EQ(ui.FocusedName(), "Btn_ReleaseBind_OK");

    // A stopped adapter and errorno 5 both give the operation-failed text. Only 1111 gives a
    // warning of its own.
    adapter.SetAdapterRunning(false);
    ui.KeyPress(VK_F1);
    EXPECT_EQ(ui.Text("Lab_warn"), kOperationFailed);
    adapter.SetAdapterRunning(true);
    AnswerOutcome("CLIENT_REQ_UNBIND", "ADAPTER_REP_UNBIND", 1111);
    ui.KeyPress(VK_F1);
    EXPECT_EQ(ui.Text("Lab_warn"), "No authority!");
    AnswerOutcome("CLIENT_REQ_UNBIND", "ADAPTER_REP_UNBIND", 5);
    ui.KeyPress(VK_F1);
    EXPECT_EQ(ui.Text("Lab_warn"), kOperationFailed);
    const json unbind = Sent("CLIENT_REQ_UNBIND").back();
    EXPECT_EQ(unbind["AdminAccount"], "");
    EXPECT_EQ(unbind["password"], "");
    EXPECT_EQ(unbind["account"], "13900000004");
    ui.KeyPress(VK_F7);
    EXPECT_FALSE(IsWindow(dialog.GetHWND()));
}

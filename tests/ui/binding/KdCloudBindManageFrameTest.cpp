/*
 * Tests KdCloudBindManageFrame, the dialog that pages through bound accounts 8 rows at a time and
 * shows the administrator and the account count. The dialog also releases accounts and sets or
 * logs out the administrator. The fixture answers the list with 19 accounts and names an
 * administrator. Tests drive the dialog by keys or clicks, and answer child dialogs through
 * WhenOpen. They check the row texts, the button states and the page numbers sent in the list
 * requests.
 */
#include "ui/binding/KdCloudBindManageFrame.h"

#include "BindFixture.h"
#include "platform/TextEncoding.h"
#include "support/WhenOpen.h"
#include "toolkit/WinApi.h"

using namespace DuiLib;
using nlohmann::json;

namespace {

// The information-failure text used for unknown error numbers and for unusable replies.
constexpr const char* kInfoFailed = "Connect kdcloud fail\xA3\xACunable to get related information .";

// Returns null until the dialog exists, so WhenOpen can keep probing for it.
HWND WindowOf(const CWindowWnd* window)
{
    return window != nullptr ? window->GetHWND() : nullptr;
}

class BindManageTest : public BindFixture {
protected:
    void SetUp() override
    {
        BindFixture::SetUp();
        // 19 accounts make three pages: 8, 8 and 3 rows.
        AnswerBindList(BindPage(19, 0, 8));
        AnswerAdmin("13900000000");
    }

    // The five texts of list row `row`.
    static std::vector<std::string> RowTexts(const UiDriver& ui, int row)
    {
        std::vector<std::string> texts;
        for (const char* prefix :
            {"BindType_", "BindAcount_", "BindName_", "BindPhone_", "BindPermission_"}) {
            // The control names are the prefix followed by the row number, such as BindAcount_0.
            texts.push_back(ui.Text(prefix + std::to_string(row)));
        }
        return texts;
    }

    std::vector<int> PagesAsked() const
    {
        std::vector<int> pages;
        for (const json& request : Sent("CLIENT_REQ_BINDLIST")) {
            // A request with no page field counts as page 0.
            pages.push_back(request.value("page", 0));
        }
        return pages;
    }
};

} // namespace

TEST_F(BindManageTest, FirstPageShowsAccountsAdministratorAndCount)
{
    KdCloudBindManageFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    // Opening asks for page 1 with 8 rows.
    EXPECT_EQ(PagesAsked(), std::vector<int>({1}));
    EXPECT_EQ(Sent("CLIENT_REQ_BINDLIST")[0]["num"], 8);
    EXPECT_EQ(RowTexts(ui, 0),
        std::vector<std::string>({"kdcloud", "13900000000", Utf8ToAnsi("用户0"), "13900000000", "admin"}));
    EXPECT_EQ(ui.Text("BindAcount_7"), "13900000007");
    EXPECT_EQ(ui.Text("Label_AccountName"), "13900000000");
    EXPECT_EQ(ui.Text("Label_AcountNum"), "10");
    EXPECT_EQ(ui.Text("Btn_SetBindManager"), "Logout Admin");
    EXPECT_EQ(ui.Text("Label_AcountTip"), "");
    EXPECT_EQ(ui.CurSel("List_Bind"), 0);
    // On page 1, Previous is off, and Next is on because there are three pages.
    EXPECT_FALSE(ui.IsEnabled("Btn_PreBindPage"));
    EXPECT_TRUE(ui.IsEnabled("Btn_NextBindPage"));
    EXPECT_TRUE(ui.IsEnabled("Btn_ReleaseBind"));
}

TEST_F(BindManageTest, KeysPageThroughAndStopAtTheEnds)
{
    KdCloudBindManageFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    // The same reply answers every later list request, so only the page numbers asked for matter
    // here.
    AnswerBindList(BindPage(19, 16, 3));
    ui.KeyPress(VK_F2);
    ui.KeyPress(VK_F2);
    EXPECT_EQ(frame.Model().Page(), 3);
    EXPECT_FALSE(ui.IsEnabled("Btn_NextBindPage"));
    EXPECT_TRUE(ui.IsEnabled("Btn_PreBindPage"));
    // On the last page, F2 sends no request.
    ui.KeyPress(VK_F2);
    EXPECT_EQ(PagesAsked(), std::vector<int>({1, 2, 3})) << "no page past the last";
    EXPECT_EQ(ui.Text("BindAcount_2"), "13900000018");
    EXPECT_EQ(ui.Text("BindAcount_3"), "") << "rows past the page's accounts stay empty";

    // Down stops on row 7 whether or not it holds an account; F4 then does nothing.
    for (int i = 0; i < 9; ++i) {
        ui.KeyPress(VK_DOWN);
    }
    EXPECT_EQ(ui.CurSel("List_Bind"), 7);
    EXPECT_FALSE(ui.IsEnabled("Btn_ReleaseBind"));
    ui.KeyPress(VK_F4);
    EXPECT_EQ(frame.ReleaseDialog(), nullptr);
    EXPECT_TRUE(Sent("CLIENT_REQ_UNBIND").empty());
    for (int i = 0; i < 9; ++i) {
        ui.KeyPress(VK_UP);
    }
    EXPECT_EQ(ui.CurSel("List_Bind"), 0);
    EXPECT_TRUE(ui.IsEnabled("Btn_ReleaseBind"));

    // F1 goes back to page 2, and F5 reloads the page shown, so page 2 is asked for twice.
    ui.KeyPress(VK_F1);
    ui.KeyPress(VK_F5);
    EXPECT_EQ(PagesAsked(), std::vector<int>({1, 2, 3, 2, 2}));
    ui.KeyPress(VK_F7);
    EXPECT_FALSE(IsWindow(frame.GetHWND()));
}

TEST_F(BindManageTest, SinglePageAndHugeCountsKeepTheButtonsRight)
{
    struct Case {
        json allnum;
        bool next;
    };
    // With 8 rows a page, 0 and 8 accounts fit on one page and 9 need two. INT_MAX still enables
    // Next without overflowing the page count.
    const Case cases[] = {{0, false}, {8, false}, {9, true}, {2147483647, true}};
    for (const Case& c : cases) {
        json reply = BindPage(3, 0, 3);
        reply["allnum"] = c.allnum;
        AnswerBindList(reply);
        KdCloudBindManageFrame frame;
        Open(frame);
        UiDriver ui(frame.GetHWND());
        EXPECT_FALSE(ui.IsEnabled("Btn_PreBindPage")) << c.allnum;
        EXPECT_EQ(ui.IsEnabled("Btn_NextBindPage"), c.next) << c.allnum;
    }
}

// The initial load succeeds, then an F5 reload fails. The tip line shows the mapped cloud text, or
// the information failure for an unknown number, a cut reply or a stopped adapter. The rows and
// the count are cleared and Next is turned off. A click on Refresh after the adapter is restored
// brings the list back.
TEST_F(BindManageTest, FailuresShowInTheTipLineAndTheDialogStaysUsable)
{
    struct Case {
        const char* what;
        std::function<void()> script;
        const char* tip;
    };
    const Case cases[] = {
        {"refused with a known number",
            [&] {
                AnswerBindList({{"result", "fail"}, {"errorno", 1144}});
            },
            "The account don't add this device!"},
        {"refused with an unknown number",
            [&] {
                AnswerBindList({{"result", "fail"}, {"errorno", 3}});
            },
            kInfoFailed},
        {"not JSON", [&] { adapter.ReplyText("CLIENT_REQ_BINDLIST", "{\"ID\":\"ADAPTER_REP_BINDLIST\","); },
            kInfoFailed},
        {"adapter stopped", [&] { adapter.SetAdapterRunning(false); }, kInfoFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        adapter.SetAdapterRunning(true);
        AnswerBindList(BindPage(19, 0, 8));
        KdCloudBindManageFrame frame;
        Open(frame);
        UiDriver ui(frame.GetHWND());
        c.script();
        ui.KeyPress(VK_F5);
        EXPECT_EQ(ui.Text("Label_AcountTip"), c.tip);
        EXPECT_EQ(ui.Text("BindAcount_0"), "");
        EXPECT_EQ(ui.Text("Label_AcountNum"), "");
        EXPECT_FALSE(ui.IsEnabled("Btn_NextBindPage"));

        adapter.SetAdapterRunning(true);
        AnswerBindList(BindPage(19, 0, 8));
        ASSERT_TRUE(ui.Click("Btn_Refresh"));
        EXPECT_EQ(ui.Text("Label_AcountTip"), "");
        EXPECT_EQ(ui.Text("BindAcount_0"), "13900000000");
    }
}

TEST_F(BindManageTest, ChineseTranslatesTypesAndRoles)
{
    // Chinese translates the account type and the roles, and also the administrator button. An
    // untranslated type stays as it is.
    UseModelAndLanguage("PX20", "Chinese");
    KdCloudBindManageFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    EXPECT_EQ(ui.Text("BindType_0"), Utf8ToAnsi("铿朵云账号"));
    EXPECT_EQ(ui.Text("BindPermission_0"), Utf8ToAnsi("管理员"));
    EXPECT_EQ(ui.Text("BindPermission_1"), Utf8ToAnsi("观察员"));
    EXPECT_EQ(ui.Text("BindType_1"), "fabrio");
    EXPECT_EQ(ui.Text("Btn_SetBindManager"), Utf8ToAnsi("注销管理员"));
}

// The desktop layout has no shared release button; each row has its own UnBind button. The release
// dialog shows that row's account and name, starts with the focus in the password box and opens at
// the frame's size of 600 by 400.
TEST_F(BindManageTest, DesktopRowsReleaseThroughTheirOwnButton)
{
    UseModelAndLanguage("Normal", "English");
    KdCloudBindManageFrame frame;
    ASSERT_NE(frame.Create(nullptr, "dialog", kDialogStyle, 0, 40, 30, 600, 400), nullptr);
    UiDriver::ProcessEvents();
    UiDriver ui(frame.GetHWND());
    EXPECT_EQ(ui.Text("Operate_2"), "UnBind");
    EXPECT_FALSE(ui.Exists("Btn_ReleaseBind"));

    AnswerOutcome("CLIENT_REQ_UNBIND", "ADAPTER_REP_UNBIND", 0);
    RECT placed {};
    std::string shown;
    WhenOpen([&] { return WindowOf(frame.ReleaseDialog()); },
        [&](HWND dialog) {
            GetWindowRect(dialog, &placed);
            UiDriver release(dialog);
            shown = release.Text("Label_KdAcount");
            EXPECT_EQ(release.Text("Label_KdName"), Utf8ToAnsi("用户2"));
            EXPECT_EQ(release.FocusedName(), "Lable_KdPwd");
            EXPECT_TRUE(release.Type("secret"));
            // The list answer is changed before OK so that the reload after the release sees the
            // shortened list.
            AnswerBindList(BindPage(18, 0, 8));
            ASSERT_TRUE(release.Click("Btn_ReleaseBind_OK"));
        });
    ASSERT_TRUE(ui.Click("Operate_2"));
    EXPECT_EQ(shown, "13900000002");
    EXPECT_EQ(placed.right - placed.left, 600);
    EXPECT_EQ(placed.bottom - placed.top, 400);
    const json unbind = Sent("CLIENT_REQ_UNBIND").back();
    EXPECT_EQ(unbind["AdminAccount"], "13900000000");
    EXPECT_EQ(unbind["password"], "secret");
    EXPECT_EQ(unbind["account"], "13900000002");
    EXPECT_EQ(frame.ReleaseDialog(), nullptr);
    // Closing the release dialog reloads the page shown, so page 1 is asked for again.
    EXPECT_EQ(PagesAsked(), std::vector<int>({1, 1})) << "the page is shown again after the dialog";
}

// 17 accounts give three pages, with one account on the last. After the release, the reply has 16
// accounts, which is two pages. The dialog stays on page 3, now empty, and turns off Next and
// release. The focus moves to Previous, where F2 no longer advances and F1 goes back to page 2.
TEST_F(BindManageTest, ReleasingTheLastAccountOfTheLastPageLeavesAnEmptyPage)
{
    KdCloudBindManageFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    AnswerBindList(BindPage(17, 16, 1));
    ui.KeyPress(VK_F2);
    ui.KeyPress(VK_F2);
    ASSERT_EQ(frame.Model().Page(), 3);
    ASSERT_EQ(ui.Text("BindAcount_0"), "13900000016");

    AnswerOutcome("CLIENT_REQ_UNBIND", "ADAPTER_REP_UNBIND", 0);
    WhenOpen([&] { return WindowOf(frame.ReleaseDialog()); },
        [&](HWND dialog) {
            UiDriver release(dialog);
            EXPECT_EQ(release.FocusedName(), "Lable_KdPwd");
            EXPECT_TRUE(release.Type("secret"));
            AnswerBindList(BindPage(16, 16, 0));
            release.KeyPress(VK_F1);
        });
    ui.KeyPress(VK_F4);
    EXPECT_EQ(Sent("CLIENT_REQ_UNBIND").back()["account"], "13900000016");
    EXPECT_EQ(frame.Model().Page(), 3) << "the same page number is shown again";
    EXPECT_EQ(frame.Model().PageCount(), 2);
    EXPECT_EQ(ui.Text("BindAcount_0"), "");
    EXPECT_FALSE(ui.IsEnabled("Btn_NextBindPage"));
    EXPECT_FALSE(ui.IsEnabled("Btn_ReleaseBind"));
    EXPECT_EQ(ui.FocusedName(), "Btn_PreBindPage");
    ui.KeyPress(VK_F2);
    EXPECT_EQ(frame.Model().Page(), 3);
    ui.KeyPress(VK_F1);
    EXPECT_EQ(frame.Model().Page(), 2);
}

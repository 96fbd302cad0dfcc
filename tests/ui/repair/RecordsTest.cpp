/*
 * Tests the repair records list both as the KdCloudFixRecordFrame panel, driven by function keys,
 * and as the desktop RepairPage inside RepairPageHost. AnswerRecords scripts one
 * CLIENT_REQ_REPIRELIST reply holding a page of generated records and the total count, and
 * PagesAsked reads back the page numbers requested, so a test can tell cached pages from fetched
 * ones. The reply is replaced before each page turn that should fetch, and WhenOpen catches the
 * details, form and code dialogs the list opens.
 */
#include "RepairFixture.h"
#include "support/WhenOpen.h"
#include "toolkit/WinApi.h"
#include "ui/repair/KdCloudFixRecordFrame.h"
#include "ui/repair/RepairPage.h"

using namespace DuiLib;
using nlohmann::json;

namespace {

// The desktop main window around the repair page alone.
class RepairPageHost final : public KdFrameBase {
public:
    // Loads the "onlinefix" skin with language-only variants; the page itself is built later in
    // InitWindow.
    RepairPageHost()
        : KdFrameBase("onlinefix", SkinVariants::LanguageOnly)
    {
    }
    DuiLib::LPCTSTR GetWindowClassName() const override { return "RepairPageHost"; }
    RepairPage& page() { return *m_page; }

protected:
    void InitWindow() override
    {
        // Built once the frame has its paint manager, window, client and settings; page() and
        // Notify dereference m_page, so they need InitWindow to have run.
        m_page = std::make_unique<RepairPage>(m_pm, m_hWnd, *m_client, *m_settings);
    }
    void Notify(DuiLib::TNotifyUI& msg) override { m_page->Notify(msg); }

private:
    std::unique_ptr<RepairPage> m_page;
};

class RecordsTest : public RepairFixture {
protected:
    // Answers every records request with records first..last of `total`
    // ("R<n>", status n % 5 as text).
    void AnswerRecords(int first, int last, int total)
    {
        json value = json::array();
        for (int n = first; n <= last; ++n) {
            // Days cycle by n % 9 + 1, so R8 falls on day 9 and R9 on day 1; status n % 5 gives R1
            // "1" and R4 "4".
            value.push_back({{"createtime", "2026-12-0" + std::to_string(n % 9 + 1) + " 08:00:00"},
                {"repairid", "R" + std::to_string(n)}, {"status", std::to_string(n % 5)}, {"handler", "Li"},
                {"content", "problem " + std::to_string(n)}});
        }
        Answer("CLIENT_REQ_REPIRELIST", "ADAPTER_REP_REPIRELIST", {{"allnum", total}, {"value", value}});
    }

    std::vector<std::string> PagesAsked() const
    {
        std::vector<std::string> pages;
        for (const json& request : Sent("CLIENT_REQ_REPIRELIST")) {
            // A request without a page field shows up as an empty string.
            pages.push_back(request.value("page", ""));
        }
        return pages;
    }
};

// Gives a null window until the dialog pointer is set, so WhenOpen probes can poll it.
template<typename Dialog> HWND WindowOf(Dialog* dialog)
{
    return dialog != nullptr ? dialog->GetHWND() : nullptr;
}

} // namespace

TEST_F(RecordsTest, KeysPageThroughTheRecordsAndShowDetails)
{
    UseModelAndLanguage("PX10", "English");
    // First page: 8 of 12 records, so previous is off and next on; the request carries the device
    // uuid and a page size of "8".
    AnswerRecords(1, 8, 12);
    KdCloudFixRecordFrame frame;
    OpenAt(frame, 800, 500);
    UiDriver ui(frame.GetHWND());
    EXPECT_EQ(ui.Text("FixCode_0"), "R1");
    EXPECT_EQ(ui.Text("FixStatus_0"), "Untreated");
    // R1's status "1" is expected to show as Untreated and R4's "4" as Closed.
    EXPECT_EQ(ui.Text("FixStatus_3"), "Closed") << "status \"4\"";
    EXPECT_EQ(ui.Text("FixName_7"), "Li");
    EXPECT_EQ(ui.CurSel("List_fix"), 0);
    EXPECT_FALSE(ui.IsEnabled("Btn_PrePage"));
    EXPECT_TRUE(ui.IsEnabled("Btn_NextPage"));
    EXPECT_TRUE(ui.IsEnabled("Btn_fixR_look"));
    EXPECT_EQ(Sent("CLIENT_REQ_REPIRELIST").at(0)["uuid"], kDevice);
    EXPECT_EQ(Sent("CLIENT_REQ_REPIRELIST").at(0)["num"], "8");

    // The second page holds only R9 to R12, so rows 4 and up stay empty and next is off at 12 of
    // 12.
    AnswerRecords(9, 12, 12);
    ui.KeyPress(VK_F2);
    EXPECT_EQ(ui.Text("FixCode_0"), "R9");
    EXPECT_EQ(ui.Text("FixCode_3"), "R12");
    EXPECT_EQ(ui.Text("FixCode_4"), "") << "rows past the records are empty";
    EXPECT_FALSE(ui.IsEnabled("Btn_NextPage"));
    ui.KeyPress(VK_F1);
    EXPECT_EQ(ui.Text("FixCode_0"), "R1");
    ui.KeyPress(VK_F2);
    EXPECT_EQ(ui.Text("FixCode_0"), "R9");
    // Going back to page 1 and on to page 2 again fetches nothing new: only "1" and "2" were
    // requested.
    EXPECT_EQ(PagesAsked(), (std::vector<std::string> {"1", "2"})) << "cached pages are not asked again";

    std::string shownId;
    std::string shownProblem;
    RECT rect {};
    WhenOpen([&] { return WindowOf(frame.DetailsDialog()); },
        [&](HWND details) {
            UiDriver look(details);
            shownId = look.Text("Text_RepNo");
            shownProblem = look.Text("Text_Problem");
            GetWindowRect(details, &rect);
            look.KeyPress(VK_F7);
        });
    // Down moves the selection from row 0 to row 1, which is R10 on page 2, and F3 opens its
    // details at 800 by 523.
    ui.KeyPress(VK_DOWN);
    ui.KeyPress(VK_F3);
    EXPECT_EQ(shownId, "R10") << "Down chose the second record";
    EXPECT_EQ(shownProblem, "problem 10");
    EXPECT_EQ(rect.right - rect.left, 800);
    EXPECT_EQ(rect.bottom - rect.top, 523);
    // F7 closed the details inside the callback; this one closes the records panel.
    ui.KeyPress(VK_F7);
    EXPECT_FALSE(IsWindow(frame.GetHWND()));
}

TEST_F(RecordsTest, NoRecordsOrNoDeviceLeaveEveryButtonOff)
{
    UseModelAndLanguage("PX20", "Chinese");
    // Both rounds expect every button off with zero records; the second removes the device-info
    // reply and clears the sent log, so the final check sees only that round's requests.
    for (bool deviceKnown : {true, false}) {
        if (!deviceKnown) {
            adapter.Forget("CLIENT_REQ_DEVICEINFOLOCAL");
            adapter.ClearRequests();
        }
        // first 1 and last 0 give an empty value array with a total of zero.
        AnswerRecords(1, 0, 0);
        KdCloudFixRecordFrame frame;
        OpenAt(frame, 1024, 665);
        UiDriver ui(frame.GetHWND());
        EXPECT_FALSE(ui.IsEnabled("Btn_PrePage")) << deviceKnown;
        EXPECT_FALSE(ui.IsEnabled("Btn_NextPage")) << deviceKnown;
        EXPECT_FALSE(ui.IsEnabled("Btn_fixR_look")) << deviceKnown;
        EXPECT_EQ(ui.Text("FixCode_0"), "") << deviceKnown;
        // F3 with nothing listed opens no details.
        ui.KeyPress(VK_F3);
        EXPECT_EQ(frame.DetailsDialog(), nullptr);
    }
    EXPECT_TRUE(Sent("CLIENT_REQ_REPIRELIST").empty()) << "no device, no request";
}

TEST_F(RecordsTest, DesktopPageListsRecordsWithDetailLinks)
{
    UseModelAndLanguage("Normal", "English");
    AnswerRecords(1, 8, 10);
    RepairPageHost host;
    OpenAt(host, 800, 600);
    UiDriver ui(host.GetHWND());
    // Opening the host sends nothing; Refresh is what loads the records.
    EXPECT_TRUE(Sent("CLIENT_REQ_REPIRELIST").empty()) << "loaded when the page is shown";
    host.page().Refresh();
    UiDriver::ProcessEvents();
    EXPECT_EQ(ui.Text("FixCode_7"), "R8");
    AnswerRecords(9, 10, 10);
    ASSERT_TRUE(ui.Click("Btn_NextPage"));
    EXPECT_EQ(ui.Text("FixCode_1"), "R10");
    // Page 2 holds R9 and R10, so row 2 has no record and its FixLook link is hidden.
    EXPECT_FALSE(ui.IsVisible("FixLook_2")) << "no record, no link";

    std::string shownId;
    WhenOpen([&] { return WindowOf(host.page().DetailsDialog()); },
        [&](HWND details) {
            shownId = UiDriver(details).Text("Text_RepNo");
            UiDriver(details).Click("Btn_Back");
        });
    ASSERT_TRUE(ui.Click("FixLook_1"));
    EXPECT_EQ(shownId, "R10");

    RECT formRect {};
    WhenOpen([&] { return WindowOf(host.page().FormDialog()); },
        [&](HWND form) {
            GetWindowRect(form, &formRect);
            UiDriver(form).Click("Btn_cancel");
        });
    // Page 1 is scripted again before Btn_post, because after the form closes the list starts over
    // from page 1.
    AnswerRecords(1, 8, 10);
    ASSERT_TRUE(ui.Click("Btn_post"));
    // The form is expected at 800 by 500.
    EXPECT_EQ(formRect.right - formRect.left, 800);
    EXPECT_EQ(formRect.bottom - formRect.top, 500);
    EXPECT_EQ(ui.Text("FixCode_0"), "R1") << "the records start again from page 1";

    bool codeOpened = false;
    WhenOpen([&] { return WindowOf(host.page().CodeDialog()); },
        [&](HWND code) {
            codeOpened = true;
            UiDriver(code).Click("Btn_Back");
        });
    // Btn_postcode opens the code dialog, closed with its Btn_Back.
    ASSERT_TRUE(ui.Click("Btn_postcode"));
    EXPECT_TRUE(codeOpened);
}

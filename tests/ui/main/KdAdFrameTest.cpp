/*
 * Tests the KdAdFrame notice popup and PopupPresenter, which shows such popups one at a time over
 * the main window. A popup shows its message in the interface language with Go to and Close
 * buttons and opens its link through the installed desktop. It closes itself on kCloseTimer, and
 * on the panel models PX10 and PX20 it also answers F6 and F7. Modal runs are driven from queued
 * timers: RunModal queues one action for a single popup, and PopupScript polls the presenter so
 * that each popup it shows gets its own step.
 */
#include "ui/main/KdAdFrame.h"

#include "platform/TextEncoding.h"
#include "platform/qt/ScriptedDesktop.h"
#include "support/ProgramSkins.h"
#include "support/TestSettings.h"
#include "support/UiDriver.h"
#include "toolkit/CControlUI.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/CWindowWnd.h"
#include "toolkit/WinApi.h"
#include "ui/framework/DialogSlot.h"
#include "ui/framework/UiText.h"
#include "ui/main/KdAdFrameSkin.h"
#include "ui/main/PopupPresenter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace DuiLib;

namespace {

// The tests read the fields in order as the Chinese text, the English text and the link; the last
// field is not checked here.
const PopupMessage kNotice {
    "今晚维护", "Maintenance tonight", "https://kdcloud.example.com/notice/7", "n.png"};

// Stands in for the main window the popups are placed by.
class MainStandIn final : public CWindowWnd {
protected:
    // The only thing it changes is the class name, which it reports as the main window's.
    LPCTSTR GetWindowClassName() const override { return "VoDiviravEZUduru"; }
};

// Popups drawn from the program's own skins, with a desktop that records the
// links instead of opening them.
class AdFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(skins.Found()) << skins.Folder();
        SetDesktop(desktop);
    }

    void TearDown() override { SetDesktop(nullptr); }

    // Creates the frame modeless at (10, 20), 300 by 250, and lets its first events run before the
    // test reads it.
    static std::unique_ptr<KdAdFrame> Open(const PopupMessage& message)
    {
        auto frame = std::make_unique<KdAdFrame>(message);
        EXPECT_NE(frame->Create(nullptr, "Message", kDialogStyle, 0, 10, 20, 300, 250), nullptr);
        UiDriver::ProcessEvents();
        return frame;
    }

    // Runs `frame` modally; `act` runs once the modal loop is up.
    static UINT RunModal(KdAdFrame& frame, std::function<void(UiDriver&)> act)
    {
        // A zero-delay single shot fires only once an event loop runs, so the action runs inside
        // ShowModal's loop. The frame is captured by reference and must outlive the call.
        QTimer::singleShot(0, [&frame, act] {
            UiDriver ui(frame.GetHWND());
            act(ui);
        });
        return frame.ShowModal();
    }

    std::shared_ptr<ScriptedDesktop> desktop = std::make_shared<ScriptedDesktop>();

private:
    ProgramSkins skins;
};

// Runs one step on each popup the presenter shows, from inside its modal run,
// in order; a popup is told from the one before by its English text.
class PopupScript {
public:
    using Step = std::function<void(KdAdFrame&)>;

    PopupScript(PopupPresenter& presenter, std::vector<Step> steps)
        : m_presenter(presenter)
        , m_steps(std::move(steps))
    {
        // Polls every millisecond, so the script must be built before Present starts the first
        // modal run and must stay alive until the presenter is done.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
        m_timer.start(1);
    }

    std::vector<std::string> shown;

private:
    void Tick()
    {
        KdAdFrame* popup = m_presenter.Current();
        // Skips ticks with no popup, a popup not yet created, the same popup as the last step, or
        // no steps left. Two popups in a row with the same English text would be taken for one.
        if (popup == nullptr || popup->GetHWND() == nullptr
            || (!shown.empty() && shown.back() == popup->Message().english)
            || shown.size() >= m_steps.size()) {
            return;
        }
        shown.push_back(popup->Message().english);
        // shown.size() - 1 is the index of the popup just recorded, so the first popup runs step
        // 0.
        m_steps[shown.size() - 1](*popup);
    }

    PopupPresenter& m_presenter;
    std::vector<Step> m_steps;
    QTimer m_timer;
};

// A notice with English text only, for tests run in English; the Chinese text and the last field
// stay empty.
PopupMessage Notice(const std::string& english, const std::string& link = {})
{
    return PopupMessage {"", english, link, ""};
}

} // namespace

TEST_F(AdFrameTest, ShowsTheNoticeAndItsButtonsInTheInterfaceLanguage)
{
    for (const char* model : {"Normal", "PX10", "PX20"}) {
        for (const bool english : {false, true}) {
            UseModelAndLanguage(model, english ? "English" : "Chinese");
            // Every model other than Normal is a panel here, and only panels have the title label.
            const bool panel = std::string(model) != "Normal";
            auto frame = Open(kNotice);
            UiDriver ui(frame->GetHWND());
            const std::string context = std::string(model) + (english ? " English" : " Chinese");
            EXPECT_EQ(ui.Text(AdPopup::TextMessage), Utf8ToAnsi(english ? kNotice.english : kNotice.chinese))
                << context;
            EXPECT_EQ(ui.Text(AdPopup::BtnCheck), UiText::Get(127, english)) << context;
            EXPECT_EQ(ui.Text(AdPopup::BtnClose), UiText::Get(4, english)) << context;
            EXPECT_TRUE(ui.IsEnabled(AdPopup::BtnCheck)) << context;
            EXPECT_EQ(ui.Exists(AdPopup::LabelTitle), panel) << context;
            if (panel) {
                EXPECT_EQ(ui.Text(AdPopup::LabelTitle), UiText::Get(93, english)) << context;
            }
            // The self-close timer runs.
            EXPECT_TRUE(KillTimer(frame->GetHWND(), KdAdFrame::kCloseTimer)) << context;
        }
    }
}

TEST_F(AdFrameTest, EmptyTextOfTheInterfaceLanguageStaysEmpty)
{
    UseModelAndLanguage("Normal", "English");
    auto frame = Open(PopupMessage {"只有中文", "", "", ""});
    // The Chinese text is not shown in its place when the English one is empty.
    EXPECT_EQ(UiDriver(frame->GetHWND()).Text(AdPopup::TextMessage), "");
}

TEST_F(AdFrameTest, GoToOpensTheLinkOnTheDesktopAndKeepsThePopup)
{
    UseModelAndLanguage("Normal", "Chinese");
    auto frame = Open(kNotice);
    UiDriver ui(frame->GetHWND());
    ASSERT_TRUE(ui.Click(AdPopup::BtnCheck));
    EXPECT_EQ(desktop->OpenedLinks(), std::vector<std::string> {kNotice.link});
    EXPECT_TRUE(IsWindow(frame->GetHWND()));
}

TEST_F(AdFrameTest, WithoutALinkGoToIsDisabledOnEveryModel)
{
    for (const char* model : {"Normal", "PX10", "PX20"}) {
        UseModelAndLanguage(model, "English");
        auto frame = Open(Notice("no link"));
        UiDriver ui(frame->GetHWND());
        // With an empty link the button is disabled, and neither a click nor F6 opens anything or
        // closes the popup.
        EXPECT_FALSE(ui.IsEnabled(AdPopup::BtnCheck)) << model;
        ui.Click(AdPopup::BtnCheck);
        ui.KeyPress(VK_F6);
        EXPECT_TRUE(desktop->OpenedLinks().empty()) << model;
        EXPECT_TRUE(IsWindow(frame->GetHWND())) << model;
    }
}

TEST_F(AdFrameTest, PanelKeysGoToTheLinkAndClose)
{
    for (const char* model : {"PX10", "PX20"}) {
        UseModelAndLanguage(model, "Chinese");
        auto frame = Open(kNotice);
        const UINT result = RunModal(*frame, [&](UiDriver& ui) {
            ui.KeyDown(VK_F6);
            EXPECT_TRUE(desktop->OpenedLinks().empty()) << model << ": the link opens on release";
            ui.KeyUp(VK_F6);
            EXPECT_EQ(desktop->OpenedLinks().size(), 1u) << model;
            ui.KeyPress(VK_F7);
        });
        // F7 ends the modal run with result 1, and the link list still holds a single entry, so F6
        // opened it only once.
        EXPECT_EQ(result, 1u) << model;
        EXPECT_EQ(desktop->OpenedLinks(), std::vector<std::string> {kNotice.link}) << model;
        // A fresh desktop per model keeps the link count at zero for the next pass. It must also
        // be installed with SetDesktop, since replacing the member alone leaves the old one in
        // use.
        desktop = std::make_shared<ScriptedDesktop>();
        SetDesktop(desktop);
    }
}

TEST_F(AdFrameTest, DesktopModelLeavesFunctionKeysAlone)
{
    UseModelAndLanguage("Normal", "English");
    auto frame = Open(kNotice);
    UiDriver ui(frame->GetHWND());
    ui.KeyPress(VK_F6);
    ui.KeyPress(VK_F7);
    UiDriver::ProcessEvents();
    EXPECT_TRUE(desktop->OpenedLinks().empty());
    EXPECT_TRUE(IsWindow(frame->GetHWND()));
}

TEST_F(AdFrameTest, ClosesItselfWhenItsTimerFires)
{
    UseModelAndLanguage("PX20", "English");
    auto frame = Open(kNotice);
    bool openAfterOtherTimer = false;
    const UINT result = RunModal(*frame, [&](UiDriver&) {
        // Any other timer id leaves the popup open; only kCloseTimer ends the modal run, with
        // result 1, and destroys the window.
        SendMessage(frame->GetHWND(), WM_TIMER, KdAdFrame::kCloseTimer + 1, 0);
        UiDriver::ProcessEvents();
        openAfterOtherTimer = IsWindow(frame->GetHWND()) != 0;
        SendMessage(frame->GetHWND(), WM_TIMER, KdAdFrame::kCloseTimer, 0);
    });
    EXPECT_TRUE(openAfterOtherTimer);
    EXPECT_EQ(result, 1u);
    EXPECT_FALSE(IsWindow(frame->GetHWND()));
}

TEST_F(AdFrameTest, CloseButtonClosesWithResultOne)
{
    UseModelAndLanguage("Normal", "Chinese");
    auto frame = Open(kNotice);
    EXPECT_EQ(RunModal(*frame, [](UiDriver& ui) { EXPECT_TRUE(ui.Click(AdPopup::BtnClose)); }), 1u);
}

TEST_F(AdFrameTest, PopupOpensWhereTheModelPutsItOnTopAndGivesTheFocusBack)
{
    struct Case {
        const char* model;
        int dy; // below the main window's top, or -1: centred on the work area
        int width;
    };
    // Worked case: the main window sits at (10, 20). A PX20 popup is then 300 wide at left 10 and
    // top 20 + 518 = 538, and a PX10 one is 800 wide at top 370. A Normal one is centred on the
    // screen's work area, and all are 250 high.
    for (const Case& c : {Case {"PX20", 518, 300}, Case {"PX10", 350, 800}, Case {"Normal", -1, 300}}) {
        UseModelAndLanguage(c.model, "English");
        MainStandIn main;
        ASSERT_NE(
            main.Create(nullptr, "DaDovizud V4.1.3", WS_POPUP | WS_VISIBLE, 0, 10, 20, 1024, 768), nullptr);
        SetForegroundWindow(main.GetHWND());
        UiDriver::ProcessEvents();
        // Kept so the test can check that the focus comes back to the main window once the popup
        // is gone.
        const HWND before = GetForegroundWindow();

        PopupPresenter presenter(main.GetHWND());
        RECT placed {};
        std::string title;
        UINT icon = 0;
        LONG exStyle = 0;
        PopupScript script(presenter, {[&](KdAdFrame& popup) {
            GetWindowRect(popup.GetHWND(), &placed);
            title = GetWindowText(popup.GetHWND());
            icon = popup.GetIconId();
            exStyle = GetWindowLong(popup.GetHWND(), GWL_EXSTYLE);
            popup.Close(1);
        }});
        // The checks that follow rely on Present returning only once the script step has seen and
        // closed the popup.
        presenter.Present(std::make_unique<PopupMessage>(kNotice));

        ASSERT_EQ(script.shown.size(), 1u) << c.model;
        EXPECT_EQ(placed.right - placed.left, c.width) << c.model;
        EXPECT_EQ(placed.bottom - placed.top, 250) << c.model;
        if (c.dy >= 0) {
            EXPECT_EQ(placed.left, 10) << c.model;
            EXPECT_EQ(placed.top, 20 + c.dy) << c.model;
        } else {
            const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
            // Centres are compared within 1 pixel, since halving an odd width or height rounds
            // down.
            EXPECT_NEAR((placed.left + placed.right) / 2, area.center().x(), 1) << c.model;
            EXPECT_NEAR((placed.top + placed.bottom) / 2, area.center().y(), 1) << c.model;
        }
        EXPECT_EQ(title, "Message") << c.model;
        EXPECT_EQ(icon, kProgramIcon) << c.model;
        EXPECT_NE(exStyle & static_cast<LONG>(WS_EX_TOPMOST), 0) << c.model;
        EXPECT_EQ(presenter.Current(), nullptr);
        // Lets the focus change arrive before the foreground window is read.
        UiDriver::ProcessEvents();
        EXPECT_EQ(GetForegroundWindow(), before) << c.model;
    }
}

TEST_F(AdFrameTest, NoticesArrivingWhileAPopupShowsFollowOneAfterTheOther)
{
    UseModelAndLanguage("PX20", "English");
    MainStandIn main;
    ASSERT_NE(main.Create(nullptr, "DaDovizud V4.1.3", WS_POPUP | WS_VISIBLE, 0, 0, 0, 1024, 768), nullptr);
    PopupPresenter presenter(main.GetHWND());
    size_t waitingBehindFirst = 0;
    size_t waitingBehindSecond = 0;
    std::string secondText;
    PopupScript script(presenter,
        {[&](KdAdFrame& first) {
             // The main window's handler is called again from inside the popup's modal run.
             presenter.Present(std::make_unique<PopupMessage>(Notice("second", "https://a.example")));
             // Both arrive while the first popup is up, so they wait in order behind it.
             presenter.Present(std::make_unique<PopupMessage>(Notice("third")));
             waitingBehindFirst = presenter.Waiting();
             // Closing the first popup through its own timer makes the presenter show the next
             // waiting notice.
             SendMessage(first.GetHWND(), WM_TIMER, KdAdFrame::kCloseTimer, 0);
         },
            [&](KdAdFrame& second) {
                waitingBehindSecond = presenter.Waiting();
                UiDriver ui(second.GetHWND());
                secondText = ui.Text(AdPopup::TextMessage);
                // PX20 is a panel, so F6 opens the second notice's link; the third has no link, so
                // this is the only link recorded.
                ui.KeyPress(VK_F6);
                ui.Click(AdPopup::BtnClose);
            },
            [&](KdAdFrame& third) { UiDriver(third.GetHWND()).KeyPress(VK_F7); }});
    // Starts the chain. It returns once all three popups have run their steps, with nothing left
    // current or waiting.
    presenter.Present(std::make_unique<PopupMessage>(Notice("first")));

    EXPECT_EQ(script.shown, (std::vector<std::string> {"first", "second", "third"}));
    EXPECT_EQ(waitingBehindFirst, 2u);
    EXPECT_EQ(waitingBehindSecond, 1u);
    EXPECT_EQ(secondText, "second");
    EXPECT_EQ(desktop->OpenedLinks(), std::vector<std::string> {"https://a.example"});
    EXPECT_EQ(presenter.Current(), nullptr);
    EXPECT_EQ(presenter.Waiting(), 0u);
}

TEST_F(AdFrameTest, DrawsTheNoticeInEveryModelAndLanguage)
{
    // Set DADOVIZUD_GRAB_DIR to keep the pictures for looking at them.
    const char* grabFolder = std::getenv("DADOVIZUD_GRAB_DIR");
    for (const char* model : {"Normal", "PX10", "PX20"}) {
        for (const bool english : {false, true}) {
            UseModelAndLanguage(model, english ? "English" : "Chinese");
            // Sizes the frame as PopupPresenter would for a 1024 by 768 main window, so the grab's
            // width follows the model.
            const RECT place = PopupPresenter::Placement(model, RECT {0, 0, 1024, 768});
            KdAdFrame frame(PopupMessage {"设备将于今晚22:00停机维护，请提前保存加工程序。",
                "The machine will be down for maintenance tonight at 22:00. Please save your programs.",
                "https://kdcloud.example.com/notice/7", ""});
            ASSERT_NE(frame.Create(nullptr, "Message", kDialogStyle, 0, 0, 0, place.right - place.left, 250),
                nullptr);
            UiDriver::ProcessEvents();
            const QImage image = UiDriver(frame.GetHWND()).Grab();
            const std::string context = std::string(model) + (english ? "_en" : "");
            ASSERT_EQ(image.width(), place.right - place.left) << context;
            ASSERT_EQ(image.height(), 250) << context;
            // The message is drawn: its area holds more than the background.
            CControlUI* text = UiDriver(frame.GetHWND()).Find(AdPopup::TextMessage);
            ASSERT_NE(text, nullptr) << context;
            const RECT area = text->GetPos();
            std::set<QRgb> colours;
            // The loops clip the control's rectangle to the image, so a rectangle reaching past an
            // edge reads no pixel outside it.
            for (int y = std::max(0, area.top); y < std::min(area.bottom, image.height()); ++y) {
                for (int x = std::max(0, area.left); x < std::min(area.right, image.width()); ++x) {
                    colours.insert(image.pixel(x, y));
                }
            }
            EXPECT_GT(colours.size(), 4u) << context;
            if (grabFolder != nullptr) {
                // Files are named ad_ plus the model, with an _en suffix for English, such as
                // ad_PX10_en.png.
                image.save(QString::fromStdString(std::string(grabFolder) + "/ad_" + context + ".png"));
            }
        }
    }
}

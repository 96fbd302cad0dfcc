/*
 * Tests the behaviour every dialog inherits from KdFrameBase, using a small TestFrame. Its skin
 * has a label naming the skin variant, a button bound to F1, a back button bound to F7 and three
 * edits. FrameTest writes one skin file per model and language, and UseModelAndLanguage picks the
 * variant before Open. Modal runs go through DialogSlot, whose Run blocks until the dialog closes,
 * so those tests queue their checks with QTimer::singleShot to run inside the dialog's loop. The
 * tests cover skin choice, window style, soft-key pictures and actions, the back key, focus,
 * placement, the input-field filter and adapter requests.
 */
#include "ui/framework/KdFrameBase.h"

#include "support/ScriptedAdapter.h"
#include "support/TestSettings.h"
#include "support/TestSkinFolder.h"
#include "support/UiDriver.h"
#include "toolkit/CButtonUI.h"
#include "toolkit/WinApi.h"
#include "ui/framework/DialogSlot.h"

#include <QTimer>
#include <gtest/gtest.h>

using namespace DuiLib;

namespace {

QByteArray Skin(const char* variant)
{
    return QByteArray("<Window><VerticalLayout>"
                      "<Label name=\"Lab_variant\" text=\"")
        + variant
        + "\" height=\"30\"/>"
          "<Button name=\"Btn_one\" height=\"30\"/><Button name=\"Btn_back\" height=\"30\"/>"
          "<Edit name=\"Edit_a\" height=\"30\"/><Edit name=\"Edit_b\" height=\"30\"/>"
          "<Edit name=\"Edit_c\" height=\"30\"/></VerticalLayout></Window>";
}

// A window of the kind every dialog is: F1 bound to a button, F7 the back
// key, optionally the input-field rules.
class TestFrame final : public KdFrameBase {
public:
    // inputFields installs the edit key filter, and focused names a control that gets the focus
    // once the controls are bound.
    explicit TestFrame(bool inputFields = false, const char* focused = nullptr)
        : KdFrameBase("test", SkinVariants::All)
        , m_inputFields(inputFields)
        , m_focused(focused)
    {
    }

    LPCTSTR GetWindowClassName() const override { return "KdTestFrame"; }

    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        // Counted before the base handler runs, so this counts every system key message that
        // reaches the window. The input-field test expects none.
        if (uMsg == WM_SYSKEYDOWN || uMsg == WM_SYSKEYUP) {
            ++systemKeysSeen;
        }
        return KdFrameBase::HandleMessage(uMsg, wParam, lParam);
    }

    void InitWindow() override
    {
        if (m_inputFields) {
            InstallInputFieldFilter();
        }
        using C = ControlBinding<TestFrame>;
        // Btn_one runs Act on a click or F1. Btn_back closes the dialog on a click or F7.
        static constexpr C kControls[] = {
            C("Btn_one").Key(VK_F1).OnClick(&TestFrame::Act),
            C("Btn_back").Key(VK_F7).OnClickBack(),
        };
        BindControls(kControls);
        if (m_focused != nullptr) {
            // Focus is set after BindControls, so the named control has the focus when the dialog
            // first shows, without a click.
            m_pm.FindControl(m_focused)->SetFocus();
        }
    }

    void Act() { ++actions; }

    AdapterClient& Client() { return *m_client; }

    int actions = 0;
    int systemKeysSeen = 0;

private:
    bool m_inputFields;
    const char* m_focused;
};

class FrameTest : public ::testing::Test {
protected:
    // skin_test.xml is the fallback and _en adds English. _px10 and _px20 add the panel models,
    // and only PX20 has an English panel skin.
    FrameTest()
        : m_skins({{"skin_test.xml", Skin("plain")}, {"skin_test_en.xml", Skin("plain english")},
            {"skin_test_px10.xml", Skin("px10")}, {"skin_test_px20.xml", Skin("px20")},
            {"skin_test_px20_en.xml", Skin("px20 english")}})
    {
    }

    // Creates `frame` as a top-level window of the current model.
    static void Open(TestFrame& frame)
    {
        ASSERT_NE(frame.Create(nullptr, "test", kDialogStyle, 0, 10, 20, 400, 300), nullptr);
        UiDriver::ProcessEvents();
    }

    TestSkinFolder m_skins;
};

} // namespace

TEST_F(FrameTest, SkinFollowsModelAndLanguage)
{
    struct Case {
        const char* model;
        const char* language;
        const char* shown;
    };
    const Case cases[] = {
        {"PX20", "English", "px20 english"},
        {"PX10", "Chinese", "px10"},
        {"Normal", "English", "plain english"},
        {"Normal", "english", "plain"},
    };
    for (const Case& c : cases) {
        UseModelAndLanguage(c.model, c.language);
        TestFrame frame;
        Open(frame);
        EXPECT_EQ(UiDriver(frame.GetHWND()).Text("Lab_variant"), c.shown) << c.model << " " << c.language;
    }
}

TEST_F(FrameTest, PanelWindowsLoseTheirCaption)
{
    UseModelAndLanguage("PX10", "Chinese");
    TestFrame panel;
    Open(panel);
    // A panel model strips WS_CAPTION even though Open asks for kDialogStyle. The Normal desktop
    // model keeps it.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(panel.GetHWND(), GWL_STYLE)) & WS_CAPTION, 0u);

    UseModelAndLanguage("Normal", "Chinese");
    TestFrame desktop;
    Open(desktop);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(desktop.GetHWND(), GWL_STYLE)) & WS_CAPTION, WS_CAPTION);
}

TEST_F(FrameTest, HeldSoftKeyShowsPressedPictureAndActsOnceOnRelease)
{
    struct Case {
        const char* model;
        const char* pressed;
        const char* normal;
    };
    for (const Case& c : {Case {"PX10", "PX10E-F1-1.bmp", "PX10E-F1-0.bmp"},
             Case {"PX20", "PX20-F1-1.bmp", "PX20-F1-0.bmp"}}) {
        UseModelAndLanguage(c.model, "Chinese");
        TestFrame frame;
        Open(frame);
        UiDriver ui(frame.GetHWND());
        CControlUI* button = ui.Find("Btn_one");
        ASSERT_NE(button, nullptr);
        // Repeated key-downs, as auto-repeat sends them, keep the pressed picture but do not act.
        // The action runs once, on the key-up. Each model has its own picture names.
        ui.KeyDown(VK_F1);
        ui.KeyDown(VK_F1);
        ui.KeyDown(VK_F1);
        EXPECT_EQ(button->GetBkImage(), c.pressed);
        EXPECT_EQ(frame.actions, 0);
        ui.KeyUp(VK_F1);
        EXPECT_EQ(button->GetBkImage(), c.normal);
        EXPECT_EQ(frame.actions, 1);
    }
}

TEST_F(FrameTest, DesktopModelLeavesFunctionKeysToTheToolkit)
{
    UseModelAndLanguage("Normal", "Chinese");
    TestFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    // On the desktop model F1 is left to the toolkit, so a key press does not fire the binding.
    ui.KeyPress(VK_F1);
    EXPECT_EQ(frame.actions, 0);
}

TEST_F(FrameTest, ClicksRunTheBoundActionsOnEveryModel)
{
    for (const char* model : {"Normal", "PX20"}) {
        UseModelAndLanguage(model, "English");
        TestFrame opener;
        Open(opener);
        DialogSlot<TestFrame> slot;
        int actions = 0;
        // Run blocks in the dialog's loop, so the clicks are queued to run once the dialog has
        // started. Btn_back closes it with result 1.
        QTimer::singleShot(0, [&] {
            UiDriver ui(slot.Get()->GetHWND());
            ui.Click("Btn_one");
            actions = slot.Get()->actions;
            ui.Click("Btn_back");
        });
        EXPECT_EQ(slot.Run(opener.GetHWND(), "TestDialog", DialogGeometry::ForPanel(model), false), 1u)
            << model;
        EXPECT_EQ(actions, 1) << model;
    }
}

TEST_F(FrameTest, BackKeyClosesTheDialogWithResultOne)
{
    UseModelAndLanguage("PX10", "Chinese");
    TestFrame opener;
    Open(opener);
    DialogSlot<TestFrame> slot;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(slot.IsOpen());
        UiDriver ui(slot.Get()->GetHWND());
        ui.KeyDown(VK_F7);
        // The PX10 back key uses a .png picture, while the PX10 F1 pictures above are .bmp.
        EXPECT_EQ(ui.Find("Btn_back")->GetBkImage(), "PX10E-F7-1.png");
        ui.KeyUp(VK_F7);
    });
    EXPECT_EQ(slot.Run(opener.GetHWND(), "TestDialog", DialogGeometry::ForPanel("PX10"), false), 1u);
    EXPECT_FALSE(slot.IsOpen());
}

TEST_F(FrameTest, WhatIsTypedGoesIntoTheBoxTheDialogFocusedWithoutAClick)
{
    for (const char* model : {"Normal", "PX10", "PX20"}) {
        UseModelAndLanguage(model, "Chinese");
        TestFrame opener;
        Open(opener);
        DialogSlot<TestFrame> slot;
        std::string typed;
        std::string focused;
        QTimer::singleShot(0, [&] {
            UiDriver ui(slot.Get()->GetHWND());
            focused = ui.FocusedName();
            EXPECT_TRUE(ui.Type("1234")) << model;
            typed = ui.Text("Edit_b");
            ui.Click("Btn_back");
        });
        // The last argument names the edit that Run focuses on opening. Typing then goes there
        // without a click, on the desktop and panel models alike.
        slot.Run(opener.GetHWND(), "TestDialog", DialogGeometry::ForPanel(model), false, false, "Edit_b");
        EXPECT_EQ(focused, "Edit_b") << model;
        EXPECT_EQ(typed, "1234") << model;
    }
}

TEST_F(FrameTest, DialogOpensOnceAtItsModelsPlace)
{
    struct Case {
        const char* model;
        RECT expected; // relative to the opener at (10, 20)
    };
    // Sizes are 800 x 523 for PX10, 1024 x 665 for PX20 and 800 x 525 for other models, all at
    // left 10.
    const Case cases[] = {
        {"PX10", {10, 97, 810, 620}}, {"PX20", {10, 123, 1034, 788}},
        {"Other", {10, 95, 810, 620}}, // any model that is not a panel nor "Normal"
    };
    for (const Case& c : cases) {
        UseModelAndLanguage(c.model, "Chinese");
        TestFrame opener;
        Open(opener);
        DialogSlot<TestFrame> slot;
        bool secondOpened = true;
        RECT placed {};
        QTimer::singleShot(0, [&] {
            GetWindowRect(slot.Get()->GetHWND(), &placed);
            // A second Run while the slot's dialog is still open returns no value, so the slot
            // never holds two dialogs. Close(7) then makes the outer Run return 7.
            secondOpened = slot.Run(opener.GetHWND(), "TestDialog", DialogGeometry::ForPanel(c.model), false)
                               .has_value();
            slot.Get()->Close(7);
        });
        EXPECT_EQ(slot.Run(opener.GetHWND(), "TestDialog", DialogGeometry::ForPanel(c.model), false), 7u);
        EXPECT_FALSE(secondOpened) << c.model;
        EXPECT_EQ(placed.left, c.expected.left) << c.model;
        EXPECT_EQ(placed.top, c.expected.top) << c.model;
        EXPECT_EQ(placed.right - placed.left, c.expected.right - c.expected.left) << c.model;
        EXPECT_EQ(placed.bottom - placed.top, c.expected.bottom - c.expected.top) << c.model;
    }
}

TEST_F(FrameTest, InputFieldsCycleWithTabAndArrowsAndSwallowSystemKeys)
{
    UseModelAndLanguage("PX10", "Chinese");
    TestFrame frame(true);
    Open(frame);
    UiDriver ui(frame.GetHWND());
    ASSERT_TRUE(ui.Click("Edit_a"));
    ASSERT_EQ(ui.FocusedName(), "Edit_a");
    // Tab and Down move the focus to the next edit, and Up moves it to the previous one.
    ui.KeyPress(VK_TAB);
    EXPECT_EQ(ui.FocusedName(), "Edit_b");
    ui.KeyPress(VK_DOWN);
    EXPECT_EQ(ui.FocusedName(), "Edit_c");
    ui.KeyPress(VK_UP);
    EXPECT_EQ(ui.FocusedName(), "Edit_b");

    // F1 acts even while an edit has the focus.
    ui.KeyPress(VK_F1);
    EXPECT_EQ(frame.actions, 1);

    // F10 and Alt are system keys. With the filter installed, neither reaches HandleMessage, so
    // systemKeysSeen stays 0.
    ui.KeyPress(VK_F10);
    ui.KeyPress(VK_MENU, true);
    EXPECT_EQ(frame.systemKeysSeen, 0);
}

TEST_F(FrameTest, WindowsAskTheScriptedAdapter)
{
    UseModelAndLanguage("PX10", "Chinese");
    ScriptedAdapter adapter;
    // The Value of the first item in the scripted reply becomes configValue. The request list
    // shows the frame sent exactly one request.
    adapter.Reply(
        "CLIENT_REQ_CONFIG", {{"ID", "ADAPTER_REP_CONFIG"}, {"Items", {{{"Value", "open_outernet"}}}}});
    TestFrame frame;
    Open(frame);
    EXPECT_TRUE(frame.Client().CLIENT_REQ_CONFIG());
    EXPECT_EQ(frame.Client().configValue(), "open_outernet");
    EXPECT_EQ(adapter.RequestIds(), std::vector<std::string> {"CLIENT_REQ_CONFIG"});
}

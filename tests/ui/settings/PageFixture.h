#pragma once

#include "DialogFixture.h"
#include "platform/qt/ScriptedDesktop.h"
#include "ui/framework/KdFrameBase.h"
#include "ui/settings/ClickGuard.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A stand-in for the desktop main window around one of its pages: it builds
// the page's own skin from "skin.zip", creates the page object on it, hands
// it the window's notifications, and answers the messages the page posts
// the way the main window does (status refresh, language result).
template<typename Page> class PageHost final : public KdFrameBase {
public:
    PageHost(const char* page, std::function<bool()> pressGate)
        : KdFrameBase(page, SkinVariants::LanguageOnly)
        , m_pressGate(std::move(pressGate))
    {
    }

    DuiLib::LPCTSTR GetWindowClassName() const override { return "PageHost"; }

    Page& page() { return *m_page; }

    // The page's posted messages that reached the window, in order.
    std::vector<DuiLib::UINT> received;

    DuiLib::LRESULT HandleMessage(DuiLib::UINT uMsg, DuiLib::WPARAM wParam, DuiLib::LPARAM lParam) override
    {
        if constexpr (requires(Page & p) { p.ShowLanguageResult(wParam); }) {
            if (uMsg == Page::kLanguageResultMessage) {
                received.push_back(uMsg);
                m_page->ShowLanguageResult(wParam);
                return 0;
            }
        }
        if constexpr (requires { Page::kStatusRefreshMessage; }) {
            if (uMsg == Page::kStatusRefreshMessage) {
                received.push_back(uMsg);
                m_page->Refresh();
                return 0;
            }
        }
        return KdFrameBase::HandleMessage(uMsg, wParam, lParam);
    }

protected:
    void InitWindow() override
    {
        m_page = std::make_unique<Page>(m_pm, m_hWnd, *m_client, *m_settings, m_pressGate);
        if constexpr (requires(Page & p) { p.Init(); }) {
            m_page->Init();
        }
    }

    void Notify(DuiLib::TNotifyUI& msg) override { m_page->Notify(msg); }

private:
    std::function<bool()> m_pressGate;
    std::unique_ptr<Page> m_page;
};

// Desktop pages drawn from the program's own skins on the "Normal" model,
// with a scripted adapter, a scripted desktop catching the message boxes and
// a press gate on the test's clock.
class PageFixture : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        UseModelAndLanguage("Normal", "English");
        SetDesktop(desktop);
    }

    void TearDown() override
    {
        SetDesktop(nullptr);
        DialogFixture::TearDown();
    }

    // Opens `host` the size of the main window's page area and lets the page
    // show its first state.
    template<typename Page> static void Open(PageHost<Page>& host)
    {
        ASSERT_NE(host.Create(nullptr, "page", kDialogStyle, 0, 0, 0, 900, 720), nullptr);
        UiDriver::ProcessEvents();
    }

    std::function<bool()> Gate()
    {
        return [this] { return gate.Pass(); };
    }

    // The texts of the message boxes shown so far.
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const ScriptedDesktop::MessageBoxCall& call : desktop->MessageBoxes()) {
            texts.push_back(call.text);
        }
        return texts;
    }

    const ScriptedDesktop::MessageBoxCall& LastBox() const { return desktop->MessageBoxes().back(); }

    std::shared_ptr<ScriptedDesktop> desktop = std::make_shared<ScriptedDesktop>();
    // The gate the main window shares among its switches, with the same rule.
    ClickGuard gate;
};

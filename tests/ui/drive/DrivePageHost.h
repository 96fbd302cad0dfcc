#pragma once

#include "link/AdapterClient.h"
#include "toolkit/WinApi.h"
#include "ui/drive/KdDrivePage.h"
#include "ui/framework/AdapterWorker.h"
#include "ui/framework/KdFrameBase.h"

#include <memory>

// A stand-in for the desktop main window around its drive page: it builds
// the page's own skin, hands it the window's notifications and shows the
// reads the page posts, as the main window does.
class DrivePageHost final : public KdFrameBase {
public:
    DrivePageHost()
        : KdFrameBase("kddrive", SkinVariants::LanguageOnly)
    {
    }

    DuiLib::LPCTSTR GetWindowClassName() const override { return "DrivePageHost"; }

    KdDrivePage& page() { return *m_page; }
    int readsShown = 0;

    // The main window's timer 3 while the page is shown.
    void RefreshAside() { m_page->RefreshAside(*m_worker); }

    DuiLib::LRESULT HandleMessage(DuiLib::UINT uMsg, DuiLib::WPARAM wParam, DuiLib::LPARAM lParam) override
    {
        if (uMsg == DriveRead::kMessage) {
            if (const DriveRead* read = DuiLib::PayloadOf<DriveRead>(lParam)) {
                m_page->ShowRead(*read);
                ++readsShown;
            }
            return 0;
        }
        return KdFrameBase::HandleMessage(uMsg, wParam, lParam);
    }

protected:
    void InitWindow() override
    {
        m_page = std::make_unique<KdDrivePage>(m_pm, m_hWnd, *m_client, *m_settings);
        const AdapterLinkOptions options = m_client->options();
        m_worker = std::make_unique<AdapterWorker>(
            [options] { return std::make_unique<AdapterClient>(options, AdapterRequestKind::Probe); });
    }

    void Notify(DuiLib::TNotifyUI& msg) override { m_page->Notify(msg); }

private:
    std::unique_ptr<KdDrivePage> m_page;
    std::unique_ptr<AdapterWorker> m_worker;
};

/*
 * Shared base of the program's windows. Construction takes the shared client and settings and
 * picks the skin and soft keys from the model and language. WM_CREATE builds the skin and calls
 * InitWindow. HandleMessage routes each message by model. An optional pre-message filter gives
 * windows with input fields their key rules, and control events reach their bound actions through
 * the router.
 */
#include "ui/framework/KdFrameBase.h"

#include "toolkit/CControlUI.h"
#include "toolkit/CDialogBuilder.h"
#include "toolkit/WinApi.h"
#include "ui/framework/SharedAdapterClient.h"
#include "ui/framework/UiSettings.h"

using namespace DuiLib;

namespace {

// The keys the input field filter hands on to the soft keys even while an edit has focus.
bool IsFrameKey(WPARAM vk)
{
    return vk == VK_F1 || vk == VK_F6 || vk == VK_F7;
}

} // namespace

// m_variant and m_softKeys read m_settings, which works only because it is declared, and so
// initialised, before them.
KdFrameBase::KdFrameBase(std::string page, SkinVariants variants)
    : m_client(&SharedAdapterClient())
    , m_settings(&UiSettings::Shared())
    , m_variant(m_settings->Model(), m_settings->Language())
    , m_softKeys(m_settings->Model())
    , m_page(std::move(page))
    , m_variants(variants)
{
}

std::string KdFrameBase::GetSkinFile()
{
    return m_variant.SkinFile(m_page, m_variants);
}

std::string KdFrameBase::GetSkinFolder()
{
    return CPaintManagerUI::GetInstancePath();
}

LRESULT KdFrameBase::OnCreate(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    // The caption bit is cleared before the paint manager binds, so the panel window has no title
    // bar. Sibling and child clipping are added.
    if (!m_settings->IsNormal()) {
        const LONG style = GetWindowLong(m_hWnd, GWL_STYLE);
        SetWindowLong(m_hWnd, GWL_STYLE,
            static_cast<LONG>((static_cast<DWORD>(style) & ~WS_CAPTION) | WS_CLIPSIBLINGS | WS_CLIPCHILDREN));
    }
    m_pm.Init(m_hWnd);
    CPaintManagerUI::SetResourceZip("skin.zip", true);
    CDialogBuilder builder;
    CControlUI* root = builder.Create(GetSkinFile().c_str(), nullptr, BuilderCallback(), &m_pm);
    m_pm.AttachDialog(root);
    m_pm.AddNotifier(this);
    // InitWindow comes last, after the root is attached and the notifier registered, so controls
    // looked up there exist and their events reach Notify.
    InitWindow();
    bHandled = TRUE;
    return 0;
}

LRESULT KdFrameBase::OnTimer(UINT, BOOL& bHandled)
{
    // Unhandled, so HandleMessage passes the timer on to the paint manager and then the toolkit
    // default.
    bHandled = FALSE;
    return 0;
}

LRESULT KdFrameBase::OnKeyDown(UINT, WPARAM wParam, LPARAM, BOOL& bHandled)
{
    // Handled only when the soft key pad takes the key; any other key goes on to the paint
    // manager.
    bHandled = m_softKeys.KeyDown(static_cast<UINT>(wParam)) ? TRUE : FALSE;
    return 0;
}

LRESULT KdFrameBase::OnKeyUp(UINT, WPARAM wParam, LPARAM, BOOL& bHandled)
{
    bHandled = m_softKeys.KeyUp(static_cast<UINT>(wParam)) ? TRUE : FALSE;
    return 0;
}

void KdFrameBase::Notify(TNotifyUI& msg)
{
    // The router's answer is dropped: events of controls outside the tables are simply ignored.
    m_router.Notify(msg);
}

void KdFrameBase::InstallInputFieldFilter()
{
    // The flag keeps a second call from registering the filter twice.
    if (!m_inputFieldFilter) {
        m_inputFieldFilter = true;
        m_pm.AddPreMessageFilter(this);
    }
}

LRESULT KdFrameBase::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    // Anything not claimed below goes on through the paint manager's normal path.
    bHandled = false;
    if (!m_inputFieldFilter) {
        return 0;
    }
    // Receives the key handlers' output but is not read: a frame key is always claimed here, so
    // the edit never sees it.
    BOOL handled = TRUE;
    switch (uMsg) {
    case WM_KEYDOWN:
        if (IsFrameKey(wParam)) {
            OnKeyDown(uMsg, wParam, lParam, handled);
            bHandled = true;
        } else if (wParam == VK_TAB || wParam == VK_DOWN) {
            m_pm.SetNextTabControl(true);
            bHandled = true;
        } else if (wParam == VK_UP) {
            m_pm.SetNextTabControl(false);
            bHandled = true;
        }
        break;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        // Claiming F10 and Alt stops the system menu; other system keys pass.
        bHandled = wParam == VK_F10 || wParam == VK_MENU;
        break;
    case WM_KEYUP:
        if (IsFrameKey(wParam)) {
            OnKeyUp(uMsg, wParam, lParam, handled);
            bHandled = true;
        }
        break;
    default:
        break;
    }
    return 0;
}

LRESULT KdFrameBase::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // Any model but "Normal" counts as a panel.
    const bool panel = !m_settings->IsNormal();
    LRESULT result = 0;
    BOOL handled = FALSE;
    switch (uMsg) {
    case WM_CREATE:
        handled = TRUE;
        result = OnCreate(uMsg, wParam, lParam, handled);
        break;
    case WM_CLOSE:
        handled = TRUE;
        result = OnClose(uMsg, wParam, lParam, handled);
        break;
    case WM_TIMER:
        handled = TRUE;
        result = OnTimer(static_cast<UINT>(wParam), handled);
        break;
    // On "Normal" these non-client messages fall through to the paint manager and toolkit default.
    case WM_NCACTIVATE:
        if (panel) {
            handled = TRUE;
            result = OnNcActivate(uMsg, wParam, lParam, handled);
        }
        break;
    case WM_NCCALCSIZE:
        if (panel) {
            handled = TRUE;
            result = OnNcCalcSize(uMsg, wParam, lParam, handled);
        }
        break;
    case WM_KEYDOWN:
        if (panel) {
            handled = TRUE;
            result = OnKeyDown(uMsg, wParam, lParam, handled);
        }
        break;
    case WM_KEYUP:
        if (panel) {
            handled = TRUE;
            result = OnKeyUp(uMsg, wParam, lParam, handled);
        }
        break;
    default:
        break;
    }
    // A handler that sets handled to FALSE, as the default OnTimer does, sends the message on:
    // first to the paint manager, then to CWindowWnd.
    if (handled) {
        return result;
    }
    if (m_pm.MessageHandler(uMsg, wParam, lParam, result)) {
        return result;
    }
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

#pragma once

#include "toolkit/CPaintManagerUI.h"
#include "toolkit/CWindowWnd.h"
#include "toolkit/UIInterfaces.h"

#include <string>

namespace DuiLib {

// The base of the program's windows: one native window, one paint manager,
// the layout from a skin file. HandleMessage routes the common messages to
// the On... members below; what they leave unhandled (bHandled = FALSE)
// goes to the paint manager and then to the default handling.
class WindowImplBase : public CWindowWnd,
                       public INotifyUI,
                       public IMessageFilterUI,
                       public IDialogBuilderCallback {
public:
    WindowImplBase();
    ~WindowImplBase() override;

    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    // Called once the skin is attached (by the default OnCreate).
    virtual void InitWindow();
    // Control events; the default ignores them.
    void Notify(TNotifyUI& msg) override;
    // The pre-message filter; the default handles nothing.
    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;
    // Controls for element names the toolkit does not know; none by default.
    CControlUI* CreateControl(LPCTSTR pstrClass) override;

    CPaintManagerUI& PaintManager() { return m_pm; }

protected:
    virtual std::string GetSkinFolder();
    virtual std::string GetSkinFile() = 0;

    // Default: binds the paint manager, builds GetSkinFile() with this
    // window as builder callback, attaches it, registers the window as
    // notifier and calls InitWindow.
    virtual LRESULT OnCreate(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    // Default: unhandled, so the window is destroyed.
    virtual LRESULT OnClose(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    // Default: unhandled.
    virtual LRESULT OnDestroy(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    // Default: unhandled while minimised; otherwise returns TRUE when the
    // window is deactivated (wParam 0) and FALSE when activated.
    virtual LRESULT OnNcActivate(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    // Default: 0, no non-client area.
    virtual LRESULT OnNcCalcSize(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    // Default: HTCAPTION inside the skin's caption area unless a control
    // that takes input is there; HTCLIENT elsewhere.
    virtual LRESULT OnNcHitTest(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    // Default for the following: unhandled.
    virtual LRESULT OnSize(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnKeyDown(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnKillFocus(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnSetFocus(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnLButtonDown(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnLButtonUp(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnMouseMove(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnMouseWheel(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    // Messages not routed above; default unhandled.
    virtual LRESULT HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);

    // Default: leaves the paint manager's filters and notifiers empty.
    void OnFinalMessage(HWND hWnd) override;

    CPaintManagerUI m_pm;
};

} // namespace DuiLib

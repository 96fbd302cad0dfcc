#pragma once

#include "toolkit/UIInterfaces.h"
#include "toolkit/WinDefs.h"

#include <QFont>
#include <QImage>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QObject;
class QPainter;
class QWidget;

namespace DuiLib {

class CControlUI;
class ControlTimers;

// Binds a control tree to a window: lays the controls out, paints them,
// routes mouse and keys to them, keeps the keyboard focus, names, fonts,
// option groups and control timers, and hands control events to the
// window's notifiers. One per window. Also holds the process-wide resource
// settings (instance, resource folder, skin archive).
class CPaintManagerUI {
public:
    static constexpr DWORD kDefaultTextColor = 0xFF000000;
    static constexpr DWORD kDefaultDisabledColor = 0xFFA7A6AA;

    CPaintManagerUI();
    ~CPaintManagerUI();
    CPaintManagerUI(const CPaintManagerUI&) = delete;
    CPaintManagerUI& operator=(const CPaintManagerUI&) = delete;

    // Process-wide settings.
    static void SetInstance(HINSTANCE hInst);
    static HINSTANCE GetInstance();
    // The program's folder with a trailing '/'.
    static std::string GetInstancePath();
    static std::string GetCurrentPath();
    static void SetCurrentPath(LPCTSTR pStrPath);
    static void SetResourcePath(LPCTSTR pStrPath);
    static std::string GetResourcePath();
    // Skins and images come from this zip archive (relative to the resource
    // folder). With bCachedResourceZip the archive is opened once and kept.
    static void SetResourceZip(LPCTSTR pstrZip, bool bCachedResourceZip = false);
    static std::string GetResourceZip();
    static bool IsCachedResourceZip();
    // Runs the application's event loop until PostQuitMessage; returns its
    // code. Windows that hide keep the program running.
    static int MessageLoop();
    // Runs the pre-message filters of the window's paint manager. Returns
    // true when one of them handled the message.
    static bool TranslateMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    // The font used where no skin font applies.
    static QFont GetDefaultFont();

    // Binds the manager to a window. The window's painting, layout and input
    // go through this manager from then on.
    void Init(HWND hWnd, LPCTSTR pstrName = nullptr);
    // Called when the window is destroyed: the manager stops using it.
    void DetachWindow();
    HWND GetPaintWindow() const { return m_hWndPaint; }
    // The Qt widget of the window, or null when there is none.
    QWidget* GetPaintWidget() const;
    std::string GetName() const { return m_sName; }

    // Makes `pControl` the root of the window's controls (the previous root
    // is destroyed). Returns false for null.
    bool AttachDialog(CControlUI* pControl);
    CControlUI* GetRoot() const { return m_pRoot; }
    // Attaches a control tree to this manager under `pParent`.
    bool InitControls(CControlUI* pControl, CControlUI* pParent = nullptr);

    // Bookkeeping of controls; called by the controls themselves.
    void RegisterControl(CControlUI* pControl);
    void RenameControl(CControlUI* pControl, const std::string& oldName);
    void ReapObjects(CControlUI* pControl);
    void ReapSubtree(CControlUI* pControl);
    void ControlHidden(CControlUI* pControl);
    // Destroys the control once the current event has been handled.
    void AddDelayedCleanup(CControlUI* pControl);

    // Window attributes from the skin.
    SIZE GetInitSize() const { return m_szInitWindowSize; }
    // Sets the size the skin asks for; resizes the window.
    void SetInitSize(int cx, int cy);
    RECT GetCaptionRect() const { return m_rcCaption; }
    void SetCaptionRect(const RECT& rcCaption) { m_rcCaption = rcCaption; }
    SIZE GetRoundCorner() const { return m_szRoundCorner; }
    void SetRoundCorner(int cx, int cy) { m_szRoundCorner = SIZE {cx, cy}; }
    SIZE GetMinInfo() const { return m_szMinWindow; }
    void SetMinInfo(int cx, int cy);
    SIZE GetClientSize() const;
    DWORD GetBackgroundColor() const { return m_dwBackground; }
    void SetBackgroundColor(DWORD color);

    // Fonts by id; font 0 is the window's default font. Without a window the
    // fonts go to a table shared by all windows.
    void AddFont(int id, LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic);
    static void AddSharedFont(
        int id, LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic);
    // Returns the font; unknown ids (and -1) give the default font.
    QFont GetFont(int id) const;

    QImage GetImage(LPCTSTR bitmap) const;

    void AddDefaultAttributeList(LPCTSTR pStrControlName, LPCTSTR pStrControlAttrList);
    std::string GetDefaultAttributeList(LPCTSTR pStrControlName) const;

    bool AddOptionGroup(LPCTSTR pStrGroupName, CControlUI* pControl);
    const std::vector<CControlUI*>* GetOptionGroup(LPCTSTR pStrGroupName) const;
    void RemoveOptionGroup(LPCTSTR pStrGroupName, CControlUI* pControl);

    // The control with the keyboard focus, or null.
    CControlUI* GetFocus() const { return m_pFocus; }
    // Moves the focus ("killfocus" to the old control, "setfocus" to the new
    // one). Hidden or disabled controls do not take it; null clears it.
    void SetFocus(CControlUI* pControl);
    // Moves the focus to the next (or previous) control that Tab stops at,
    // in skin order, wrapping around. Returns false when there is none.
    bool SetNextTabControl(bool bForward = true);

    // Control timers: the control gets UIEVENT_TIMER (and, by default, the
    // window a "timer" notification) every uElapse ms.
    bool SetTimer(CControlUI* pControl, UINT nTimerID, UINT uElapse);
    bool KillTimer(CControlUI* pControl, UINT nTimerID);
    void KillTimer(CControlUI* pControl);
    void RemoveAllTimers();

    bool AddNotifier(INotifyUI* pControl);
    bool RemoveNotifier(INotifyUI* pControl);
    // Hands a notification to every notifier, at once.
    void SendNotify(TNotifyUI& Msg);
    void SendNotify(CControlUI* pControl, LPCTSTR pstrMessage, WPARAM wParam = 0, LPARAM lParam = 0);

    // Pre-message filters see input and queued messages before the window.
    bool AddPreMessageFilter(IMessageFilterUI* pFilter);
    bool RemovePreMessageFilter(IMessageFilterUI* pFilter);
    // Message filters see what reaches MessageHandler first.
    bool AddMessageFilter(IMessageFilterUI* pFilter);
    bool RemoveMessageFilter(IMessageFilterUI* pFilter);

    // The pre-message stage: the filters, then Tab moving the focus.
    bool PreMessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes);
    // The controls' handling of a window message (mouse, keys, activation).
    // Returns true when the message was used.
    bool MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes);

    // The topmost control under the point that takes the mouse, or null.
    CControlUI* FindControl(POINT pt);
    // The control of that name, or null.
    CControlUI* FindControl(LPCTSTR pstrName) const;
    CControlUI* FindSubControlByName(CControlUI* pParent, LPCTSTR pstrName) const;

    void Invalidate();
    void Invalidate(const RECT& rcItem);
    // Asks for a new layout before the next paint.
    void NeedUpdate();
    bool IsUpdateNeeded() const { return m_bUpdateNeeded; }
    // Lays the controls out now when a layout is pending.
    void UpdateLayout();
    // Paints the part rcPaint of the window.
    void Paint(QPainter& painter, const RECT& rcPaint);
    POINT GetMousePos() const { return m_ptLastMousePos; }
    // The tool tip of the control under the point. Returns false when none.
    bool ToolTipAt(POINT pt, std::string& tip, RECT& area);

    // A control drawn above all others and given the mouse first (drop
    // lists); `owner` is the control it belongs to. Any click outside closes
    // it.
    void ShowOverlay(CControlUI* pOverlay, CControlUI* pOwner);
    void CloseOverlay();
    CControlUI* GetOverlay() const { return m_pOverlay; }

private:
    static bool RunFilters(const std::vector<IMessageFilterUI*>& filters, UINT uMsg, WPARAM wParam,
        LPARAM lParam, LRESULT& lRes);
    void FlushDelayedCleanup();
    void SendEvent(CControlUI* pControl, int type, POINT pt, WPARAM wParam = 0, UINT key = 0);
    bool HandleButtonDown(int type, POINT pt, WPARAM keys);
    void HandleMouseMove(POINT pt, WPARAM keys);
    void SendWindowInit();
    static bool IsInside(const CControlUI* control, const CControlUI* ancestor);

    HWND m_hWndPaint = nullptr;
    std::string m_sName;
    CControlUI* m_pRoot = nullptr;
    CControlUI* m_pFocus = nullptr;
    CControlUI* m_pEventHover = nullptr;
    CControlUI* m_pEventClick = nullptr;
    CControlUI* m_pOverlay = nullptr;
    CControlUI* m_pOverlayOwner = nullptr;
    POINT m_ptLastMousePos {-1, -1};
    SIZE m_szInitWindowSize {};
    SIZE m_szMinWindow {};
    SIZE m_szRoundCorner {};
    RECT m_rcCaption {};
    DWORD m_dwBackground = 0xFFFFFFFF;
    bool m_bUpdateNeeded = true;
    bool m_bWindowInitSent = false;
    std::unordered_map<std::string, CControlUI*> m_names;
    std::map<std::string, std::vector<CControlUI*>> m_optionGroups;
    std::map<int, QFont> m_fonts;
    std::map<std::string, std::string> m_defaultAttributes;
    std::vector<INotifyUI*> m_notifiers;
    std::vector<IMessageFilterUI*> m_preFilters;
    std::vector<IMessageFilterUI*> m_filters;
    std::vector<CControlUI*> m_delayedCleanup;
    std::unique_ptr<ControlTimers> m_timers;
    // Queued deferred work runs in this object's context, so that work still
    // queued when the manager dies is dropped with it.
    std::unique_ptr<QObject> m_cleanupContext;
};

} // namespace DuiLib

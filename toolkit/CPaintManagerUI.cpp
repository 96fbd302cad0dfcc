#include "toolkit/CPaintManagerUI.h"

#include "toolkit/AnsiText.h"
#include "toolkit/CControlUI.h"
#include "toolkit/ImageCache.h"
#include "toolkit/NativeWindow.h"
#include "toolkit/ResourceStore.h"
#include "toolkit/WinApi.h"
#include "toolkit/WindowRegistry.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTimerEvent>
#include <algorithm>
#include <unistd.h>

namespace DuiLib {

// Receives the Qt timers of control timers and runs deferred work; dies with
// its manager, which drops whatever was still queued for it.
class CPaintManagerUI::TimerHost : public QObject {
public:
    explicit TimerHost(CPaintManagerUI* owner)
        : m_owner(owner)
    {
    }

protected:
    void timerEvent(QTimerEvent* event) override { m_owner->FireTimer(event->timerId()); }

private:
    CPaintManagerUI* m_owner;
};

namespace {

HINSTANCE g_instance = nullptr;

std::map<int, QFont>& SharedFonts()
{
    static std::map<int, QFont> fonts;
    return fonts;
}

QFont MakeFont(LPCTSTR name, int size, bool bold, bool underline, bool italic)
{
    QFont font;
    QStringList families;
    if (name != nullptr && *name != '\0')
        families << AnsiToQString(name);
    families << QStringLiteral("WenQuanYi Micro Hei") << QStringLiteral("Noto Sans CJK SC")
             << QStringLiteral("Sans Serif");
    font.setFamilies(families);
    font.setPixelSize(size > 0 ? size : 14);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setItalic(italic);
    return font;
}

CControlUI* FindByPoint(CControlUI* control, LPVOID)
{
    return control;
}

CControlUI* FindByName(CControlUI* control, LPVOID data)
{
    return control->GetName() == static_cast<const char*>(data) ? control : nullptr;
}

CControlUI* CollectAll(CControlUI* control, LPVOID data)
{
    static_cast<std::vector<CControlUI*>*>(data)->push_back(control);
    return nullptr;
}

CControlUI* CollectTabStops(CControlUI* control, LPVOID data)
{
    if ((control->GetControlFlags() & UIFLAG_TABSTOP) != 0 && control->IsKeyboardEnabled())
        static_cast<std::vector<CControlUI*>*>(data)->push_back(control);
    return nullptr;
}

template<typename T> bool AddUnique(std::vector<T*>& list, T* item)
{
    if (item == nullptr || std::find(list.begin(), list.end(), item) != list.end())
        return false;
    list.push_back(item);
    return true;
}

template<typename T> bool RemoveItem(std::vector<T*>& list, T* item)
{
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

} // namespace

CPaintManagerUI::CPaintManagerUI()
    : m_timerHost(std::make_unique<TimerHost>(this))
{
}

CPaintManagerUI::~CPaintManagerUI()
{
    if (auto* window = static_cast<NativeWindow*>(GetPaintWidget());
        window != nullptr && window->PaintManager() == this)
        window->SetPaintManager(nullptr);
    RemoveAllTimers();
    m_pOverlay = nullptr;
    m_pOverlayOwner = nullptr;
    CControlUI* root = m_pRoot;
    m_pRoot = nullptr;
    delete root;
    std::vector<CControlUI*> cleanup;
    cleanup.swap(m_delayedCleanup);
    for (CControlUI* control : cleanup)
        delete control;
}

void CPaintManagerUI::SetInstance(HINSTANCE hInst)
{
    g_instance = hInst;
}

HINSTANCE CPaintManagerUI::GetInstance()
{
    return g_instance;
}

std::string CPaintManagerUI::GetInstancePath()
{
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationDirPath().toStdString() + "/";
    char path[4096];
    ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0)
        return "./";
    std::string exe(path, static_cast<size_t>(length));
    return exe.substr(0, exe.rfind('/') + 1);
}

std::string CPaintManagerUI::GetCurrentPath()
{
    return QDir::currentPath().toStdString() + "/";
}

void CPaintManagerUI::SetCurrentPath(LPCTSTR pStrPath)
{
    if (pStrPath != nullptr)
        QDir::setCurrent(QString::fromLocal8Bit(pStrPath));
}

void CPaintManagerUI::SetResourcePath(LPCTSTR pStrPath)
{
    ResourceStore::SetResourcePath(pStrPath != nullptr ? pStrPath : "");
}

std::string CPaintManagerUI::GetResourcePath()
{
    return ResourceStore::ResourcePath();
}

void CPaintManagerUI::SetResourceZip(LPCTSTR pstrZip, bool bCachedResourceZip)
{
    ResourceStore::SetResourceZip(pstrZip != nullptr ? pstrZip : "", bCachedResourceZip);
}

std::string CPaintManagerUI::GetResourceZip()
{
    return ResourceStore::ResourceZip();
}

bool CPaintManagerUI::IsCachedResourceZip()
{
    return ResourceStore::IsCachedResourceZip();
}

int CPaintManagerUI::MessageLoop()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    return QCoreApplication::exec();
}

bool CPaintManagerUI::TranslateMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    NativeWindow* window = WindowRegistry::Find(hWnd);
    if (window == nullptr || window->PaintManager() == nullptr)
        return false;
    LRESULT result = 0;
    return window->PaintManager()->PreMessageHandler(uMsg, wParam, lParam, result);
}

QFont CPaintManagerUI::GetDefaultFont()
{
    static const QFont font = MakeFont(nullptr, 14, false, false, false);
    return font;
}

void CPaintManagerUI::Init(HWND hWnd, LPCTSTR pstrName)
{
    if (auto* previous = static_cast<NativeWindow*>(GetPaintWidget());
        previous != nullptr && previous->PaintManager() == this)
        previous->SetPaintManager(nullptr);
    m_hWndPaint = hWnd;
    m_sName = pstrName != nullptr ? pstrName : "";
    if (NativeWindow* window = WindowRegistry::Find(hWnd))
        window->SetPaintManager(this);
    m_bUpdateNeeded = true;
}

void CPaintManagerUI::DetachWindow()
{
    RemoveAllTimers();
    CloseOverlay();
    m_hWndPaint = nullptr;
}

QWidget* CPaintManagerUI::GetPaintWidget() const
{
    return WindowRegistry::Find(m_hWndPaint);
}

bool CPaintManagerUI::AttachDialog(CControlUI* pControl)
{
    if (pControl == nullptr)
        return false;
    CloseOverlay();
    if (m_pRoot != nullptr) {
        CControlUI* old = m_pRoot;
        m_pRoot = nullptr;
        ReapSubtree(old);
        old->SetManager(nullptr, nullptr, false);
        AddDelayedCleanup(old);
    }
    m_pRoot = pControl;
    m_bWindowInitSent = false;
    InitControls(pControl, nullptr);
    NeedUpdate();
    return true;
}

bool CPaintManagerUI::InitControls(CControlUI* pControl, CControlUI* pParent)
{
    if (pControl == nullptr)
        return false;
    pControl->SetManager(this, pParent != nullptr ? pParent : pControl->GetParent(), true);
    return true;
}

void CPaintManagerUI::RegisterControl(CControlUI* pControl)
{
    std::string name = pControl->GetName();
    if (!name.empty())
        m_names.emplace(std::move(name), pControl);
}

void CPaintManagerUI::RenameControl(CControlUI* pControl, const std::string& oldName)
{
    if (auto it = m_names.find(oldName); it != m_names.end() && it->second == pControl)
        m_names.erase(it);
    RegisterControl(pControl);
}

void CPaintManagerUI::ReapObjects(CControlUI* pControl)
{
    if (pControl == nullptr)
        return;
    if (m_pFocus == pControl)
        m_pFocus = nullptr;
    if (m_pEventHover == pControl)
        m_pEventHover = nullptr;
    if (m_pEventClick == pControl)
        m_pEventClick = nullptr;
    if (m_pOverlay == pControl || m_pOverlayOwner == pControl)
        CloseOverlay();
    if (m_pRoot == pControl)
        m_pRoot = nullptr;
    KillTimer(pControl);
    if (auto it = m_names.find(pControl->GetName()); it != m_names.end() && it->second == pControl)
        m_names.erase(it);
    for (auto& [group, members] : m_optionGroups)
        RemoveItem(members, pControl);
}

void CPaintManagerUI::ReapSubtree(CControlUI* pControl)
{
    if (pControl == nullptr)
        return;
    std::vector<CControlUI*> all;
    pControl->FindControl(CollectAll, &all, UIFIND_ALL);
    for (CControlUI* control : all)
        ReapObjects(control);
}

bool CPaintManagerUI::IsInside(const CControlUI* control, const CControlUI* ancestor)
{
    for (const CControlUI* c = control; c != nullptr; c = c->GetParent()) {
        if (c == ancestor)
            return true;
    }
    return false;
}

void CPaintManagerUI::ControlHidden(CControlUI* pControl)
{
    if (IsInside(m_pEventHover, pControl))
        m_pEventHover = nullptr;
    if (IsInside(m_pEventClick, pControl))
        m_pEventClick = nullptr;
    if (IsInside(m_pOverlayOwner, pControl))
        CloseOverlay();
    if (IsInside(m_pFocus, pControl))
        SetFocus(nullptr);
}

void CPaintManagerUI::AddDelayedCleanup(CControlUI* pControl)
{
    if (pControl == nullptr)
        return;
    m_delayedCleanup.push_back(pControl);
    if (m_delayedCleanup.size() == 1 && QCoreApplication::instance() != nullptr)
        QMetaObject::invokeMethod(
            m_timerHost.get(), [this] { FlushDelayedCleanup(); }, Qt::QueuedConnection);
}

void CPaintManagerUI::FlushDelayedCleanup()
{
    std::vector<CControlUI*> cleanup;
    cleanup.swap(m_delayedCleanup);
    for (CControlUI* control : cleanup)
        delete control;
}

void CPaintManagerUI::SetInitSize(int cx, int cy)
{
    m_szInitWindowSize = SIZE {cx, cy};
    if (QWidget* widget = GetPaintWidget(); widget != nullptr && cx > 0 && cy > 0)
        widget->resize(cx, cy);
    NeedUpdate();
}

void CPaintManagerUI::SetMinInfo(int cx, int cy)
{
    m_szMinWindow = SIZE {cx, cy};
    if (QWidget* widget = GetPaintWidget())
        widget->setMinimumSize(std::max(0, cx), std::max(0, cy));
}

SIZE CPaintManagerUI::GetClientSize() const
{
    if (QWidget* widget = GetPaintWidget())
        return SIZE {widget->width(), widget->height()};
    return m_szInitWindowSize;
}

void CPaintManagerUI::SetBackgroundColor(DWORD color)
{
    m_dwBackground = color;
    Invalidate();
}

void CPaintManagerUI::AddFont(
    int id, LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic)
{
    m_fonts[id] = MakeFont(pStrFontName, nSize, bBold, bUnderline, bItalic);
    Invalidate();
}

void CPaintManagerUI::AddSharedFont(
    int id, LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic)
{
    SharedFonts()[id] = MakeFont(pStrFontName, nSize, bBold, bUnderline, bItalic);
}

QFont CPaintManagerUI::GetFont(int id) const
{
    if (id >= 0) {
        if (auto it = m_fonts.find(id); it != m_fonts.end())
            return it->second;
        if (auto it = SharedFonts().find(id); it != SharedFonts().end())
            return it->second;
    }
    if (auto it = m_fonts.find(0); it != m_fonts.end())
        return it->second;
    if (auto it = SharedFonts().find(0); it != SharedFonts().end())
        return it->second;
    return GetDefaultFont();
}

QImage CPaintManagerUI::GetImage(LPCTSTR bitmap) const
{
    return ImageCache::Get(bitmap != nullptr ? bitmap : "");
}

void CPaintManagerUI::AddDefaultAttributeList(LPCTSTR pStrControlName, LPCTSTR pStrControlAttrList)
{
    if (pStrControlName != nullptr && pStrControlAttrList != nullptr)
        m_defaultAttributes[pStrControlName] = pStrControlAttrList;
}

std::string CPaintManagerUI::GetDefaultAttributeList(LPCTSTR pStrControlName) const
{
    if (pStrControlName == nullptr)
        return {};
    auto it = m_defaultAttributes.find(pStrControlName);
    return it == m_defaultAttributes.end() ? std::string() : it->second;
}

bool CPaintManagerUI::AddOptionGroup(LPCTSTR pStrGroupName, CControlUI* pControl)
{
    if (pStrGroupName == nullptr)
        return false;
    return AddUnique(m_optionGroups[pStrGroupName], pControl);
}

const std::vector<CControlUI*>* CPaintManagerUI::GetOptionGroup(LPCTSTR pStrGroupName) const
{
    if (pStrGroupName == nullptr)
        return nullptr;
    auto it = m_optionGroups.find(pStrGroupName);
    return it == m_optionGroups.end() ? nullptr : &it->second;
}

void CPaintManagerUI::RemoveOptionGroup(LPCTSTR pStrGroupName, CControlUI* pControl)
{
    if (pStrGroupName == nullptr)
        return;
    auto it = m_optionGroups.find(pStrGroupName);
    if (it == m_optionGroups.end())
        return;
    RemoveItem(it->second, pControl);
    if (it->second.empty())
        m_optionGroups.erase(it);
}

void CPaintManagerUI::SendEvent(CControlUI* pControl, int type, POINT pt, WPARAM wParam, UINT key)
{
    TEventUI event;
    event.Type = type;
    event.pSender = pControl;
    event.ptMouse = pt;
    event.wParam = wParam;
    event.chKey = key;
    event.wKeyState = static_cast<WORD>(wParam & 0xFFFF);
    pControl->Event(event);
}

void CPaintManagerUI::SetFocus(CControlUI* pControl)
{
    if (pControl == m_pFocus)
        return;
    if (pControl != nullptr
        && (pControl->GetManager() != this || !pControl->IsVisible() || !pControl->IsEnabled()))
        return;
    if (QWidget* widget = GetPaintWidget(); widget != nullptr && !widget->hasFocus())
        widget->setFocus(Qt::OtherFocusReason);
    if (CControlUI* old = m_pFocus) {
        m_pFocus = nullptr;
        SendEvent(old, UIEVENT_KILLFOCUS, m_ptLastMousePos);
        SendNotify(old, "killfocus");
    }
    // The handlers above may have moved the focus themselves or removed the
    // control.
    if (pControl == nullptr || m_pFocus != nullptr || pControl->GetManager() != this || !pControl->IsVisible()
        || !pControl->IsEnabled())
        return;
    m_pFocus = pControl;
    SendEvent(pControl, UIEVENT_SETFOCUS, m_ptLastMousePos);
    if (m_pFocus == pControl)
        SendNotify(pControl, "setfocus");
}

bool CPaintManagerUI::SetNextTabControl(bool bForward)
{
    if (m_pRoot == nullptr)
        return false;
    std::vector<CControlUI*> stops;
    m_pRoot->FindControl(CollectTabStops, &stops, UIFIND_VISIBLE | UIFIND_ENABLED);
    if (stops.empty())
        return false;
    auto it = std::find(stops.begin(), stops.end(), m_pFocus);
    int count = static_cast<int>(stops.size());
    int index;
    if (it == stops.end())
        index = bForward ? 0 : count - 1;
    else
        index = (static_cast<int>(it - stops.begin()) + (bForward ? 1 : count - 1)) % count;
    SetFocus(stops[static_cast<size_t>(index)]);
    return true;
}

bool CPaintManagerUI::SetTimer(CControlUI* pControl, UINT nTimerID, UINT uElapse)
{
    if (pControl == nullptr)
        return false;
    KillTimer(pControl, nTimerID);
    int qtId = m_timerHost->startTimer(static_cast<int>(uElapse));
    if (qtId == 0)
        return false;
    m_timers[qtId] = ControlTimer {pControl, nTimerID};
    return true;
}

bool CPaintManagerUI::KillTimer(CControlUI* pControl, UINT nTimerID)
{
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        if (it->second.control == pControl && it->second.id == nTimerID) {
            m_timerHost->killTimer(it->first);
            m_timers.erase(it);
            return true;
        }
    }
    return false;
}

void CPaintManagerUI::KillTimer(CControlUI* pControl)
{
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        if (it->second.control == pControl) {
            m_timerHost->killTimer(it->first);
            it = m_timers.erase(it);
        } else {
            ++it;
        }
    }
}

void CPaintManagerUI::RemoveAllTimers()
{
    for (const auto& [qtId, timer] : m_timers)
        m_timerHost->killTimer(qtId);
    m_timers.clear();
}

void CPaintManagerUI::FireTimer(int qtTimerId)
{
    auto it = m_timers.find(qtTimerId);
    if (it == m_timers.end())
        return;
    ControlTimer timer = it->second;
    SendEvent(timer.control, UIEVENT_TIMER, m_ptLastMousePos, timer.id);
}

bool CPaintManagerUI::AddNotifier(INotifyUI* pControl)
{
    return AddUnique(m_notifiers, pControl);
}

bool CPaintManagerUI::RemoveNotifier(INotifyUI* pControl)
{
    return RemoveItem(m_notifiers, pControl);
}

void CPaintManagerUI::SendNotify(TNotifyUI& Msg)
{
    Msg.ptMouse = m_ptLastMousePos;
    std::vector<INotifyUI*> notifiers = m_notifiers;
    for (INotifyUI* notifier : notifiers) {
        if (std::find(m_notifiers.begin(), m_notifiers.end(), notifier) != m_notifiers.end())
            notifier->Notify(Msg);
    }
}

void CPaintManagerUI::SendNotify(CControlUI* pControl, LPCTSTR pstrMessage, WPARAM wParam, LPARAM lParam)
{
    TNotifyUI msg;
    msg.sType = pstrMessage != nullptr ? pstrMessage : "";
    msg.pSender = pControl;
    msg.wParam = wParam;
    msg.lParam = lParam;
    SendNotify(msg);
}

bool CPaintManagerUI::AddPreMessageFilter(IMessageFilterUI* pFilter)
{
    return AddUnique(m_preFilters, pFilter);
}

bool CPaintManagerUI::RemovePreMessageFilter(IMessageFilterUI* pFilter)
{
    return RemoveItem(m_preFilters, pFilter);
}

bool CPaintManagerUI::AddMessageFilter(IMessageFilterUI* pFilter)
{
    return AddUnique(m_filters, pFilter);
}

bool CPaintManagerUI::RemoveMessageFilter(IMessageFilterUI* pFilter)
{
    return RemoveItem(m_filters, pFilter);
}

bool CPaintManagerUI::RunFilters(
    const std::vector<IMessageFilterUI*>& filters, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes)
{
    // A filter may remove itself or others while it runs.
    std::vector<IMessageFilterUI*> snapshot = filters;
    for (IMessageFilterUI* filter : snapshot) {
        if (std::find(filters.begin(), filters.end(), filter) == filters.end())
            continue;
        bool handled = false;
        LRESULT result = filter->MessageHandler(uMsg, wParam, lParam, handled);
        if (handled) {
            lRes = result;
            return true;
        }
    }
    return false;
}

bool CPaintManagerUI::PreMessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes)
{
    if (RunFilters(m_preFilters, uMsg, wParam, lParam, lRes))
        return true;
    if (uMsg == WM_KEYDOWN && wParam == VK_TAB) {
        CloseOverlay();
        SetNextTabControl(GetKeyState(static_cast<int>(VK_SHIFT)) >= 0);
        return true;
    }
    return false;
}

void CPaintManagerUI::HandleMouseMove(POINT pt, WPARAM keys)
{
    if (m_pEventClick != nullptr) {
        SendEvent(m_pEventClick, UIEVENT_MOUSEMOVE, pt, keys);
        return;
    }
    CControlUI* hover = FindControl(pt);
    if (hover != m_pEventHover) {
        CControlUI* old = m_pEventHover;
        m_pEventHover = hover;
        if (old != nullptr)
            SendEvent(old, UIEVENT_MOUSELEAVE, pt, keys);
        if (hover != nullptr && m_pEventHover == hover)
            SendEvent(hover, UIEVENT_MOUSEENTER, pt, keys);
    }
    if (m_pEventHover != nullptr)
        SendEvent(m_pEventHover, UIEVENT_MOUSEMOVE, pt, keys);
}

bool CPaintManagerUI::HandleButtonDown(int type, POINT pt, WPARAM keys)
{
    if (m_pOverlay != nullptr && !PtInRect(m_pOverlay->GetPos(), pt)) {
        // A click outside an open drop list only closes it.
        CloseOverlay();
        return true;
    }
    CControlUI* control = FindControl(pt);
    if (control == nullptr || control->GetManager() != this)
        return false;
    m_pEventClick = control;
    if (control != m_pOverlay)
        control->SetFocus();
    if (m_pEventClick != control)
        return true;
    SendEvent(control, type, pt, keys);
    return true;
}

bool CPaintManagerUI::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes)
{
    if (RunFilters(m_filters, uMsg, wParam, lParam, lRes))
        return true;
    POINT pt {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (uMsg) {
    case WM_SIZE:
        NeedUpdate();
        return false;
    case WM_MOUSEMOVE:
        m_ptLastMousePos = pt;
        HandleMouseMove(pt, wParam);
        return true;
    case WM_MOUSELEAVE:
        if (m_pEventHover != nullptr && m_pEventClick == nullptr) {
            CControlUI* old = m_pEventHover;
            m_pEventHover = nullptr;
            SendEvent(old, UIEVENT_MOUSELEAVE, m_ptLastMousePos);
        }
        return true;
    case WM_LBUTTONDOWN:
        m_ptLastMousePos = pt;
        return HandleButtonDown(UIEVENT_BUTTONDOWN, pt, wParam);
    case WM_LBUTTONDBLCLK:
        m_ptLastMousePos = pt;
        return HandleButtonDown(UIEVENT_DBLCLICK, pt, wParam);
    case WM_LBUTTONUP: {
        m_ptLastMousePos = pt;
        CControlUI* control = m_pEventClick;
        if (control == nullptr)
            return false;
        m_pEventClick = nullptr;
        SendEvent(control, UIEVENT_BUTTONUP, pt, wParam);
        return true;
    }
    case WM_RBUTTONDOWN: {
        m_ptLastMousePos = pt;
        CloseOverlay();
        CControlUI* control = FindControl(pt);
        if (control == nullptr || control->GetManager() != this)
            return false;
        control->SetFocus();
        SendEvent(control, UIEVENT_RBUTTONDOWN, pt, wParam);
        return true;
    }
    case WM_MOUSEWHEEL: {
        QWidget* widget = GetPaintWidget();
        QPoint local = widget != nullptr ? widget->mapFromGlobal(QPoint(pt.x, pt.y)) : QPoint(pt.x, pt.y);
        POINT at {local.x(), local.y()};
        CControlUI* control = FindControl(at);
        if (control == nullptr)
            return false;
        SendEvent(control, UIEVENT_SCROLLWHEEL, at, wParam);
        return true;
    }
    case WM_KEYDOWN:
    case WM_KEYUP: {
        int type = uMsg == WM_KEYDOWN ? UIEVENT_KEYDOWN : UIEVENT_KEYUP;
        CControlUI* target = m_pOverlay != nullptr ? m_pOverlay : m_pFocus;
        if (target == nullptr)
            return false;
        SendEvent(target, type, m_ptLastMousePos, 0, static_cast<UINT>(wParam));
        return true;
    }
    case WM_ACTIVATE:
        if (wParam == WA_INACTIVE)
            CloseOverlay();
        return false;
    case WM_CLOSE:
        CloseOverlay();
        return false;
    default:
        return false;
    }
}

CControlUI* CPaintManagerUI::FindControl(POINT pt)
{
    UpdateLayout();
    if (m_pOverlay != nullptr && PtInRect(m_pOverlay->GetPos(), pt))
        return m_pOverlay;
    if (m_pRoot == nullptr)
        return nullptr;
    return m_pRoot->FindControl(FindByPoint, &pt, UIFIND_VISIBLE | UIFIND_HITTEST | UIFIND_TOP_FIRST);
}

CControlUI* CPaintManagerUI::FindControl(LPCTSTR pstrName) const
{
    if (pstrName == nullptr)
        return nullptr;
    auto it = m_names.find(pstrName);
    return it == m_names.end() ? nullptr : it->second;
}

CControlUI* CPaintManagerUI::FindSubControlByName(CControlUI* pParent, LPCTSTR pstrName) const
{
    if (pParent == nullptr || pstrName == nullptr)
        return nullptr;
    return pParent->FindControl(FindByName, const_cast<char*>(pstrName), UIFIND_ALL);
}

void CPaintManagerUI::Invalidate()
{
    if (QWidget* widget = GetPaintWidget())
        widget->update();
}

void CPaintManagerUI::Invalidate(const RECT& rcItem)
{
    if (IsRectEmpty(rcItem))
        return;
    if (QWidget* widget = GetPaintWidget())
        widget->update(QRect(rcItem.left, rcItem.top, RectWidth(rcItem), RectHeight(rcItem)));
}

void CPaintManagerUI::NeedUpdate()
{
    if (!m_bUpdateNeeded) {
        m_bUpdateNeeded = true;
        Invalidate();
    }
}

void CPaintManagerUI::UpdateLayout()
{
    if (!m_bUpdateNeeded)
        return;
    m_bUpdateNeeded = false;
    if (m_pRoot == nullptr)
        return;
    SIZE client = GetClientSize();
    m_pRoot->SetPos(RECT {0, 0, client.cx, client.cy}, false);
}

void CPaintManagerUI::Paint(QPainter& painter, const RECT& rcPaint)
{
    UpdateLayout();
    painter.fillRect(QRect(rcPaint.left, rcPaint.top, RectWidth(rcPaint), RectHeight(rcPaint)),
        QColor::fromRgba(m_dwBackground));
    if (m_pRoot != nullptr)
        m_pRoot->DoPaint(painter, rcPaint);
    if (m_pOverlay != nullptr)
        m_pOverlay->DoPaint(painter, rcPaint);
    if (!m_bWindowInitSent && m_pRoot != nullptr) {
        m_bWindowInitSent = true;
        // Handlers may open dialogs; they run after the paint, not inside it.
        if (auto* window = static_cast<NativeWindow*>(GetPaintWidget())) {
            QMetaObject::invokeMethod(
                window,
                [window] {
                    if (CPaintManagerUI* manager = window->PaintManager())
                        manager->SendWindowInit();
                },
                Qt::QueuedConnection);
        }
    }
}

void CPaintManagerUI::SendWindowInit()
{
    if (m_pRoot != nullptr)
        SendNotify(m_pRoot, "windowinit");
}

bool CPaintManagerUI::ToolTipAt(POINT pt, std::string& tip, RECT& area)
{
    CControlUI* control = FindControl(pt);
    if (control == nullptr || control->GetToolTip().empty())
        return false;
    tip = control->GetToolTip();
    area = control->GetPos();
    return true;
}

void CPaintManagerUI::ShowOverlay(CControlUI* pOverlay, CControlUI* pOwner)
{
    CloseOverlay();
    m_pOverlay = pOverlay;
    m_pOverlayOwner = pOwner;
    if (pOverlay != nullptr)
        Invalidate(pOverlay->GetPos());
}

void CPaintManagerUI::CloseOverlay()
{
    if (m_pOverlay == nullptr)
        return;
    RECT area = m_pOverlay->GetPos();
    if (m_pEventClick == m_pOverlay)
        m_pEventClick = nullptr;
    if (m_pEventHover == m_pOverlay)
        m_pEventHover = nullptr;
    m_pOverlay = nullptr;
    m_pOverlayOwner = nullptr;
    Invalidate(area);
}

} // namespace DuiLib

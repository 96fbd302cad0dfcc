/*
 * Keeps the manager's raw-pointer records in step with the control tree: a name map, option-group
 * lists, the focus, hover, click and overlay pointers, and per-control timers. Controls report
 * themselves through RegisterControl, RenameControl and ReapObjects, and ReapSubtree walks a whole
 * tree so those records drop a tree that is about to go away. A replaced root is detached at once
 * but deleted later by a queued flush. Notifiers and filters sit in vectors without duplicates.
 */
#include "toolkit/CPaintManagerUI.h"

#include "toolkit/CControlUI.h"
#include "toolkit/ControlTimers.h"
#include "toolkit/NativeWindow.h"
#include "toolkit/WindowRegistry.h"

#include <QCoreApplication>
#include <algorithm>

// The paint manager's binding to its window, the bookkeeping of its controls
// (names, option groups, delayed deletion) and its listeners. Painting and
// the window's size, input, and resources have files of their own.

namespace DuiLib {

namespace {

// Callback for FindControl: returns the control whose name equals the C string passed as data, and
// null otherwise.
CControlUI* FindByName(CControlUI* control, LPVOID data)
{
    return control->GetName() == static_cast<const char*>(data) ? control : nullptr;
}

// Appends each visited control to the vector passed as data and returns null, so it never counts
// as a match.
CControlUI* CollectAll(CControlUI* control, LPVOID data)
{
    static_cast<std::vector<CControlUI*>*>(data)->push_back(control);
    return nullptr;
}

// Rejects null and items already present, so a listener added twice is still called once per send.
// Returns whether the item was added.
template<typename T> bool AddUnique(std::vector<T*>& list, T* item)
{
    if (item == nullptr || std::find(list.begin(), list.end(), item) != list.end()) {
        return false;
    }
    list.push_back(item);
    return true;
}

// Erases the first match only, which is enough because AddUnique keeps at most one copy. Returns
// false when the item was absent.
template<typename T> bool RemoveItem(std::vector<T*>& list, T* item)
{
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) {
        return false;
    }
    list.erase(it);
    return true;
}

} // namespace

// Timer ticks come back through SendEvent as UIEVENT_TIMER, carrying the last mouse position and
// the timer id as wParam.
CPaintManagerUI::CPaintManagerUI()
    : m_timers(std::make_unique<ControlTimers>(
        [this](CControlUI* control, UINT id) { SendEvent(control, UIEVENT_TIMER, m_ptLastMousePos, id); }))
    , m_cleanupContext(std::make_unique<QObject>())
{
}

CPaintManagerUI::~CPaintManagerUI()
{
    // The window is unbound only if it still names this manager, so a window already given to
    // another manager keeps that one.
    if (auto* window = static_cast<NativeWindow*>(GetPaintWidget());
        window != nullptr && window->PaintManager() == this) {
        window->SetPaintManager(nullptr);
    }
    // Timers stop before any control is deleted.
    RemoveAllTimers();
    m_pOverlay = nullptr;
    m_pOverlayOwner = nullptr;
    // m_pRoot is cleared before the delete, so code run during the tree's destruction sees no
    // root.
    CControlUI* root = m_pRoot;
    m_pRoot = nullptr;
    delete root;
    // Controls still waiting for the queued flush are deleted here. That queued call dies with
    // m_cleanupContext.
    std::vector<CControlUI*> cleanup;
    cleanup.swap(m_delayedCleanup);
    for (CControlUI* control : cleanup) {
        delete control;
    }
}

void CPaintManagerUI::Init(HWND hWnd, LPCTSTR pstrName)
{
    // On rebinding, the old window is released only when it still points at this manager.
    if (auto* previous = static_cast<NativeWindow*>(GetPaintWidget());
        previous != nullptr && previous->PaintManager() == this) {
        previous->SetPaintManager(nullptr);
    }
    m_hWndPaint = hWnd;
    m_sName = pstrName != nullptr ? pstrName : "";
    // A handle the registry does not know leaves the manager holding the handle but without a
    // widget.
    if (NativeWindow* window = WindowRegistry::Find(hWnd)) {
        window->SetPaintManager(this);
    }
    m_bUpdateNeeded = true;
}

void CPaintManagerUI::DetachWindow()
{
    // Only the timers, the overlay and the handle are dropped. The root and all control records
    // stay.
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
    if (pControl == nullptr) {
        return false;
    }
    CloseOverlay();
    // The old tree's records are cleared before SetManager(nullptr) unhooks it. The tree is
    // deleted only on the queued flush, so a handler running inside it can return first.
    if (m_pRoot != nullptr) {
        CControlUI* old = m_pRoot;
        m_pRoot = nullptr;
        ReapSubtree(old);
        old->SetManager(nullptr, nullptr, false);
        AddDelayedCleanup(old);
    }
    m_pRoot = pControl;
    // Reset so that the window-init step counts as not yet done for the new tree.
    m_bWindowInitSent = false;
    InitControls(pControl, nullptr);
    NeedUpdate();
    return true;
}

bool CPaintManagerUI::InitControls(CControlUI* pControl, CControlUI* pParent)
{
    if (pControl == nullptr) {
        return false;
    }
    // With a null pParent the control's current parent is passed, so attaching a subtree in place
    // does not reparent it.
    pControl->SetManager(this, pParent != nullptr ? pParent : pControl->GetParent(), true);
    return true;
}

void CPaintManagerUI::RegisterControl(CControlUI* pControl)
{
    std::string name = pControl->GetName();
    // Unnamed controls are not stored. emplace never overwrites, so if A and then B register as
    // "ok", FindControl("ok") returns A.
    if (!name.empty()) {
        m_names.emplace(std::move(name), pControl);
    }
}

void CPaintManagerUI::RenameControl(CControlUI* pControl, const std::string& oldName)
{
    // The old entry is erased only if it maps to this control, so another control holding that
    // name keeps its entry.
    if (auto it = m_names.find(oldName); it != m_names.end() && it->second == pControl) {
        m_names.erase(it);
    }
    RegisterControl(pControl);
}

// Clears every pointer the manager keeps to the control. Its groups lose it, but an emptied group
// stays in the map, unlike in RemoveOptionGroup.
void CPaintManagerUI::ReapObjects(CControlUI* pControl)
{
    if (pControl == nullptr) {
        return;
    }
    if (m_pFocus == pControl) {
        m_pFocus = nullptr;
    }
    if (m_pEventHover == pControl) {
        m_pEventHover = nullptr;
    }
    if (m_pEventClick == pControl) {
        m_pEventClick = nullptr;
    }
    if (m_pOverlay == pControl || m_pOverlayOwner == pControl) {
        CloseOverlay();
    }
    if (m_pRoot == pControl) {
        m_pRoot = nullptr;
    }
    KillTimer(pControl);
    if (auto it = m_names.find(pControl->GetName()); it != m_names.end() && it->second == pControl) {
        m_names.erase(it);
    }
    for (auto& [group, members] : m_optionGroups) {
        RemoveItem(members, pControl);
    }
}

void CPaintManagerUI::ReapSubtree(CControlUI* pControl)
{
    if (pControl == nullptr) {
        return;
    }
    // The whole tree is collected first and reaped afterwards, so reaping never runs during the
    // walk.
    std::vector<CControlUI*> all;
    pControl->FindControl(CollectAll, &all, UIFIND_ALL);
    for (CControlUI* control : all) {
        ReapObjects(control);
    }
}

bool CPaintManagerUI::IsInside(const CControlUI* control, const CControlUI* ancestor)
{
    // True when ancestor is control itself or on its parent chain. A null control gives false.
    for (const CControlUI* c = control; c != nullptr; c = c->GetParent()) {
        if (c == ancestor) {
            return true;
        }
    }
    return false;
}

// Clears hover, capture, overlay and focus held by any descendant, not only by the control itself.
// Focus goes through SetFocus(nullptr) so the old control gets killfocus.
void CPaintManagerUI::ControlHidden(CControlUI* pControl)
{
    if (IsInside(m_pEventHover, pControl)) {
        m_pEventHover = nullptr;
    }
    if (IsInside(m_pEventClick, pControl)) {
        m_pEventClick = nullptr;
    }
    if (IsInside(m_pOverlayOwner, pControl)) {
        CloseOverlay();
    }
    if (IsInside(m_pFocus, pControl)) {
        SetFocus(nullptr);
    }
}

void CPaintManagerUI::AddDelayedCleanup(CControlUI* pControl)
{
    if (pControl == nullptr) {
        return;
    }
    m_delayedCleanup.push_back(pControl);
    // Only the first control queued since the last flush posts a call. Queuing A then B posts one
    // call that deletes both. Without an application instance nothing is posted, and the controls
    // wait for the destructor.
    if (m_delayedCleanup.size() == 1 && QCoreApplication::instance() != nullptr) {
        QMetaObject::invokeMethod(
            m_cleanupContext.get(), [this] { FlushDelayedCleanup(); }, Qt::QueuedConnection);
    }
}

void CPaintManagerUI::FlushDelayedCleanup()
{
    // The list is swapped out first, so a destructor that queues more controls fills a fresh list
    // and posts a new flush, because that list's size is 1.
    std::vector<CControlUI*> cleanup;
    cleanup.swap(m_delayedCleanup);
    for (CControlUI* control : cleanup) {
        delete control;
    }
}

bool CPaintManagerUI::AddOptionGroup(LPCTSTR pStrGroupName, CControlUI* pControl)
{
    if (pStrGroupName == nullptr) {
        return false;
    }
    // operator[] creates the group on first use. That group stays in the map even when the control
    // is null or already there and false is returned.
    return AddUnique(m_optionGroups[pStrGroupName], pControl);
}

const std::vector<CControlUI*>* CPaintManagerUI::GetOptionGroup(LPCTSTR pStrGroupName) const
{
    if (pStrGroupName == nullptr) {
        return nullptr;
    }
    auto it = m_optionGroups.find(pStrGroupName);
    // Points into the map. The pointer stays usable until RemoveOptionGroup erases that group.
    return it == m_optionGroups.end() ? nullptr : &it->second;
}

void CPaintManagerUI::RemoveOptionGroup(LPCTSTR pStrGroupName, CControlUI* pControl)
{
    if (pStrGroupName == nullptr) {
        return;
    }
    auto it = m_optionGroups.find(pStrGroupName);
    if (it == m_optionGroups.end()) {
        return;
    }
    RemoveItem(it->second, pControl);
    // The group is erased once its last member leaves.
    if (it->second.empty()) {
        m_optionGroups.erase(it);
    }
}

bool CPaintManagerUI::SetTimer(CControlUI* pControl, UINT nTimerID, UINT uElapse)
{
    return m_timers->Set(pControl, nTimerID, uElapse);
}

bool CPaintManagerUI::KillTimer(CControlUI* pControl, UINT nTimerID)
{
    return m_timers->Kill(pControl, nTimerID);
}

void CPaintManagerUI::KillTimer(CControlUI* pControl)
{
    m_timers->KillAll(pControl);
}

void CPaintManagerUI::RemoveAllTimers()
{
    m_timers->Clear();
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
    // The mouse position is stamped on every notification.
    Msg.ptMouse = m_ptLastMousePos;
    // A copy is walked and membership is rechecked before each call. A notifier removed by an
    // earlier one is skipped, and one added during the send first hears the next message.
    std::vector<INotifyUI*> notifiers = m_notifiers;
    for (INotifyUI* notifier : notifiers) {
        if (std::find(m_notifiers.begin(), m_notifiers.end(), notifier) != m_notifiers.end()) {
            notifier->Notify(Msg);
        }
    }
}

void CPaintManagerUI::SendNotify(CControlUI* pControl, LPCTSTR pstrMessage, WPARAM wParam, LPARAM lParam)
{
    TNotifyUI msg;
    // A null message becomes an empty type.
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

CControlUI* CPaintManagerUI::FindControl(LPCTSTR pstrName) const
{
    if (pstrName == nullptr) {
        return nullptr;
    }
    // Looks only in the name map, so it finds any registered control, wherever it sits in the
    // tree.
    auto it = m_names.find(pstrName);
    return it == m_names.end() ? nullptr : it->second;
}

CControlUI* CPaintManagerUI::FindSubControlByName(CControlUI* pParent, LPCTSTR pstrName) const
{
    if (pParent == nullptr || pstrName == nullptr) {
        return nullptr;
    }
    // Walks pParent's subtree instead of the map, so it also finds controls whose name another
    // control took first in the map. FindByName only reads the string.
    return pParent->FindControl(FindByName, const_cast<char*>(pstrName), UIFIND_ALL);
}

} // namespace DuiLib

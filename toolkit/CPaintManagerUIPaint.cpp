/*
 * Keeps the control tree's layout and the window's pixels in step. Setters only record state and
 * invalidate, and the real work waits for Paint. NeedUpdate raises m_bUpdateNeeded once and asks
 * for a repaint. Paint then calls UpdateLayout, which consumes the flag and sizes the root to the
 * client area before anything is drawn. Invalidation goes through WindowRegistry by m_hWndPaint,
 * so with no registered window every request is dropped. The overlay is painted after the root, so
 * it lies above every control.
 */
#include "toolkit/CControlUI.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/NativeWindow.h"
#include "toolkit/WindowRegistry.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

// Painting and invalidation: the window's size and background, the pending
// layout, the paint of the control tree and of the overlay above it, and the
// "windowinit" notification after the first paint.

namespace DuiLib {

void CPaintManagerUI::SetInitSize(int cx, int cy)
{
    m_szInitWindowSize = SIZE {cx, cy};
    // The size is kept even when it can't be applied yet: GetClientSize falls back to it while
    // there is no paint widget, and zero or negative sizes never reach Qt.
    if (QWidget* widget = GetPaintWidget(); widget != nullptr && cx > 0 && cy > 0) {
        widget->resize(cx, cy);
    }
    NeedUpdate();
}

void CPaintManagerUI::SetMinInfo(int cx, int cy)
{
    m_szMinWindow = SIZE {cx, cy};
    if (QWidget* widget = GetPaintWidget()) {
        // Qt takes no negative minimum, so -1 becomes 0 here while m_szMinWindow keeps the value
        // given.
        widget->setMinimumSize(std::max(0, cx), std::max(0, cy));
    }
}

SIZE CPaintManagerUI::GetClientSize() const
{
    if (QWidget* widget = GetPaintWidget()) {
        return SIZE {widget->width(), widget->height()};
    }
    return m_szInitWindowSize;
}

void CPaintManagerUI::SetBackgroundColor(DWORD color)
{
    m_dwBackground = color;
    Invalidate();
}

void CPaintManagerUI::Invalidate()
{
    if (NativeWindow* window = WindowRegistry::Find(m_hWndPaint)) {
        window->Invalidate();
    }
}

void CPaintManagerUI::Invalidate(const RECT& rcItem)
{
    // An empty rectangle would repaint nothing, so it is not passed on.
    if (IsRectEmpty(rcItem)) {
        return;
    }
    if (NativeWindow* window = WindowRegistry::Find(m_hWndPaint)) {
        window->Invalidate(QRect(rcItem.left, rcItem.top, RectWidth(rcItem), RectHeight(rcItem)));
    }
}

void CPaintManagerUI::NeedUpdate()
{
    // Only the first call after a layout asks for a repaint; further calls before the next Paint
    // find the flag already set.
    if (!m_bUpdateNeeded) {
        m_bUpdateNeeded = true;
        Invalidate();
    }
}

void CPaintManagerUI::UpdateLayout()
{
    if (!m_bUpdateNeeded) {
        return;
    }
    // The flag is cleared even without a root, so a root set later needs another NeedUpdate.
    m_bUpdateNeeded = false;
    if (m_pRoot == nullptr) {
        return;
    }
    SIZE client = GetClientSize();
    m_pRoot->SetPos(RECT {0, 0, client.cx, client.cy}, false);
}

void CPaintManagerUI::Paint(QPainter& painter, const RECT& rcPaint)
{
    UpdateLayout();
    painter.fillRect(QRect(rcPaint.left, rcPaint.top, RectWidth(rcPaint), RectHeight(rcPaint)),
        QColor::fromRgba(m_dwBackground));
    if (m_pRoot != nullptr) {
        m_pRoot->DoPaint(painter, rcPaint);
    }
    if (m_pOverlay != nullptr) {
        m_pOverlay->DoPaint(painter, rcPaint);
    }
    // The flag is set before queuing, so later paints queue nothing more. The manager is fetched
    // again when the call runs, and Qt drops a queued call whose context window has been
    // destroyed.
    if (!m_bWindowInitSent && m_pRoot != nullptr) {
        m_bWindowInitSent = true;
        // Handlers may open dialogs; they run after the paint, not inside it.
        if (auto* window = static_cast<NativeWindow*>(GetPaintWidget())) {
            QMetaObject::invokeMethod(
                window,
                [window] {
                    if (CPaintManagerUI* manager = window->PaintManager()) {
                        manager->SendWindowInit();
                    }
                },
                Qt::QueuedConnection);
        }
    }
}

void CPaintManagerUI::SendWindowInit()
{
    if (m_pRoot != nullptr) {
        SendNotify(m_pRoot, "windowinit");
    }
}

void CPaintManagerUI::ShowOverlay(CControlUI* pOverlay, CControlUI* pOwner)
{
    // Closing first repaints the area of any previous overlay before the new one takes its place.
    CloseOverlay();
    m_pOverlay = pOverlay;
    m_pOverlayOwner = pOwner;
    if (pOverlay != nullptr) {
        Invalidate(pOverlay->GetPos());
    }
}

void CPaintManagerUI::CloseOverlay()
{
    if (m_pOverlay == nullptr) {
        return;
    }
    // The position is read before the pointer is cleared. The click and hover targets are dropped
    // so no later event reaches the closed overlay.
    RECT area = m_pOverlay->GetPos();
    if (m_pEventClick == m_pOverlay) {
        m_pEventClick = nullptr;
    }
    if (m_pEventHover == m_pOverlay) {
        m_pEventHover = nullptr;
    }
    m_pOverlay = nullptr;
    m_pOverlayOwner = nullptr;
    Invalidate(area);
}

} // namespace DuiLib

/*
 * Hosts a QLineEdit or QPlainTextEdit inside the control's window and joins it to the window's
 * message handling. The setters forward text, selection, look and limits to whichever editor
 * exists, and m_settingText keeps programmatic changes away from onEdited. eventFilter turns each
 * key into a window message for the pre-message filters, then gives it to the editor, and sends
 * whatever the editor ignores on to the window.
 */
#include "toolkit/NativeEditHost.h"

#include "toolkit/CPaintManagerUI.h"
#include "toolkit/NativeWindow.h"
#include "toolkit/WinApi.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTextBlock>

namespace DuiLib {

namespace {

QString Rgba(DWORD color)
{
    QColor c = QColor::fromRgba(color);
    // The DWORD is taken as ARGB, so 0x80FF0000 becomes "rgba(255,0,0,128)" with alpha given as
    // 0-255.
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

} // namespace

NativeEditHost::NativeEditHost(QWidget* window, HWND hWnd, Kind kind, std::function<void()> onEdited)
    : m_hWnd(hWnd)
    , m_kind(kind)
    , m_onEdited(std::move(onEdited))
{
    if (kind == Kind::SingleLine) {
        m_line = new QLineEdit(window);
        m_line->setFrame(false);
        m_line->setTextMargins(0, 0, 0, 0);
        // textEdited is emitted only for the operator's edits, not for setText, so no
        // m_settingText check is needed here.
        QObject::connect(m_line, &QLineEdit::textEdited, this, [this] {
            if (!m_disposed && m_onEdited) {
                m_onEdited();
            }
        });
    } else {
        m_text = new QPlainTextEdit(window);
        m_text->setFrameShape(QFrame::NoFrame);
        m_text->document()->setDocumentMargin(0);
        // textChanged also fires for setPlainText and for TrimToLimit's removal; m_settingText
        // drops those, and the limit is applied before onEdited sees the text.
        QObject::connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
            if (m_settingText || m_disposed) {
                return;
            }
            TrimToLimit();
            if (m_onEdited) {
                m_onEdited();
            }
        });
    }
    Widget()->installEventFilter(this);
}

NativeEditHost::~NativeEditHost()
{
    if (QWidget* widget = Widget()) {
        delete widget;
    }
}

void NativeEditHost::Dispose()
{
    if (m_disposed) {
        return;
    }
    m_disposed = true;
    if (QWidget* widget = Widget()) {
        widget->removeEventFilter(this);
        widget->hide();
        // deleteLater waits until control is back in the event loop, so Dispose may be called
        // while the editor's own key is still being handled.
        widget->deleteLater();
    }
    deleteLater();
}

QWidget* NativeEditHost::Widget() const
{
    if (m_line) {
        return m_line;
    }
    return m_text;
}

QString NativeEditHost::Text() const
{
    if (m_line) {
        return m_line->text();
    }
    if (m_text) {
        return m_text->toPlainText();
    }
    return {};
}

void NativeEditHost::SetText(const QString& text)
{
    m_settingText = true;
    if (m_line) {
        m_line->setText(text);
    } else if (m_text) {
        m_text->setPlainText(text);
        m_text->moveCursor(QTextCursor::End);
    }
    m_settingText = false;
}

void NativeEditHost::SetSelection(int start, int end)
{
    int length = static_cast<int>(Text().size());
    // Out-of-range ends are pulled in. With text of length 5, (7, 3) places the caret at 3 and (2,
    // -1) selects 2 to 5.
    if (end < 0 || end > length) {
        end = length;
    }
    start = std::clamp(start, 0, end);
    if (m_line) {
        if (start == end) {
            m_line->setCursorPosition(start);
        } else {
            m_line->setSelection(start, end - start);
        }
    } else if (m_text) {
        QTextCursor cursor = m_text->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        m_text->setTextCursor(cursor);
    }
}

void NativeEditHost::PlaceCaretAt(POINT windowPoint)
{
    QWidget* widget = Widget();
    if (widget == nullptr) {
        return;
    }
    // windowPoint is in the window's coordinates, the editor's parent; the multi-line editor
    // measures from its viewport, hence the second mapping.
    QPoint local = widget->mapFromParent(QPoint(windowPoint.x, windowPoint.y));
    if (m_line) {
        m_line->setCursorPosition(m_line->cursorPositionAt(local));
    } else if (m_text) {
        m_text->setTextCursor(m_text->cursorForPosition(m_text->viewport()->mapFromParent(local)));
    }
}

void NativeEditHost::SetGeometry(const RECT& rc)
{
    if (QWidget* widget = Widget()) {
        widget->setGeometry(rc.left, rc.top, std::max(1, RectWidth(rc)), std::max(1, RectHeight(rc)));
    }
}

void NativeEditHost::SetLook(const QFont& font, DWORD textColor, DWORD backColor, bool password)
{
    QWidget* widget = Widget();
    if (widget == nullptr) {
        return;
    }
    widget->setFont(font);
    QString kind = m_line ? QStringLiteral("QLineEdit") : QStringLiteral("QPlainTextEdit");
    QString sheet = QStringLiteral("%1 { border: none; padding: 0; background: %2; color: %3; %4}")
                        .arg(kind, Rgba(backColor), Rgba(textColor),
                            password ? QStringLiteral("lineedit-password-character: 42; ") : QString());
    widget->setStyleSheet(sheet);
    if (m_line) {
        // Only the single-line editor masks a password; the multi-line one ignores the flag.
        m_line->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    }
}

void NativeEditHost::SetReadOnly(bool readOnly)
{
    if (m_line) {
        m_line->setReadOnly(readOnly);
    } else if (m_text) {
        m_text->setReadOnly(readOnly);
    }
}

void NativeEditHost::SetMaxLength(int limit)
{
    m_limit = std::max(0, limit);
    if (m_line) {
        // A limit of 0 or less means none, and QLineEdit then gets 32767; the multi-line editor
        // relies on TrimToLimit instead.
        m_line->setMaxLength(m_limit > 0 ? m_limit : 32767);
    }
}

void NativeEditHost::SetDigitsOnly(bool digitsOnly)
{
    if (!m_line) {
        return;
    }
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    m_line->setValidator(digitsOnly ? new QRegularExpressionValidator(digits, m_line) : nullptr);
}

void NativeEditHost::Focus()
{
    if (QWidget* widget = Widget()) {
        widget->show();
        widget->setFocus(Qt::OtherFocusReason);
    }
}

void NativeEditHost::TrimToLimit()
{
    if (!m_text || m_limit <= 0) {
        return;
    }
    // The excess is cut just before the caret. With limit 10, a paste that leaves 13 characters
    // and the caret at 8 removes characters 5 to 8.
    int excess = static_cast<int>(m_text->toPlainText().size()) - m_limit;
    if (excess <= 0) {
        return;
    }
    // Like a native edit at its limit: what was just typed or pasted beyond
    // the limit does not go in.
    QTextCursor cursor = m_text->textCursor();
    int end = cursor.position();
    cursor.setPosition(std::max(0, end - excess));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    // The removal fires textChanged again, and the flag stops that call from trimming and
    // notifying a second time.
    m_settingText = true;
    cursor.removeSelectedText();
    m_settingText = false;
}

bool NativeEditHost::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses and releases are translated; every other event, and every event after
    // Dispose, goes to the editor as usual.
    if (m_disposed || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
        return QObject::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    bool press = event->type() == QEvent::KeyPress;
    UINT msg = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    if (!NativeWindow::KeyMessage(key, press, msg, wParam, lParam)) {
        return false;
    }
    // A pre-message filter may dispose this host, and such a key is swallowed like one a filter
    // handled.
    HWND hWnd = m_hWnd;
    // Whatever happens below, the key stops here: an ignored key would
    // otherwise travel on to the window and pass the filters a second time.
    if (CPaintManagerUI::TranslateMessage(hWnd, msg, wParam, lParam) || m_disposed) {
        key->accept();
        return true;
    }
    bool returnKey = wParam == VK_RETURN;
    // Return in a multi-line editor without want-return skips the editor and goes to the window,
    // so it does not start a new line.
    if (!(returnKey && m_kind == Kind::MultiLine && !m_wantReturn)) {
        // Accepting first lets isAccepted report the editor's own verdict, since Qt widgets ignore
        // keys they do not use.
        key->accept();
        static_cast<QObject*>(watched)->event(key);
        if (key->isAccepted()) {
            return true;
        }
    }
    SendMessage(hWnd, msg, wParam, lParam);
    key->accept();
    return true;
}

} // namespace DuiLib

#pragma once

#include "toolkit/WinDefs.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QFont;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace DuiLib {

// The native Qt editor an edit control shows while it has the focus, as a
// Windows edit control hosts a native edit window: typing, caret, selection,
// clipboard and input methods (Chinese) all come from Qt. Keys pass the
// window's pre-message filters first; keys the editor does not use reach the
// window as key messages.
class NativeEditHost final : public QObject {
public:
    enum class Kind { SingleLine, MultiLine };

    // `onEdited` runs after each change the operator makes (not after
    // SetText). `limit` caps the number of characters; 0 means none.
    NativeEditHost(QWidget* window, HWND hWnd, Kind kind, std::function<void()> onEdited);
    ~NativeEditHost() override;
    NativeEditHost(const NativeEditHost&) = delete;
    NativeEditHost& operator=(const NativeEditHost&) = delete;

    // Hides the editor and lets Qt delete it (and this host) once the event
    // that is being handled is over.
    void Dispose();

    QWidget* Widget() const;
    QString Text() const;
    // Replaces the text without counting as an edit; the caret goes to the end.
    void SetText(const QString& text);
    // Selects characters [start, end); end -1 means the end of the text,
    // start == end places the caret.
    void SetSelection(int start, int end);
    // Puts the caret at the character under a window point.
    void PlaceCaretAt(POINT windowPoint);
    void SetGeometry(const RECT& rc);
    void SetLook(const QFont& font, DWORD textColor, DWORD backColor, bool password);
    void SetReadOnly(bool readOnly);
    void SetMaxLength(int limit);
    void SetDigitsOnly(bool digitsOnly);
    void SetWantReturn(bool wantReturn) { m_wantReturn = wantReturn; }
    void Focus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TrimToLimit();

    HWND m_hWnd;
    Kind m_kind;
    QPointer<QLineEdit> m_line;
    QPointer<QPlainTextEdit> m_text;
    std::function<void()> m_onEdited;
    int m_limit = 0;
    bool m_wantReturn = false;
    bool m_settingText = false;
    bool m_disposed = false;
};

} // namespace DuiLib

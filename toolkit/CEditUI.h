#pragma once

#include "toolkit/CLabelUI.h"

namespace DuiLib {

class NativeEditHost;

// A one-line input box. While it has the focus a native editor sits on it
// (NativeEditHost), so typing, input methods and the clipboard work as in
// any Qt editor. Operator edits send "textchanged"; Enter sends "return".
// Setting the text from code sends nothing.
class CEditUI : public CLabelUI {
public:
    CEditUI();
    ~CEditUI() override;

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    UINT GetControlFlags() const override;

    void SetText(std::string_view text) override;
    void SetEnabled(bool bEnable = true) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

    // At most this many characters can be typed or pasted (default 255).
    void SetMaxChar(UINT uMax);
    UINT GetMaxChar() const { return m_uMaxChar; }
    void SetReadOnly(bool bReadOnly);
    bool IsReadOnly() const { return m_bReadOnly; }
    // Shows '*' for every character.
    void SetPasswordMode(bool bPasswordMode);
    bool IsPasswordMode() const { return m_bPasswordMode; }
    // Accepts only the digits 0 to 9.
    void SetNumberOnly(bool bNumberOnly);
    bool IsNumberOnly() const { return m_bNumberOnly; }
    // Background of the native editor (default white).
    void SetNativeEditBkColor(DWORD dwBkColor);
    DWORD GetNativeEditBkColor() const { return m_dwEditBkColor; }

    // Selects characters [nStartChar, nEndChar); nEndChar -1 (or past the
    // end) means the end of the text; equal values place the caret. Applies
    // at once while the box has the focus, otherwise when it gets it.
    void SetSel(long nStartChar, long nEndChar);
    void SetSelAll();

    // The native editor while the box has the focus, otherwise null.
    QWidget* GetNativeEditor() const;

    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintText(QPainter& painter) override;

protected:
    // The native editor this kind of box uses.
    virtual NativeEditHost* CreateHost(QWidget* window);
    // Updates the native editor after a property changed.
    virtual void ConfigureHost();
    RECT EditorRect() const;
    void ShowEditor();
    void HideEditor();
    void OnEdited();

    NativeEditHost* m_host = nullptr;
    UINT m_uMaxChar = 255;
    bool m_bReadOnly = false;
    bool m_bPasswordMode = false;
    bool m_bNumberOnly = false;
    DWORD m_dwEditBkColor = 0xFFFFFFFF;
    long m_selStart = -1;
    long m_selEnd = -1;
};

} // namespace DuiLib

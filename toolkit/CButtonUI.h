#pragma once

#include "toolkit/CLabelUI.h"

namespace DuiLib {

// A label that reacts to the mouse and keys: hot while the mouse is over it,
// pushed while the left button is held on it, and "click" when the button is
// released over it (or Space/Enter while it has the focus). Each state may
// have its own image, text colour and background colour.
class CButtonUI : public CLabelUI {
public:
    CButtonUI();

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    UINT GetControlFlags() const override;

    // Sends "click". Returns false when hidden or disabled.
    bool Activate() override;
    void SetEnabled(bool bEnable = true) override;

    std::string GetNormalImage() const { return m_sNormalImage; }
    void SetNormalImage(std::string_view image);
    std::string GetHotImage() const { return m_sHotImage; }
    void SetHotImage(std::string_view image);
    std::string GetPushedImage() const { return m_sPushedImage; }
    void SetPushedImage(std::string_view image);
    std::string GetFocusedImage() const { return m_sFocusedImage; }
    void SetFocusedImage(std::string_view image);
    std::string GetDisabledImage() const { return m_sDisabledImage; }
    void SetDisabledImage(std::string_view image);
    void SetHotTextColor(DWORD color);
    DWORD GetHotTextColor() const { return m_dwHotTextColor; }
    void SetPushedTextColor(DWORD color);
    DWORD GetPushedTextColor() const { return m_dwPushedTextColor; }
    void SetFocusedTextColor(DWORD color);
    DWORD GetFocusedTextColor() const { return m_dwFocusedTextColor; }
    void SetHotBkColor(DWORD color);
    DWORD GetHotBkColor() const { return m_dwHotBkColor; }
    void SetPushedBkColor(DWORD color);
    DWORD GetPushedBkColor() const { return m_dwPushedBkColor; }

    // UISTATE_ bits: hot, pushed, focused, disabled.
    UINT GetButtonState() const { return m_uButtonState; }

    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintBkColor(QPainter& painter) override;
    void PaintStatusImage(QPainter& painter) override;

protected:
    DWORD CurrentTextColor() const override;
    // Sets or clears state bits and repaints when they changed.
    void SetStateBits(UINT bits, bool on);
    static void StoreImage(std::string& text, ImageAttribute& parsed, std::string_view image);

    UINT m_uButtonState = 0;
    std::string m_sNormalImage, m_sHotImage, m_sPushedImage, m_sFocusedImage, m_sDisabledImage;
    ImageAttribute m_normalImage, m_hotImage, m_pushedImage, m_focusedImage, m_disabledImage;
    DWORD m_dwHotTextColor = 0;
    DWORD m_dwPushedTextColor = 0;
    DWORD m_dwFocusedTextColor = 0;
    DWORD m_dwHotBkColor = 0;
    DWORD m_dwPushedBkColor = 0;
};

} // namespace DuiLib

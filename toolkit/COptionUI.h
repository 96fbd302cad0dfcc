#pragma once

#include "toolkit/CButtonUI.h"

namespace DuiLib {

// A button with a selected state. In a group (radio options) a click selects
// it and clears the others of the group; without a group a click toggles it
// (check box). A click sends "click" first, then "selectchanged" when the
// state changed. Selecting from code sends nothing unless asked to.
class COptionUI : public CButtonUI {
public:
    COptionUI();
    ~COptionUI() override;

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;

    void SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit = true) override;

    std::string GetGroup() const { return m_sGroupName; }
    void SetGroup(std::string_view group);
    bool IsSelected() const { return m_bSelected; }
    // Sets the state; with bTriggerEvent and a change, sends "selectchanged".
    virtual void Selected(bool bSelected, bool bTriggerEvent = false);

    bool Activate() override;

    std::string GetSelectedImage() const { return m_sSelectedImage; }
    void SetSelectedImage(std::string_view image);
    std::string GetSelectedHotImage() const { return m_sSelectedHotImage; }
    void SetSelectedHotImage(std::string_view image);
    void SetSelectedTextColor(DWORD color);
    DWORD GetSelectedTextColor() const { return m_dwSelectedTextColor; }
    void SetSelectedBkColor(DWORD color);
    DWORD GetSelectedBkColor() const { return m_dwSelectedBkColor; }

    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintBkColor(QPainter& painter) override;
    void PaintStatusImage(QPainter& painter) override;
    void PaintText(QPainter& painter) override;

protected:
    DWORD CurrentTextColor() const override;
    // An option without any look of its own draws a small box (or a dot for
    // a group option) so that its state shows.
    bool DrawsIndicator() const;

    std::string m_sGroupName;
    bool m_bSelected = false;
    std::string m_sSelectedImage, m_sSelectedHotImage;
    ImageAttribute m_selectedImage, m_selectedHotImage;
    DWORD m_dwSelectedTextColor = 0;
    DWORD m_dwSelectedBkColor = 0;
};

} // namespace DuiLib

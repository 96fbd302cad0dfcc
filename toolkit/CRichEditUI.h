#pragma once

#include "toolkit/CEditUI.h"

namespace DuiLib {

// A multi-line input box. Enter inserts a line break when the box wants it
// (SetWantReturn), otherwise it sends "return". Lines are separated by '\n'.
class CRichEditUI : public CEditUI {
public:
    CRichEditUI();

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    UINT GetControlFlags() const override;

    // At most this many characters; 0 means no limit (the default).
    void SetLimitText(long iChars);
    long GetLimitText() const { return static_cast<long>(m_uMaxChar); }
    void SetWantReturn(bool bWantReturn = true);
    bool IsWantReturn() const { return m_bWantReturn; }

    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;

protected:
    NativeEditHost* CreateHost(QWidget* window) override;
    void ConfigureHost() override;

    bool m_bWantReturn = false;
};

} // namespace DuiLib

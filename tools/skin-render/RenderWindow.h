#pragma once

#include "toolkit/WindowImplBase.h"

#include <string>

// A window that shows one skin file as the program would, offscreen: the main
// window's page elements become the pages' own skins, chart elements stay
// blank placeholders, and nothing is filled in at run time.
class RenderWindow : public DuiLib::WindowImplBase {
public:
    // `skinFile` is a window skin inside the resource archive.
    explicit RenderWindow(std::string skinFile);

    // Shows page `page` of the desktop main window's tab layout and selects
    // its navigation option. Returns false when the window has no such page.
    bool ShowPage(const std::string& page);

    DuiLib::CControlUI* CreateControl(DuiLib::LPCTSTR pstrClass) override;

protected:
    DuiLib::LPCTSTR GetWindowClassName() const override { return "SkinRender"; }
    std::string GetSkinFile() override { return m_skinFile; }

private:
    std::string m_skinFile;
    bool m_english;
};

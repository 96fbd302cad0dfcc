#pragma once

#include "toolkit/CContainerUI.h"

#include <string>

// A desktop page as the main window embeds it: a container whose only child
// is built from the page's own skin ("skin_" + page + language suffix). An
// unreadable page skin leaves it empty.
class RenderPage : public DuiLib::CContainerUI {
public:
    RenderPage(std::string page, bool english);

    const std::string& Page() const { return m_page; }

private:
    std::string m_page;
};

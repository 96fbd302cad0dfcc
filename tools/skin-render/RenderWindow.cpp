/*
 * Renders a window skin offscreen by supplying the controls the real program would create at run
 * time. CreateControl turns each embedded page class of the skin table into a RenderPage built
 * from the page's own skin, and each chart class into a blank control. ShowPage then picks one
 * page on the main window's tab layout and checks its navigation option. The language of every
 * embedded page follows the window's skin file name.
 */
#include "RenderWindow.h"

#include "RenderPage.h"
#include "skins/SkinTable.h"
#include "toolkit/COptionUI.h"
#include "toolkit/CTabLayoutUI.h"
#include "ui/framework/SkinElements.h"
#include "ui/main/VoDiviravEZUduruSkin.h"

#include <cstring>

namespace {

// Pairs a desktop page name with the name of the navigation option that leads to it.
struct PageOption {
    const char* page;
    const char* option;
};
// ShowPage checks the option of a matching entry; a page without an entry is still selected, but
// no option changes.
const PageOption kPageOptions[] = {
    {"datamanage", MainDesktop::OptDataMag},
    {"remote", MainDesktop::OptRemote},
    {"onlinefix", MainDesktop::OptOlFix},
    {"analyze", MainDesktop::OptDAnalyze},
    {"kddrive", MainDesktop::OptDeviceDisk},
    {"systemset", MainDesktop::OptSystemSet},
};

} // namespace

// Any skin file whose name contains "_en." builds its embedded pages in English, for example
// "skin_main_en.xml".
RenderWindow::RenderWindow(std::string skinFile)
    : m_skinFile(std::move(skinFile))
    , m_english(m_skinFile.find("_en.") != std::string::npos)
{
}

DuiLib::CControlUI* RenderWindow::CreateControl(DuiLib::LPCTSTR pstrClass)
{
    // A class the skin table lists as an embedded page becomes a RenderPage in the window's
    // language.
    if (const SkinWindow* page = SkinTable::FindEmbedded(pstrClass)) {
        return new RenderPage(page->page, m_english);
    }
    // Chart classes only keep their place and size in the layout, so a plain control stands in for
    // each.
    for (const char* chart :
        {SkinElements::TimeLine, SkinElements::CirCle, SkinElements::Pie, SkinElements::Line}) {
        if (std::strcmp(chart, pstrClass) == 0) {
            return new DuiLib::CControlUI;
        }
    }
    // Every other class name gets nullptr from here.
    return nullptr;
}

bool RenderWindow::ShowPage(const std::string& page)
{
    // The tab layout is found by its control name; a skin without it has no pages to show.
    auto* tabs = dynamic_cast<DuiLib::CTabLayoutUI*>(PaintManager().FindControl(MainDesktop::Switch));
    if (tabs == nullptr) {
        return false;
    }
    for (int i = 0; i < tabs->GetCount(); ++i) {
        // Only tabs built as RenderPage carry a page name, so any other tab item is passed over.
        auto* container = dynamic_cast<RenderPage*>(tabs->GetItemAt(i));
        if (container == nullptr || container->Page() != page) {
            continue;
        }
        // The tab is selected before the option, so the option's state matches the shown page.
        tabs->SelectItem(i);
        for (const PageOption& entry : kPageOptions) {
            if (page == entry.page) {
                if (auto* option
                    = dynamic_cast<DuiLib::COptionUI*>(PaintManager().FindControl(entry.option))) {
                    option->Selected(true);
                }
            }
        }
        // The first tab whose page matches wins; later duplicates are never looked at.
        return true;
    }
    return false;
}

/*
 * Builds the page's skin file, named from the page and an "_en" suffix for English, and adds its
 * root as the container's child.
 */
#include "RenderPage.h"

#include "toolkit/CDialogBuilder.h"

RenderPage::RenderPage(std::string page, bool english)
    : m_page(std::move(page))
{
    // For page "remote" with english set, the file is "skin_remote_en.xml".
    const std::string file = "skin_" + m_page + (english ? "_en" : "") + ".xml";
    DuiLib::CDialogBuilder builder;
    if (DuiLib::CControlUI* root = builder.Create(file.c_str())) {
        Add(root);
    }
}

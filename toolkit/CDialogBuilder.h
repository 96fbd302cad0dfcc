#pragma once

#include "toolkit/UIInterfaces.h"

#include <map>
#include <string>

namespace pugi {
class xml_node;
}

namespace DuiLib {

class CControlUI;
class CPaintManagerUI;

// Builds a control tree from a skin (see docs/skin-format.md). Bad input never
// stops it: elements it cannot create are skipped with their children,
// unknown attributes are ignored, and a missing or malformed file gives no
// tree at all.
class CDialogBuilder {
public:
    // Builds the skin `xml`: a resource name (from the skin archive or the
    // resource folder, see CPaintManagerUI::SetResourceZip), an absolute
    // path, or the markup itself when it starts with '<'. `type` is accepted
    // for compatibility and not used. Element names the toolkit does not know
    // go to pCallback. With pManager the window attributes, fonts and default
    // attributes of the skin go to that manager (fonts otherwise to the table
    // shared by all windows); the tree is not attached to it. With pParent (a
    // container) the root is added to it. Texts are converted from the file's
    // UTF-8 to the ANSI code page. Returns the root control, or null.
    CControlUI* Create(LPCTSTR xml, LPCTSTR type = nullptr, IDialogBuilderCallback* pCallback = nullptr,
        CPaintManagerUI* pManager = nullptr, CControlUI* pParent = nullptr);

    // Why the last Create gave no tree; empty when it gave one.
    std::string GetLastErrorMessage() const { return m_error; }

    // Returns a new standard control for a skin class name, or null.
    static CControlUI* CreateStandardControl(LPCTSTR pstrClass);

private:
    CControlUI* Build(const pugi::xml_node& node, int depth);
    void ApplyWindow(const pugi::xml_node& window);
    void AddFont(const pugi::xml_node& font);
    void AddDefault(const pugi::xml_node& node);

    IDialogBuilderCallback* m_callback = nullptr;
    CPaintManagerUI* m_manager = nullptr;
    std::map<std::string, std::string> m_defaults;
    int m_controlCount = 0;
    std::string m_error;
};

} // namespace DuiLib

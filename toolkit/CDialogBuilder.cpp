/*
 * Turns a skin XML document into a tree of controls. Create resets the per-call state, then takes
 * the markup either from the string itself or from ResourceStore, and parses it with pugixml. A
 * top-level Window element passes its attributes, fonts and Default lists to the manager and
 * builds its first other child as the root; any other top element is itself the root. Build works
 * recursively: it creates each control from its element name, applies the class defaults and then
 * the element's own attributes, and descends only into controls that expose IContainer.
 * m_defaults, m_controlCount and m_error are shared by all of these steps and are valid only for
 * the current Create call.
 */
#include "toolkit/CDialogBuilder.h"

#include "toolkit/AnsiText.h"
#include "toolkit/AttributeParse.h"
#include "toolkit/CButtonUI.h"
#include "toolkit/CCheckBoxUI.h"
#include "toolkit/CComboUI.h"
#include "toolkit/CContainerUI.h"
#include "toolkit/CEditUI.h"
#include "toolkit/CHorizontalLayoutUI.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/CListContainerElementUI.h"
#include "toolkit/CListHeaderItemUI.h"
#include "toolkit/CListHeaderUI.h"
#include "toolkit/CListLabelElementUI.h"
#include "toolkit/CListTextElementUI.h"
#include "toolkit/CListUI.h"
#include "toolkit/COptionUI.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/CRichEditUI.h"
#include "toolkit/CTabLayoutUI.h"
#include "toolkit/CTextUI.h"
#include "toolkit/CVerticalLayoutUI.h"
#include "toolkit/ResourceStore.h"

#include <cctype>
#include <cstring>
#include <pugixml.hpp>
#include <unordered_map>

namespace DuiLib {

namespace {

// Limits that keep a hostile or broken skin from exhausting the stack or
// memory; real skins stay far below them.
constexpr int kMaxDepth = 64;
// m_controlCount counts controls across a whole Create call. Once it reaches this limit, Build
// returns null for every remaining element, so the tree is cut short instead of failing.
constexpr int kMaxControls = 20000;

// Each instantiation is a plain function, which lets one table hold every constructor as the same
// pointer type.
template<typename T> CControlUI* Make()
{
    return new T();
}

const std::unordered_map<std::string, CControlUI* (*)()>& Factories()
{
    // A function-local static, built once on first use. Keys are matched exactly and are
    // case-sensitive, so "button" finds nothing here and goes to the callback instead.
    static const std::unordered_map<std::string, CControlUI* (*)()> factories {
        {"Control", &Make<CControlUI>},
        {"Label", &Make<CLabelUI>},
        {"Text", &Make<CTextUI>},
        {"Button", &Make<CButtonUI>},
        {"Option", &Make<COptionUI>},
        {"CheckBox", &Make<CCheckBoxUI>},
        {"Edit", &Make<CEditUI>},
        {"RichEdit", &Make<CRichEditUI>},
        {"Combo", &Make<CComboUI>},
        {"List", &Make<CListUI>},
        {"ListHeader", &Make<CListHeaderUI>},
        {"ListHeaderItem", &Make<CListHeaderItemUI>},
        {"ListLabelElement", &Make<CListLabelElementUI>},
        {"ListTextElement", &Make<CListTextElementUI>},
        {"ListContainerElement", &Make<CListContainerElementUI>},
        {"TabLayout", &Make<CTabLayoutUI>},
        {"Container", &Make<CContainerUI>},
        {"VerticalLayout", &Make<CVerticalLayoutUI>},
        {"HorizontalLayout", &Make<CHorizontalLayoutUI>},
    };
    return factories;
}

bool LooksLikeMarkup(const char* xml)
{
    // The cast to unsigned char keeps isspace defined for bytes above 0x7F. With it, "  <Window>"
    // counts as markup and "main.xml" as a name.
    while (*xml != '\0' && std::isspace(static_cast<unsigned char>(*xml))) {
        ++xml;
    }
    return *xml == '<';
}

} // namespace

CControlUI* CDialogBuilder::CreateStandardControl(LPCTSTR pstrClass)
{
    if (pstrClass == nullptr) {
        return nullptr;
    }
    auto it = Factories().find(pstrClass);
    return it == Factories().end() ? nullptr : it->second();
}

CControlUI* CDialogBuilder::Create(
    LPCTSTR xml, LPCTSTR, IDialogBuilderCallback* pCallback, CPaintManagerUI* pManager, CControlUI* pParent)
{
    // The state is reset before the input is checked, so an early return still leaves no defaults,
    // count or error from an earlier call.
    m_callback = pCallback;
    m_manager = pManager;
    m_defaults.clear();
    m_controlCount = 0;
    m_error.clear();
    if (xml == nullptr || *xml == '\0') {
        m_error = "no skin named";
        return nullptr;
    }

    pugi::xml_document document;
    pugi::xml_parse_result parsed;
    if (LooksLikeMarkup(xml)) {
        // Inline markup is read as UTF-8 up to its terminating zero.
        parsed = document.load_buffer(xml, std::strlen(xml), pugi::parse_default, pugi::encoding_utf8);
    } else {
        std::optional<QByteArray> data = ResourceStore::Load(xml);
        if (!data) {
            m_error = std::string("skin not found: ") + xml;
            return nullptr;
        }
        parsed = document.load_buffer(
            data->constData(), static_cast<size_t>(data->size()), pugi::parse_default, pugi::encoding_utf8);
    }
    if (!parsed) {
        m_error = std::string("malformed skin: ") + parsed.description();
        return nullptr;
    }

    pugi::xml_node top = document.document_element();
    CControlUI* root = nullptr;
    // Children are handled in document order, so a Default or Font that appears after the root
    // element is not yet known when the root is built. When the first candidate fails to build,
    // root stays null and the next element is tried.
    if (std::strcmp(top.name(), "Window") == 0) {
        ApplyWindow(top);
        for (pugi::xml_node child : top.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (std::strcmp(child.name(), "Font") == 0) {
                AddFont(child);
            } else if (std::strcmp(child.name(), "Default") == 0) {
                AddDefault(child);
            } else if (root == nullptr) {
                root = Build(child, 1);
            }
        }
    } else if (top) {
        root = Build(top, 0);
    }
    if (root == nullptr) {
        m_error = "the skin holds no control that could be created";
        return nullptr;
    }
    if (pParent != nullptr) {
        // A parent that is not a container leaves the root unattached, but the root is still
        // returned.
        if (auto* container = static_cast<CContainerUI*>(pParent->GetInterface("IContainer"))) {
            container->Add(root);
        }
    }
    return root;
}

void CDialogBuilder::ApplyWindow(const pugi::xml_node& window)
{
    // Without a manager, every window attribute is dropped.
    if (m_manager == nullptr) {
        return;
    }
    for (pugi::xml_attribute attribute : window.attributes()) {
        std::string_view name(attribute.name());
        std::string_view value(attribute.value());
        if (name == "size") {
            SIZE size = Attr::ParseSize(value);
            m_manager->SetInitSize(size.cx, size.cy);
        } else if (name == "mininfo") {
            SIZE size = Attr::ParseSize(value);
            m_manager->SetMinInfo(size.cx, size.cy);
        } else if (name == "caption") {
            m_manager->SetCaptionRect(Attr::ParseRect(value));
        } else if (name == "roundcorner") {
            SIZE size = Attr::ParseSize(value);
            m_manager->SetRoundCorner(size.cx, size.cy);
        } else if (name == "bkcolor") {
            m_manager->SetBackgroundColor(Attr::ParseColor(value));
        }
    }
}

void CDialogBuilder::AddFont(const pugi::xml_node& font)
{
    // A missing or negative id skips the font. A missing size falls back to 14.
    int id = Attr::ParseInt(font.attribute("id").value(), -1);
    if (id < 0) {
        return;
    }
    std::string name = Utf8ToAnsiText(font.attribute("name").value());
    int size = Attr::ParseInt(font.attribute("size").value(), 14);
    bool bold = Attr::ParseBool(font.attribute("bold").value());
    bool underline = Attr::ParseBool(font.attribute("underline").value());
    bool italic = Attr::ParseBool(font.attribute("italic").value());
    // Without a manager, fonts go to the table that all windows share.
    if (m_manager != nullptr) {
        m_manager->AddFont(id, name.c_str(), size, bold, underline, italic);
    } else {
        CPaintManagerUI::AddSharedFont(id, name.c_str(), size, bold, underline, italic);
    }
}

void CDialogBuilder::AddDefault(const pugi::xml_node& node)
{
    // "name" is accepted in place of "class".
    const char* className = node.attribute("class").value();
    if (*className == '\0') {
        className = node.attribute("name").value();
    }
    if (*className == '\0') {
        return;
    }
    // "value" is accepted in place of "attrs". When both are empty an empty list is still stored,
    // and it then hides the manager's list for that class in Build.
    std::string attributes = Utf8ToAnsiText(node.attribute("attrs").value());
    if (attributes.empty()) {
        attributes = Utf8ToAnsiText(node.attribute("value").value());
    }
    // A later Default for the same class replaces an earlier one.
    m_defaults[className] = attributes;
    if (m_manager != nullptr) {
        m_manager->AddDefaultAttributeList(className, attributes.c_str());
    }
}

CControlUI* CDialogBuilder::Build(const pugi::xml_node& node, int depth)
{
    // The root is at depth 0 or 1, and each child is one level deeper. An element past kMaxDepth
    // is skipped together with its whole subtree.
    if (depth > kMaxDepth || m_controlCount >= kMaxControls) {
        return nullptr;
    }
    const char* className = node.name();
    CControlUI* control = CreateStandardControl(className);
    // Standard names take precedence, so the callback only ever sees names missing from the
    // factory table.
    if (control == nullptr && m_callback != nullptr) {
        control = m_callback->CreateControl(className);
    }
    if (control == nullptr) {
        return nullptr;
    }
    ++m_controlCount;

    // The skin's own defaults take precedence over the manager's. Both are applied before the
    // element's attributes, which therefore override them.
    auto defaults = m_defaults.find(className);
    if (defaults != m_defaults.end()) {
        control->SetAttributeList(defaults->second.c_str());
    } else if (m_manager != nullptr) {
        control->SetAttributeList(m_manager->GetDefaultAttributeList(className).c_str());
    }
    for (pugi::xml_attribute attribute : node.attributes()) {
        // Only values are converted to the ANSI code page; attribute names are passed unchanged.
        std::string value = Utf8ToAnsiText(attribute.value());
        control->SetAttribute(attribute.name(), value.c_str());
    }

    // Child elements of a non-container are ignored.
    auto* container = static_cast<CContainerUI*>(control->GetInterface("IContainer"));
    if (container == nullptr) {
        return control;
    }
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        // A child that cannot be built is skipped, and its siblings are still built.
        if (CControlUI* item = Build(child, depth + 1)) {
            container->Add(item);
        }
    }
    return control;
}

} // namespace DuiLib

/*
 * Holds the resources a paint manager draws with, some kept per manager and some for the whole
 * process. Fonts are looked up in this order: the manager's own table, then the process-wide
 * shared table, then id 0 in both, and last a built-in default. Every font is made by MakeFont
 * with the same fallback families and no hinting. Paths, the skin archive and images are passed to
 * ResourceStore and ImageCache, with null strings turned into empty ones. Default attribute lists
 * are kept per manager, keyed by control class name.
 */
#include "toolkit/AnsiText.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/ImageCache.h"
#include "toolkit/ResourceStore.h"

#include <QCoreApplication>
#include <QDir>
#include <unistd.h>

// Resources: the process-wide instance and folders, the skin archive, fonts,
// images and the default attributes of control classes.

namespace DuiLib {

namespace {

// Process-wide, set by SetInstance and shared by every manager.
HINSTANCE g_instance = nullptr;

std::map<int, QFont>& SharedFonts()
{
    // Shared by every manager in the process; AddSharedFont fills it without invalidating any
    // window.
    static std::map<int, QFont> fonts;
    return fonts;
}

QFont MakeFont(LPCTSTR name, int size, bool bold, bool underline, bool italic)
{
    QFont font;
    QStringList families;
    // A named family is tried first; the fixed families after it serve when it is missing or lacks
    // a glyph.
    if (name != nullptr && *name != '\0') {
        families << AnsiToQString(name);
    }
    families << QStringLiteral("WenQuanYi Micro Hei") << QStringLiteral("Noto Sans CJK SC")
             << QStringLiteral("Sans Serif");
    font.setFamilies(families);
    // A size of zero or less falls back to 14 pixels.
    font.setPixelSize(size > 0 ? size : 14);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setItalic(italic);
    // With the desktop's usual slight hinting, FreeType runs its auto-hinter
    // over every glyph of the Chinese face (twice: once to measure, once to
    // draw), which was most of the first paint. The text is anti-aliased;
    // unhinted it keeps the face's own shapes and widths.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

void CPaintManagerUI::SetInstance(HINSTANCE hInst)
{
    g_instance = hInst;
}

HINSTANCE CPaintManagerUI::GetInstance()
{
    return g_instance;
}

std::string CPaintManagerUI::GetInstancePath()
{
    // Without a Qt application object the executable's path is read from /proc. readlink adds no
    // terminator, so the string is built from the returned length, and at most 4095 bytes are
    // read.
    if (QCoreApplication::instance() != nullptr) {
        return QCoreApplication::applicationDirPath().toStdString() + "/";
    }
    char path[4096];
    ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0) {
        return "./";
    }
    std::string exe(path, static_cast<size_t>(length));
    // Keeps the trailing slash, e.g. /opt/app/bin/tool gives /opt/app/bin/.
    return exe.substr(0, exe.rfind('/') + 1);
}

std::string CPaintManagerUI::GetCurrentPath()
{
    return QDir::currentPath().toStdString() + "/";
}

void CPaintManagerUI::SetCurrentPath(LPCTSTR pStrPath)
{
    if (pStrPath != nullptr) {
        QDir::setCurrent(QString::fromLocal8Bit(pStrPath));
    }
}

void CPaintManagerUI::SetResourcePath(LPCTSTR pStrPath)
{
    ResourceStore::SetResourcePath(pStrPath != nullptr ? pStrPath : "");
}

std::string CPaintManagerUI::GetResourcePath()
{
    return ResourceStore::ResourcePath();
}

void CPaintManagerUI::SetResourceZip(LPCTSTR pstrZip, bool bCachedResourceZip)
{
    ResourceStore::SetResourceZip(pstrZip != nullptr ? pstrZip : "", bCachedResourceZip);
}

std::string CPaintManagerUI::GetResourceZip()
{
    return ResourceStore::ResourceZip();
}

bool CPaintManagerUI::IsCachedResourceZip()
{
    return ResourceStore::IsCachedResourceZip();
}

QFont CPaintManagerUI::GetDefaultFont()
{
    // Built once on first use and copied out on every call.
    static const QFont font = MakeFont(nullptr, 14, false, false, false);
    return font;
}

void CPaintManagerUI::AddFont(
    int id, LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic)
{
    m_fonts[id] = MakeFont(pStrFontName, nSize, bBold, bUnderline, bItalic);
    Invalidate();
}

void CPaintManagerUI::AddSharedFont(
    int id, LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic)
{
    SharedFonts()[id] = MakeFont(pStrFontName, nSize, bBold, bUnderline, bItalic);
}

QFont CPaintManagerUI::GetFont(int id) const
{
    // A negative id skips straight to font 0. An id such as 3 that is found in neither table also
    // ends at font 0, or at the default when no table has font 0.
    if (id >= 0) {
        if (auto it = m_fonts.find(id); it != m_fonts.end()) {
            return it->second;
        }
        if (auto it = SharedFonts().find(id); it != SharedFonts().end()) {
            return it->second;
        }
    }
    if (auto it = m_fonts.find(0); it != m_fonts.end()) {
        return it->second;
    }
    if (auto it = SharedFonts().find(0); it != SharedFonts().end()) {
        return it->second;
    }
    return GetDefaultFont();
}

QImage CPaintManagerUI::GetImage(LPCTSTR bitmap) const
{
    return ImageCache::Get(bitmap != nullptr ? bitmap : "");
}

void CPaintManagerUI::AddDefaultAttributeList(LPCTSTR pStrControlName, LPCTSTR pStrControlAttrList)
{
    if (pStrControlName != nullptr && pStrControlAttrList != nullptr) {
        // A second list for the same class replaces the first; a null name or list is ignored.
        m_defaultAttributes[pStrControlName] = pStrControlAttrList;
    }
}

std::string CPaintManagerUI::GetDefaultAttributeList(LPCTSTR pStrControlName) const
{
    if (pStrControlName == nullptr) {
        return {};
    }
    auto it = m_defaultAttributes.find(pStrControlName);
    return it == m_defaultAttributes.end() ? std::string() : it->second;
}

} // namespace DuiLib

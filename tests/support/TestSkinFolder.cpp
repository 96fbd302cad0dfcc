/*
 * Writes the given entries as skin.zip in a temporary folder and makes that folder and archive the
 * toolkit's resources, with the cached flag set. On destruction it restores the path, archive and
 * cached flag captured beforehand.
 */
#include "TestSkinFolder.h"

#include "TestZip.h"
#include "toolkit/CPaintManagerUI.h"

TestSkinFolder::TestSkinFolder(const Entries& entries)
    : m_previousPath(DuiLib::CPaintManagerUI::GetResourcePath())
    , m_previousZip(DuiLib::CPaintManagerUI::GetResourceZip())
    , m_previousCached(DuiLib::CPaintManagerUI::IsCachedResourceZip())
{
    WriteTestZip(Path() + "/skin.zip", entries);
    DuiLib::CPaintManagerUI::SetResourcePath(Path().c_str());
    DuiLib::CPaintManagerUI::SetResourceZip("skin.zip", true);
}

TestSkinFolder::~TestSkinFolder()
{
    DuiLib::CPaintManagerUI::SetResourcePath(m_previousPath.c_str());
    DuiLib::CPaintManagerUI::SetResourceZip(m_previousZip.c_str(), m_previousCached);
}

std::string TestSkinFolder::Path() const
{
    return m_dir.path().toStdString();
}

/*
 * Points the toolkit's resource folder at the build's program folder for the object's lifetime and
 * records whether a skin.zip is there. The destructor puts back the resource path, archive name
 * and cached flag that were read at construction.
 */
#include "support/ProgramSkins.h"

#include "toolkit/CPaintManagerUI.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdlib>

using DuiLib::CPaintManagerUI;

std::string ProgramBinFolder()
{
    const char* folder = std::getenv("DADOVIZUD_BIN_DIR");
    // An empty variable counts as unset, so the folder beside the test programs is used instead.
    if (folder != nullptr && *folder != '\0') {
        return folder;
    }
    return (QCoreApplication::applicationDirPath() + "/../bin").toStdString();
}

ProgramSkins::ProgramSkins()
    : m_folder(ProgramBinFolder())
    , m_previousPath(CPaintManagerUI::GetResourcePath())
    , m_previousZip(CPaintManagerUI::GetResourceZip())
    , m_previousCached(CPaintManagerUI::IsCachedResourceZip())
{
    m_found = QFileInfo::exists(QString::fromStdString(m_folder + "/skin.zip"));
    CPaintManagerUI::SetResourcePath(m_folder.c_str());
}

ProgramSkins::~ProgramSkins()
{
    CPaintManagerUI::SetResourcePath(m_previousPath.c_str());
    CPaintManagerUI::SetResourceZip(m_previousZip.c_str(), m_previousCached);
}

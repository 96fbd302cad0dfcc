#include "TestSkinFolder.h"

#include "toolkit/CPaintManagerUI.h"

#include <gtest/gtest.h>
#include <zip.h>

TestSkinFolder::TestSkinFolder(const Entries& entries)
    : m_previousPath(DuiLib::CPaintManagerUI::GetResourcePath())
    , m_previousZip(DuiLib::CPaintManagerUI::GetResourceZip())
    , m_previousCached(DuiLib::CPaintManagerUI::IsCachedResourceZip())
{
    const std::string zipPath = Path() + "/skin.zip";
    int error = 0;
    zip_t* archive = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        ADD_FAILURE() << "cannot create " << zipPath;
        return;
    }
    for (const auto& [name, data] : entries) {
        // libzip reads the buffer when the archive is closed, so it must stay
        // valid until then: the entries outlive this constructor's loop.
        zip_source_t* source
            = zip_source_buffer(archive, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
        if (zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            ADD_FAILURE() << "cannot add " << name;
        }
    }
    if (zip_close(archive) != 0) {
        ADD_FAILURE() << "cannot write " << zipPath;
        zip_discard(archive);
    }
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

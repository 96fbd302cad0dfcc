#pragma once

#include "ui/framework/KdFrameBase.h"

#include <string>

namespace DuiLib {
class CEditUI;
class CLabelUI;
} // namespace DuiLib

// Changes the local path of one synchronised folder, on the desktop: the
// new folder comes only from the platform's folder chooser; the outcome is
// reported in a message box, and the dialog closes after a change the
// operator has acknowledged.
class KdCloudModifySyncPath final : public KdFrameBase {
public:
    KdCloudModifySyncPath();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudModifySyncFolder"; }
    void InitWindow() override;

    // The folder's id, cloud name and current local path (ANSI). Call before
    // the window is created.
    void SetFolder(std::string folderId, std::string name, std::string path);

private:
    void OnChoose();
    void OnOk();

    std::string m_folderId;
    std::string m_name;
    std::string m_initialPath;
    DuiLib::CEditUI* m_path = nullptr;
    DuiLib::CLabelUI* m_nameLabel = nullptr;
};

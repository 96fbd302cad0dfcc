#pragma once

#include "platform/qt/Desktop.h"

// The desktop on Qt: QMessageBox and QFileDialog for the modal parts,
// QDesktopServices for links and folders, so nothing goes through a shell.
class QtDesktop final : public IDesktop {
public:
    int MessageBoxEx(QWidget* owner, const std::string& text, const std::string& caption, unsigned type,
        unsigned languageId) override;
    std::string BrowseForFolder(const std::string& title) override;
    std::string GetOpenFileName(QWidget* owner, const std::string& filterName, const std::string& pattern,
        const std::string& initialFolder) override;
    bool OpenLink(const std::string& link) override;
    bool OpenFolder(const std::string& path) override;
};

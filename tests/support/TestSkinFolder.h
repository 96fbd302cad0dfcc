#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <string>
#include <utility>
#include <vector>

// A temporary resource folder with a "skin.zip" of the given skin files,
// made the toolkit's resource folder for as long as it lives, so that window
// tests build small skins of their own through the normal skin loading.
class TestSkinFolder {
public:
    using Entries = std::vector<std::pair<std::string, QByteArray>>;

    explicit TestSkinFolder(const Entries& entries);
    ~TestSkinFolder();
    TestSkinFolder(const TestSkinFolder&) = delete;
    TestSkinFolder& operator=(const TestSkinFolder&) = delete;

    std::string Path() const;

private:
    QTemporaryDir m_dir;
    std::string m_previousPath;
    std::string m_previousZip;
    bool m_previousCached = false;
};

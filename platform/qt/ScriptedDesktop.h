#pragma once

#include "platform/qt/Desktop.h"

#include <deque>
#include <string>
#include <vector>

// A desktop for tests: it shows nothing, answers from a script and records
// every call, so a test can drive a window through its message boxes and
// choosers and check what the operator would have seen.
//
//     auto desktop = std::make_shared<ScriptedDesktop>();
//     desktop->AnswerMessageBox(IDesktop::IDCANCEL);
//     SetDesktop(desktop);
//     ... click the button ...
//     EXPECT_EQ(desktop->MessageBoxes().at(0).caption, "Tips");
//     SetDesktop(nullptr);
class ScriptedDesktop final : public IDesktop {
public:
    struct MessageBoxCall {
        QWidget* owner = nullptr;
        std::string text;
        std::string caption;
        unsigned type = 0;
        unsigned languageId = 0;
    };

    struct OpenFileCall {
        QWidget* owner = nullptr;
        std::string filterName;
        std::string pattern;
        std::string initialFolder;
    };

    // Queues the button the next unanswered message box returns. A box with
    // no queued answer returns its first button (IDOK, or IDYES for the
    // yes/no sets).
    void AnswerMessageBox(int id);

    // Queues the path the next folder chooser returns; the empty text stands
    // for cancelling. A chooser with no queued answer is cancelled.
    void AnswerFolder(std::string path);

    // Queues the path the next open-file dialog returns; as AnswerFolder.
    void AnswerOpenFile(std::string path);

    // Makes OpenLink and OpenFolder report failure from now on when fails is
    // true; they report success until then.
    void SetOpeningFails(bool fails);

    // True when every queued answer has been used.
    bool AllAnswersUsed() const;

    const std::vector<MessageBoxCall>& MessageBoxes() const { return m_messageBoxes; }
    const std::vector<std::string>& FolderTitles() const { return m_folderTitles; }
    const std::vector<OpenFileCall>& OpenFileCalls() const { return m_openFileCalls; }
    const std::vector<std::string>& OpenedLinks() const { return m_openedLinks; }
    const std::vector<std::string>& OpenedFolders() const { return m_openedFolders; }

    int MessageBoxEx(QWidget* owner, const std::string& text, const std::string& caption, unsigned type,
        unsigned languageId) override;
    std::string BrowseForFolder(const std::string& title) override;
    std::string GetOpenFileName(QWidget* owner, const std::string& filterName, const std::string& pattern,
        const std::string& initialFolder) override;
    bool OpenLink(const std::string& link) override;
    bool OpenFolder(const std::string& path) override;

private:
    std::deque<int> m_messageBoxAnswers;
    std::deque<std::string> m_folderAnswers;
    std::deque<std::string> m_openFileAnswers;
    bool m_openingFails = false;

    std::vector<MessageBoxCall> m_messageBoxes;
    std::vector<std::string> m_folderTitles;
    std::vector<OpenFileCall> m_openFileCalls;
    std::vector<std::string> m_openedLinks;
    std::vector<std::string> m_openedFolders;
};

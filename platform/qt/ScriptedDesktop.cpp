/*
 * Answers each kind of call from its own queue, oldest answer first, and records every call's
 * arguments for the getters; an empty queue falls back to the first button or the empty text.
 */
#include "platform/qt/ScriptedDesktop.h"

namespace {

template<typename T> T TakeFront(std::deque<T>& queue, T fallback)
{
    if (queue.empty()) {
        return fallback;
    }
    // E.g. after AnswerMessageBox(IDNO) and AnswerMessageBox(IDCANCEL), the first box returns IDNO
    // and the second IDCANCEL.
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

void ScriptedDesktop::AnswerMessageBox(int id)
{
    m_messageBoxAnswers.push_back(id);
}

void ScriptedDesktop::AnswerFolder(std::string path)
{
    m_folderAnswers.push_back(std::move(path));
}

void ScriptedDesktop::AnswerOpenFile(std::string path)
{
    m_openFileAnswers.push_back(std::move(path));
}

void ScriptedDesktop::SetOpeningFails(bool fails)
{
    m_openingFails = fails;
}

bool ScriptedDesktop::AllAnswersUsed() const
{
    return m_messageBoxAnswers.empty() && m_folderAnswers.empty() && m_openFileAnswers.empty();
}

int ScriptedDesktop::MessageBoxEx(
    QWidget* owner, const std::string& text, const std::string& caption, unsigned type, unsigned languageId)
{
    // The call is recorded before answering, so a box that takes the fallback still appears in
    // MessageBoxes().
    m_messageBoxes.push_back({owner, text, caption, type, languageId});
    const unsigned buttons = type & MB_TYPEMASK;
    // E.g. MB_YESNOCANCEL | MB_ICONWARNING falls back to IDYES, MB_OKCANCEL to IDOK.
    const int firstButton = (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? IDYES : IDOK;
    return TakeFront(m_messageBoxAnswers, firstButton);
}

std::string ScriptedDesktop::BrowseForFolder(const std::string& title)
{
    m_folderTitles.push_back(title);
    return TakeFront(m_folderAnswers, std::string());
}

std::string ScriptedDesktop::GetOpenFileName(QWidget* owner, const std::string& filterName,
    const std::string& pattern, const std::string& initialFolder)
{
    m_openFileCalls.push_back({owner, filterName, pattern, initialFolder});
    return TakeFront(m_openFileAnswers, std::string());
}

bool ScriptedDesktop::OpenLink(const std::string& link)
{
    // Links are recorded whether or not opening is set to fail.
    m_openedLinks.push_back(link);
    return !m_openingFails;
}

bool ScriptedDesktop::OpenFolder(const std::string& path)
{
    m_openedFolders.push_back(path);
    return !m_openingFails;
}

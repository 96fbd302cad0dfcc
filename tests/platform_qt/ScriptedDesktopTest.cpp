/*
 * Checks that ScriptedDesktop hands out queued answers to message boxes, folder pickers and file
 * pickers in the order they were queued. Once a queue is empty it falls back to fixed defaults,
 * and it records every call with its arguments. Opening links and folders is recorded even when
 * opening is set to fail. SetDesktop makes Desktop() return the installed instance until it is
 * given nullptr, after which Desktop() is a QtDesktop.
 */
#include "platform/qt/ScriptedDesktop.h"

#include "platform/qt/QtDesktop.h"

#include <gtest/gtest.h>

TEST(ScriptedDesktop, AnswersInOrderThenWithDefaults)
{
    ScriptedDesktop desktop;
    desktop.AnswerMessageBox(IDesktop::IDCANCEL);
    desktop.AnswerFolder("/home/op/sync");
    desktop.AnswerOpenFile("/home/op/a.png");
    EXPECT_FALSE(desktop.AllAnswersUsed());

    EXPECT_EQ(
        desktop.MessageBoxEx(nullptr, "Sure?", "Tips", IDesktop::MB_OKCANCEL, 1033), IDesktop::IDCANCEL);
    // The second message box gets IDOK rather than the queued folder answer, so answers of one
    // kind are not handed to calls of another kind, and an MB_OK box with no answer left gives
    // IDOK.
    EXPECT_EQ(desktop.MessageBoxEx(nullptr, "Done", "Result", IDesktop::MB_OK, 2052), IDesktop::IDOK);
    // With no message box answer left, an MB_YESNO box answers IDYES.
    EXPECT_EQ(desktop.MessageBoxEx(
                  nullptr, "Delete?", "Tips", IDesktop::MB_YESNO | IDesktop::MB_ICONQUESTION, 1033),
        IDesktop::IDYES);
    EXPECT_EQ(desktop.BrowseForFolder("Please select a sync folder"), "/home/op/sync");
    // The folder answer was taken by the first call, so the second falls back to an empty path.
    EXPECT_EQ(desktop.BrowseForFolder("again"), "");
    EXPECT_EQ(desktop.GetOpenFileName(nullptr, "Image Files (*.*)", "*.*", "C:\\"), "/home/op/a.png");
    EXPECT_EQ(desktop.GetOpenFileName(nullptr, "Image Files (*.*)", "*.*", "C:\\"), "");
    // All three queued answers have now been taken, so AllAnswersUsed has gone from false to true.
    EXPECT_TRUE(desktop.AllAnswersUsed());

    ASSERT_EQ(desktop.MessageBoxes().size(), 3u);
    EXPECT_EQ(desktop.MessageBoxes()[1].text, "Done");
    EXPECT_EQ(desktop.MessageBoxes()[1].caption, "Result");
    EXPECT_EQ(desktop.MessageBoxes()[1].languageId, 2052u);
    EXPECT_EQ(desktop.MessageBoxes()[2].type, IDesktop::MB_YESNO | IDesktop::MB_ICONQUESTION);
    EXPECT_EQ(desktop.FolderTitles(), (std::vector<std::string> {"Please select a sync folder", "again"}));
    ASSERT_EQ(desktop.OpenFileCalls().size(), 2u);
    EXPECT_EQ(desktop.OpenFileCalls()[0].pattern, "*.*");
    EXPECT_EQ(desktop.OpenFileCalls()[0].initialFolder, "C:\\");
}

TEST(ScriptedDesktop, RecordsOpenedLinksAndFolders)
{
    ScriptedDesktop desktop;
    EXPECT_TRUE(desktop.OpenLink("https://kdcloud.example.com"));
    desktop.SetOpeningFails(true);
    // A failing open is still recorded: the folder shows up in OpenedFolders although OpenFolder
    // returned false.
    EXPECT_FALSE(desktop.OpenFolder("/home/op/sync"));
    EXPECT_EQ(desktop.OpenedLinks(), std::vector<std::string> {"https://kdcloud.example.com"});
    EXPECT_EQ(desktop.OpenedFolders(), std::vector<std::string> {"/home/op/sync"});
}

TEST(ScriptedDesktop, InstalledDesktopServesUntilRestored)
{
    auto scripted = std::make_shared<ScriptedDesktop>();
    SetDesktop(scripted);
    EXPECT_EQ(&Desktop(), scripted.get());
    Desktop().MessageBoxEx(nullptr, "x", "Tip", IDesktop::MB_OK, 1033);
    EXPECT_EQ(scripted->MessageBoxes().size(), 1u);

    // Passing nullptr drops the installed instance, and Desktop() then serves a QtDesktop.
    SetDesktop(nullptr);
    EXPECT_NE(dynamic_cast<QtDesktop*>(&Desktop()), nullptr);
}

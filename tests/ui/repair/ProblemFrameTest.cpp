/*
 * Tests KdCloudLocalPostProblemFrame, the problem report form, against the scripted adapter and
 * fake desktop of RepairFixture. File creates files of an exact size in the fixture's drive
 * folder, Add picks one through the desktop's open-file dialog, and the frame uploads it with a
 * CLIENT_REQ_REPAIRPICTURE request whose reply AnswerUpload scripts. Outcomes are read from the
 * shown messages, compared with the shared UiSettings text rows, and from the frame's Attachments
 * lists. The send test presses Btn_next under several scripted CLIENT_REQ_REPAIR replies and
 * checks that the typed text and the window survive each failure.
 */
#include "RepairFixture.h"
#include "platform/TextEncoding.h"
#include "toolkit/CListUI.h"
#include "toolkit/WinApi.h"
#include "ui/framework/TextRow.h"
#include "ui/repair/KdCloudLocalPostProblemFrame.h"

#include <QFile>

using namespace DuiLib;
using nlohmann::json;

namespace {

class ProblemFrameTest : public RepairFixture {
protected:
    // A file of `size` bytes in the test's folder; returns its path.
    std::string File(const std::string& name, qint64 size)
    {
        // resize sets the length without writing content, so the limit test can sit exactly on a
        // byte boundary.
        const QString path = drive.filePath(QString::fromStdString(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(size));
        return path.toStdString();
    }

    // The bucket defaults to a non-empty name; an empty bucket is what the failed-upload test
    // counts as "no stored file".
    void AnswerUpload(int resultCode, const std::string& bucket = "kdcloud-repair")
    {
        Answer("CLIENT_REQ_REPAIRPICTURE", "ADAPTER_REP_REPAIRPICTURE",
            {{"Bucketname", bucket}, {"Filename", "f.png"}, {"filemd5_", "m"}, {"Size", 7},
                {"ResultCode", resultCode}});
    }

    // Chooses `path` with the file dialog of "Btn_add".
    void Add(UiDriver& ui, const std::string& path)
    {
        // The fake desktop returns this path from the next chooser; an empty path makes the
        // chooser look cancelled.
        desktop->AnswerOpenFile(path);
        ASSERT_TRUE(ui.Click("Btn_add"));
    }

    // Empty when no message has been shown yet, so comparisons stay defined before the first one.
    std::string LastMessage() const { return Messages().empty() ? std::string() : Messages().back(); }
    std::string Text(int row) const { return UiSettings::Shared().Text(row); }
};

} // namespace

TEST_F(ProblemFrameTest, AttachmentsAreLimitedInNumberAndSize)
{
    UseModelAndLanguage("Normal", "English");
    AnswerUpload(0);
    // 5242880 bytes is 5 × 1024 × 1024 and is expected to upload; one byte more is refused.
    const std::string exact = File("exact.png", 5242880);
    const std::string over = File("over.png", 5242881);
    KdCloudLocalPostProblemFrame frame(Complete(), kDevice);
    OpenAt(frame, 800, 500);
    UiDriver ui(frame.GetHWND());

    Add(ui, exact);
    EXPECT_EQ(LastMessage(), Text(TextRow::AttachmentUploaded));
    // The first chooser call must filter on *.* and open in C:\\.
    const auto& call = desktop->OpenFileCalls().at(0);
    EXPECT_EQ(call.filterName, "Image Files (*.*)");
    EXPECT_EQ(call.pattern, "*.*");
    EXPECT_EQ(call.initialFolder, "C:\\");
    EXPECT_EQ(Sent("CLIENT_REQ_REPAIRPICTURE").at(0)["Path"], exact) << "the path is sent as chosen";

    Add(ui, over);
    EXPECT_EQ(LastMessage(), Text(TextRow::AttachmentTooLarge));
    // Still one request: the oversized file is refused before anything reaches the adapter.
    EXPECT_EQ(Sent("CLIENT_REQ_REPAIRPICTURE").size(), 1u) << "refused before any request";

    // Five more files at the limit make six attachments; the seventh press shows
    // TooManyAttachments and opens no chooser.
    for (int i = 0; i < 5; ++i) {
        Add(ui, exact);
    }
    EXPECT_EQ(frame.Attachments().Paths().size(), 6u);
    const std::size_t choosers = desktop->OpenFileCalls().size();
    ASSERT_TRUE(ui.Click("Btn_add"));
    EXPECT_EQ(LastMessage(), Text(TextRow::TooManyAttachments));
    EXPECT_EQ(desktop->OpenFileCalls().size(), choosers) << "no chooser for a seventh";

    // With no list row selected Btn_delete changes nothing; after row 2 is selected both Paths and
    // Uploads drop to five.
    ASSERT_TRUE(ui.Click("Btn_delete"));
    EXPECT_EQ(frame.Attachments().Paths().size(), 6u) << "nothing selected, nothing removed";
    ASSERT_TRUE(ui.ClickListRow("List_Filename", 2));
    ASSERT_TRUE(ui.Click("Btn_delete"));
    EXPECT_EQ(frame.Attachments().Paths().size(), 5u);
    EXPECT_EQ(frame.Attachments().Uploads().size(), 5u);
    Add(ui, exact);
    EXPECT_EQ(frame.Attachments().Paths().size(), 6u) << "after a removal a file can be added again";
}

TEST_F(ProblemFrameTest, AFailedUploadTakesItsRowOffAgain)
{
    UseModelAndLanguage("Normal", "Chinese");
    const std::string picture = File("a.png", 100);
    KdCloudLocalPostProblemFrame frame(Complete(), kDevice);
    OpenAt(frame, 800, 500);
    UiDriver ui(frame.GetHWND());
    struct Case {
        const char* what;
        std::function<void()> script;
        std::string path;
        int row;
    };
    // Each case scripts a failure, adds the file and expects its message, empty Paths, an empty
    // list control, and a message box with the Chinese caption and language.
    const Case cases[] = {
        {"the adapter finds it too large", [&] { AnswerUpload(1090); }, picture, TextRow::AttachmentTooLarge},
        {"the upload failed", [&] { AnswerUpload(1079); }, picture, TextRow::AttachmentFailed},
        {"no stored file", [&] { AnswerUpload(0, ""); }, picture, TextRow::AttachmentNoCloud},
        {"no answer", [&] { adapter.Forget("CLIENT_REQ_REPAIRPICTURE"); }, picture,
            TextRow::AttachmentNoCloud},
        // Gone between choosing and uploading: the adapter cannot read it.
        {"a file that is gone", [&] { AnswerUpload(1079); }, drive.filePath("gone.png").toStdString(),
            TextRow::AttachmentFailed},
    };
    for (const Case& c : cases) {
        c.script();
        Add(ui, c.path);
        EXPECT_EQ(LastMessage(), Text(c.row)) << c.what;
        EXPECT_TRUE(frame.Attachments().Paths().empty()) << c.what;
        EXPECT_EQ(dynamic_cast<CListUI*>(ui.Find("List_Filename"))->GetCount(), 0) << c.what;
        EXPECT_EQ(desktop->MessageBoxes().back().caption, Utf8ToAnsi("结果")) << c.what;
        EXPECT_EQ(desktop->MessageBoxes().back().languageId, IDesktop::kLanguageChinese) << c.what;
    }
    // Counting messages before and after shows the cancelled chooser adds none.
    const std::size_t shown = Messages().size();
    desktop->AnswerOpenFile("");
    ASSERT_TRUE(ui.Click("Btn_add"));
    EXPECT_EQ(Messages().size(), shown) << "a cancelled chooser says nothing";
}

TEST_F(ProblemFrameTest, SendFailuresKeepTheTypedText)
{
    UseModelAndLanguage("Normal", "English");
    KdCloudLocalPostProblemFrame frame(Complete(), kDevice);
    OpenAt(frame, 800, 500);
    UiDriver ui(frame.GetHWND());
    // The form opens with text already in Text_Problem; every failure below must leave it
    // unchanged.
    const std::string typed = ui.Text("Text_Problem");
    ASSERT_FALSE(typed.empty());
    struct Case {
        const char* what;
        std::function<void()> script;
        int row;
    };
    // No reply, an empty rid, a non-text rid and a stopped adapter all give RepairSendFailed; only
    // the literal rid "error" gives RepairRefused.
    const Case cases[] = {
        {"no reply", [] {}, TextRow::RepairSendFailed},
        {"an empty id",
            [&] {
                Answer("CLIENT_REQ_REPAIR", "ADAPTER_REP_REPAIR", {{"rid", ""}});
            },
            TextRow::RepairSendFailed},
        {"an id that is not text",
            [&] {
                Answer("CLIENT_REQ_REPAIR", "ADAPTER_REP_REPAIR", {{"rid", 5}});
            },
            TextRow::RepairSendFailed},
        {"refused",
            [&] {
                Answer("CLIENT_REQ_REPAIR", "ADAPTER_REP_REPAIR", {{"rid", "error"}});
            },
            TextRow::RepairRefused},
        {"the adapter stopped", [&] { adapter.SetAdapterRunning(false); }, TextRow::RepairSendFailed},
    };
    for (const Case& c : cases) {
        c.script();
        ASSERT_TRUE(ui.Click("Btn_next")) << c.what;
        EXPECT_EQ(LastMessage(), Text(c.row)) << c.what;
        EXPECT_EQ(desktop->MessageBoxes().back().caption, "Result") << c.what;
        EXPECT_EQ(ui.Text("Text_Problem"), typed) << c.what;
        // The form window stays open after every failure, each reported in a box captioned
        // "Result".
        EXPECT_TRUE(IsWindow(frame.GetHWND())) << c.what;
    }
    // keepRepairForm is true after the failed sends; Btn_cancel closes the window and clears it.
    EXPECT_TRUE(UiSettings::Shared().keepRepairForm);
    ASSERT_TRUE(ui.Click("Btn_cancel"));
    EXPECT_FALSE(IsWindow(frame.GetHWND()));
    EXPECT_FALSE(UiSettings::Shared().keepRepairForm) << "cancel closes the form below too";
}

TEST_F(ProblemFrameTest, PanelShowsResultsInItsTipLine)
{
    UseModelAndLanguage("PX10", "English");
    DeviceInfo record = Complete();
    // A ten-digit phone, which F1 is expected to reject in the tip line without sending a request
    // or showing a box.
    record.contactPhone = "1380000000";
    KdCloudLocalPostProblemFrame frame(record, kDevice);
    OpenAt(frame, 792, 523);
    UiDriver ui(frame.GetHWND());
    // The PX10 panel skin has no Btn_add, and results go to Lab_Pro_Tip instead of message boxes.
    EXPECT_FALSE(ui.Exists("Btn_add"));
    EXPECT_EQ(TextColour(ui, "Lab_Pro_Tip"), 0xFFFF2D2Du);
    ui.KeyPress(VK_F1);
    EXPECT_EQ(ui.Text("Lab_Pro_Tip"), "Error parameters: Telephone number");
    EXPECT_TRUE(Sent("CLIENT_REQ_REPAIR").empty());
    EXPECT_TRUE(desktop->MessageBoxes().empty());
}

/*
 * Runs the repair frames and RepairAttachments against the client of the StandInAdapter base
 * fixture instead of scripted replies. SetUp maps drive C to a temporary folder and drive D to a
 * path inside it that is never created, shares the client with the frames, and requires a
 * device-info request to succeed before any test runs. TearDown undoes the shared client and both
 * drive mappings before the base fixture's own TearDown. One test sends a report with F1 and
 * expects its repair id first in the records panel; the other uploads files directly through
 * RepairAttachments.
 */
#include "RepairSample.h"
#include "link/DeviceInfo.h"
#include "platform/DriveMap.h"
#include "support/StandInAdapter.h"
#include "support/TestSettings.h"
#include "support/UiDriver.h"
#include "support/WhenOpen.h"
#include "ui/framework/DialogSlot.h"
#include "ui/framework/SharedAdapterClient.h"
#include "ui/framework/UiSettings.h"
#include "ui/repair/KdCloudFixRecordFrame.h"
#include "ui/repair/KdCloudLocalPostProblemFrame.h"
#include "ui/repair/RepairAttachments.h"

#include <QFile>
#include <QTemporaryDir>

using namespace DuiLib;

namespace {

class RepairAgainstStandIn : public StandInAdapter {
protected:
    void SetUp() override
    {
        StandInAdapter::SetUp();
        ASSERT_TRUE(drive.isValid());
        SetDriveRoot('C', drive.path().toStdString());
        // D points at a folder that does not exist.
        SetDriveRoot('D', drive.filePath("no-drive-d").toStdString());
        SetSharedAdapterClient(client.get());
        // The setup fails unless the device-info request succeeds.
        ASSERT_TRUE(client->CLIENT_REQ_DEVICEINFOLOCAL());
    }

    void TearDown() override
    {
        // Undone in reverse order of SetUp, before the base TearDown runs.
        SetSharedAdapterClient(nullptr);
        SetDriveRoot('C', "");
        SetDriveRoot('D', "");
        StandInAdapter::TearDown();
    }

    std::string File(const char* name, qint64 size)
    {
        QFile file(drive.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Writes size bytes of 'p'; the cast limits size to the int range.
        EXPECT_TRUE(file.write(QByteArray(static_cast<int>(size), 'p')) == size);
        return file.fileName().toStdString();
    }

    ProgramSkins skins;
    QTemporaryDir drive;
    // A complete device record, handed to the problem frame.
    DeviceInfo record = CompleteRecord();
};

} // namespace

TEST_F(RepairAgainstStandIn, AReportSentWithF1ComesFirstInTheRecords)
{
    UseModelAndLanguage("PX10", "English");
    std::string repairId;
    {
        KdCloudLocalPostProblemFrame problem(record, client->uuid());
        ASSERT_NE(problem.Create(nullptr, "problem", kDialogStyle, 0, 0, 0, 792, 523), nullptr);
        UiDriver::ProcessEvents();
        UiDriver ui(problem.GetHWND());
        // The text starts filled from the adapter's alarms.
        EXPECT_NE(ui.Text("Text_Problem"), "") << "the stand-in's alarms start the text";
        bool shown = false;
        // The probe reads ResultDialog on every poll; the callback takes the repair id before F7
        // closes the result.
        WhenOpen(
            [&] { return problem.ResultDialog() != nullptr ? problem.ResultDialog()->GetHWND() : nullptr; },
            [&](HWND result) {
                repairId = problem.ResultDialog()->RepairId();
                shown = true;
                UiDriver(result).KeyPress(VK_F7);
            });
        ui.KeyPress(VK_F1);
        // On failure the tip line is printed to show why the result never opened.
        ASSERT_TRUE(shown) << ui.Text("Lab_Pro_Tip");
        EXPECT_FALSE(IsWindow(problem.GetHWND()));
    }
    // The id must be non-empty and not "error".
    ASSERT_FALSE(repairId.empty());
    ASSERT_NE(repairId, "error");

    KdCloudFixRecordFrame records;
    ASSERT_NE(records.Create(nullptr, "records", kDialogStyle, 0, 0, 0, 800, 500), nullptr);
    UiDriver::ProcessEvents();
    UiDriver ui(records.GetHWND());
    EXPECT_EQ(ui.Text("FixCode_0"), repairId);
    EXPECT_EQ(ui.Text("FixStatus_0"), "Untreated");
    // At least three pages, so two F2 presses land on page 3.
    EXPECT_GE(records.Records().PageCount(), 3) << "the stand-in keeps several pages";
    ui.KeyPress(VK_F2);
    ui.KeyPress(VK_F2);
    EXPECT_EQ(records.Records().CurrentPage(), 3);
    ui.KeyPress(VK_F7);
}

TEST_F(RepairAgainstStandIn, UploadsAreCheckedByTheAdapterToo)
{
    RepairAttachments attachments;
    const std::string small = File("small.png", 2048);
    // A 2048-byte file uploads, and its record carries that size and a non-empty md5name.
    EXPECT_EQ(attachments.Add(small, *client), RepairAttachments::Outcome::Uploaded);
    ASSERT_EQ(attachments.Uploads().size(), 1u);
    EXPECT_EQ(attachments.Uploads()[0].filesize, 2048);
    EXPECT_FALSE(attachments.Uploads()[0].md5name.empty());
    // A path that was never created is reported as UploadFailed and is not added to Paths.
    EXPECT_EQ(attachments.Add(drive.filePath("gone.png").toStdString(), *client),
        RepairAttachments::Outcome::UploadFailed);
    EXPECT_EQ(attachments.Paths().size(), 1u);
}

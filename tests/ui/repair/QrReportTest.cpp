/*
 * Tests KdOnlineFixPostByCodeFrame, which builds a JSON payload from the saved device record and
 * the adapter's alarms and writes it as a QR bitmap at kImagePath. Decode runs the external
 * zbarimg reader on the file MapDrivePath maps that path to, so the bitmap is checked by a real
 * reader and not only through the frame's Payload. The failure test first opens a frame that
 * succeeds so a bitmap exists, then checks that each later failure shows text in IMG_Code and not
 * the old image.
 */
#include "RepairFixture.h"
#include "platform/TextEncoding.h"
#include "toolkit/CLabelUI.h"
#include "ui/framework/TextRow.h"
#include "ui/repair/KdOnlineFixPostByCodeFrame.h"

#include <QFile>
#include <QProcess>

using namespace DuiLib;

namespace {

class QrReportTest : public RepairFixture {
protected:
    // What a real QR reader finds in the bitmap, or empty.
    static std::string Decode(const std::string& path)
    {
        QProcess zbar;
        // The flags ask zbarimg for the bare decoded data of the given file.
        zbar.start("zbarimg", {"--quiet", "--raw", "-Sbinary", QString::fromStdString(path)});
        // A run longer than ten seconds or a non-zero exit gives an empty string, so a missing or
        // unreadable code compares unequal.
        if (!zbar.waitForFinished(10000) || zbar.exitCode() != 0) {
            return {};
        }
        QByteArray out = zbar.readAllStandardOutput();
        // The trailing newline is dropped so the result compares directly with the payload.
        if (out.endsWith('\n')) {
            out.chop(1);
        }
        return out.toStdString();
    }

    static std::string ImagePath() { return MapDrivePath(KdOnlineFixPostByCodeFrame::kImagePath); }
};

} // namespace

TEST_F(QrReportTest, ThePhoneReadsTheDeviceContactsAndAlarms)
{
    UseModelAndLanguage("PX20", "Chinese");
    DeviceInfo record = Complete();
    // The company is saved in the ANSI code page and must come out of payload and bitmap as the
    // UTF-8 text of the expected string.
    record.company = Utf8ToAnsi("铿朵精密");
    ASSERT_TRUE(DeviceInfo::Save(record));
    KdOnlineFixPostByCodeFrame frame;
    OpenAt(frame, 1024, 665);
    UiDriver ui(frame.GetHWND());
    ASSERT_TRUE(frame.Generated());
    // Keys are in alphabetical order, empty fields stay as empty strings, and content is the
    // alarms each followed by a semicolon.
    const std::string expected
        = "{\"address\":\"\",\"agent\":\"\",\"brand\":\"KD\",\"class1\":\"Mill\",\"class2\":\"\","
          "\"company\":\"铿朵精密\",\"content\":\"SV0401 V-READY OFF;EX1021 X+ limit;\","
          "\"email\":\"\",\"manufacturingCode\":\"\",\"model\":\"VMC-850\",\"name\":\"Li\","
          "\"phone\":\"13800000000\",\"producer\":\"Maker\",\"receiverphone\":\"13900000000\","
          "\"uuid\":\"DEV-7\"}";
    EXPECT_EQ(frame.Payload(), expected);
    EXPECT_EQ(Decode(ImagePath()), expected);
    // The code is shown as IMG_Code's background image, with no text.
    EXPECT_EQ(ui.Find("IMG_Code")->GetBkImage(), ImagePath());
    EXPECT_EQ(ui.Text("IMG_Code"), "");
    ui.KeyPress(VK_F7);
    EXPECT_FALSE(IsWindow(frame.GetHWND()));
}

TEST_F(QrReportTest, WithoutAlarmsTheContentIsEmpty)
{
    UseModelAndLanguage("Normal", "English");
    // With no alarms reply the content field is an empty string rather than missing.
    adapter.Forget("CLIENT_REQ_ALARMS");
    KdOnlineFixPostByCodeFrame frame;
    OpenAt(frame, 600, 400);
    ASSERT_TRUE(frame.Generated());
    EXPECT_NE(Decode(ImagePath()).find("\"content\":\"\""), std::string::npos);
}

TEST_F(QrReportTest, FailuresShowTheirTextAndNeverAnEarlierCode)
{
    UseModelAndLanguage("PX10", "English");
    {
        KdOnlineFixPostByCodeFrame first;
        OpenAt(first, 800, 523);
        ASSERT_TRUE(first.Generated());
        ASSERT_TRUE(QFile::exists(QString::fromStdString(ImagePath())));
    }
    struct Case {
        const char* what;
        std::function<void()> script;
        std::string text;
    };
    DeviceInfo huge = Complete();
    // A 3000-character address makes the payload too long for a QR code.
    huge.address = std::string(3000, 'A');
    const Case cases[] = {
        {"a payload too long for a QR code", [&] { ASSERT_TRUE(DeviceInfo::Save(huge)); },
            UiSettings::Shared().Text(TextRow::RepairQrFailed)},
        {"no adapter", [&] { adapter.SetAdapterRunning(false); },
            "Failed to generate QR Code. Please check running status of Corvane and KdCloudAdapter."},
    };
    for (const Case& c : cases) {
        c.script();
        KdOnlineFixPostByCodeFrame frame;
        OpenAt(frame, 800, 523);
        UiDriver ui(frame.GetHWND());
        // Each failure leaves no background image even though the first frame wrote one, and shows
        // multi-line text in the tip colour.
        EXPECT_FALSE(frame.Generated()) << c.what;
        EXPECT_EQ(ui.Find("IMG_Code")->GetBkImage(), "") << c.what;
        EXPECT_EQ(ui.Text("IMG_Code"), c.text) << c.what;
        EXPECT_EQ(TextColour(ui, "IMG_Code"), 0xFFFF2D2Du) << c.what;
        EXPECT_TRUE(dynamic_cast<CLabelUI*>(ui.Find("IMG_Code"))->IsMultiLine()) << c.what;
    }
}

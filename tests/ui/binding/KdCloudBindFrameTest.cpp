/*
 * Tests KdCloudBindFrame, the dialog that shows the device number, the verification code, the QR
 * picture and a 30-minute countdown. The fixture pins the clock, the time zone and the adapter's
 * read answer. It also resets the static refresh gate and the countdown, because these outlive
 * each frame. Timer ticks are sent as WM_TIMER messages, and refreshes are counted by the read
 * requests sent. Pictures are checked with an external QR reader.
 */
#include "ui/binding/KdCloudBindFrame.h"

#include "BindFixture.h"
#include "platform/DriveMap.h"
#include "platform/TextEncoding.h"
#include "toolkit/WinApi.h"
#include "ui/settings/ClickGuard.h"

#include <QProcess>
#include <filesystem>
#include <functional>

using namespace DuiLib;

namespace {

// The failure shown as the text of the picture control when no usable code can be got.
constexpr const char* kFailure
    = "Failed to generate QR Code. Please check the network condition and running status "
      "of Corvane and KdCloudAdapter.";

// Decodes a picture with a real QR reader; empty when it finds no code.
std::string Scan(const std::string& picture)
{
    QProcess reader;
    reader.start("zbarimg", {"--raw", "-q", QString::fromStdString(picture)});
    // A reader that hangs or is missing gives an empty result after ten seconds, so the comparison
    // fails instead of blocking.
    if (!reader.waitForFinished(10000)) {
        return {};
    }
    return QString::fromUtf8(reader.readAllStandardOutput()).trimmed().toStdString();
}

class BindFrameTest : public BindFixture {
protected:
    void SetUp() override
    {
        BindFixture::SetUp();
        KdCloudBindFrame::RefreshGate().Reset();
        KdCloudBindFrame::Countdown() = 0;
        // A fixed time and a bias of -480 make the QR text predictable:
        // ...T08:09:10.1230000+08:00.
        clock->SetNow({2024, 3, 5, 8, 9, 10, 123});
        clock->SetTimeZoneBias(-480);
        AnswerRead("A1", "1234");
    }

    static void Tick(KdCloudBindFrame& frame)
    {
        // Sending the timer message straight to the window runs one countdown step without waiting
        // a real second.
        SendMessage(frame.GetHWND(), WM_TIMER, KdCloudBindFrame::kCountdownTimer, 0);
    }

    size_t Reads() const { return Sent("CLIENT_REQ_READ").size(); }
};

} // namespace

// Both models must give the same text, the same picture path and a countdown that starts at 1800
// seconds. The path is mapped onto the temporary drive.
TEST_F(BindFrameTest, ShowsTheCodeAndAPictureThatScansToTheBindingText)
{
    for (const char* model : {"PX10", "Normal"}) {
        UseModelAndLanguage(model, "English");
        KdCloudBindFrame frame;
        Open(frame);
        UiDriver ui(frame.GetHWND());
        EXPECT_EQ(ui.Text("Text_DNO"), "A1");
        EXPECT_EQ(ui.Text("Text_VCode"), "1234");
        EXPECT_EQ(ui.Text("IMG_QRcode"), "");
        const std::string picture = MapDrivePath("C:\\ProgramData\\KdCloudAdapter\\qr1234.bmp");
        EXPECT_EQ(ui.Find("IMG_QRcode")->GetBkImage(), picture);
        ASSERT_TRUE(std::filesystem::exists(picture));
        EXPECT_EQ(Scan(picture), "?ID=A1&TM=2024-03-05T08:09:10.1230000+08:00&VC=1234");
        EXPECT_EQ(KdCloudBindFrame::Countdown(), 1800);
    }
}

TEST_F(BindFrameTest, CountsDownEachSecondAndExpiresAtZero)
{
    KdCloudBindFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    // The first tick takes 1800 to 1799, which shows as 29 min and 59 sec.
    Tick(frame);
    EXPECT_EQ(ui.Text("Lab_Time"),
        "*The verification code will expire after 29 min and 59 sec. After the failure, it can be refreshed "
        "again.");
    // Setting the static countdown to 66 makes the next tick show 65, which is 01 min and 05 sec.
    KdCloudBindFrame::Countdown() = 66;
    Tick(frame);
    EXPECT_NE(ui.Text("Lab_Time").find("01 min and 05 sec"), std::string::npos);

    // The tick from 1 to 0 expires the code. It clears the code and the picture, keeps the device
    // number and shows the expiry text.
    KdCloudBindFrame::Countdown() = 1;
    Tick(frame);
    EXPECT_EQ(KdCloudBindFrame::Countdown(), 0);
    EXPECT_EQ(ui.Text("Lab_Time"),
        "The verification code had expired.Click\xA1\xB0Refresh\xA1\xB1to get a new one.");
    EXPECT_EQ(ui.Text("Text_VCode"), "");
    EXPECT_EQ(ui.Find("IMG_QRcode")->GetBkImage(), "");
    Tick(frame);
    EXPECT_EQ(KdCloudBindFrame::Countdown(), 0) << "an expired code stays expired";
    EXPECT_EQ(ui.Text("Text_DNO"), "A1");

    // Refresh starts again with a new code.
    AnswerRead("A1", "5678");
    // Two seconds pass so that the refresh gate lets this press through.
    clock->Advance(2000);
    ui.KeyPress(VK_F1);
    EXPECT_EQ(ui.Text("Text_VCode"), "5678");
    EXPECT_EQ(KdCloudBindFrame::Countdown(), 1800);
    EXPECT_EQ(Scan(ui.Find("IMG_QRcode")->GetBkImage()).substr(0, 10), "?ID=A1&TM=");
}

TEST_F(BindFrameTest, RefreshPressesWithinTwoSecondsOfTheLastAreIgnored)
{
    KdCloudBindFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    ASSERT_EQ(Reads(), 1u) << "the code is read once on opening";
    struct Press {
        uint32_t afterMs;
        bool click;
        size_t reads;
    };
    // The first press since start passes; later ones need two seconds since
    // the press before, passed or not.
    const Press presses[]
        = {{0, false, 2}, {1500, true, 2}, {2500, false, 3}, {1999, true, 3}, {2000, true, 4}};
    // Timeline in milliseconds: presses at 0, 1500, 4000, 5999 and 7999. Only the ones at 0, 4000
    // and 7999 send a read; the press at 4000 passes because it is 2500 ms after the blocked press
    // at 1500.
    for (const Press& press : presses) {
        clock->Advance(press.afterMs);
        if (press.click) {
            ASSERT_TRUE(ui.Click("Btn_Refresh"));
        } else {
            ui.KeyPress(VK_F1);
        }
        EXPECT_EQ(Reads(), press.reads) << press.afterMs;
    }
}

// Each case opens with a good code, breaks the adapter's next answer and refreshes. The failure
// text in the failure colour must replace the picture, the code, the device number and the
// countdown text. The case then checks that a later refresh recovers.
TEST_F(BindFrameTest, UnusableRepliesShowTheFailureInTheImageAndRefreshRecovers)
{
    struct Case {
        const char* what;
        std::function<void()> script;
    };
    const Case cases[] = {
        {"empty code", [&] { AnswerRead("A1", ""); }},
        {"empty device number", [&] { AnswerRead("", "1234"); }},
        {"code of the wrong type", [&] { AnswerRead("A1", 1234); }},
        {"code that names another folder", [&] { AnswerRead("A1", "../../x"); }},
        {"no reply", [&] { adapter.Forget("CLIENT_REQ_READ"); }},
        {"adapter stopped", [&] { adapter.SetAdapterRunning(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case presses refresh twice, so the gate and the adapter are put back before each
        // one.
        KdCloudBindFrame::RefreshGate().Reset();
        AnswerRead("A1", "1234");
        adapter.SetAdapterRunning(true);
        KdCloudBindFrame frame;
        Open(frame);
        UiDriver ui(frame.GetHWND());
        ASSERT_EQ(ui.Text("Text_VCode"), "1234");

        c.script();
        clock->Advance(2000);
        ui.KeyPress(VK_F1);
        EXPECT_EQ(ui.Text("IMG_QRcode"), kFailure);
        EXPECT_EQ(TextColour(ui, "IMG_QRcode"), KdCloudBindFrame::kFailureColour);
        EXPECT_EQ(ui.Find("IMG_QRcode")->GetBkImage(), "");
        EXPECT_EQ(ui.Text("Text_DNO"), "");
        EXPECT_EQ(ui.Text("Text_VCode"), "");
        EXPECT_EQ(ui.Text("Lab_Time"), "");
        // The code "../../x" must be refused before any picture file is written for it.
        EXPECT_FALSE(std::filesystem::exists(drive.root() / "x.bmp"));

        adapter.SetAdapterRunning(true);
        AnswerRead("A1", "4321");
        clock->Advance(2000);
        ASSERT_TRUE(ui.Click("Btn_Refresh"));
        EXPECT_EQ(ui.Text("Text_VCode"), "4321");
        EXPECT_EQ(ui.Text("IMG_QRcode"), "");
    }
}

// An empty code on opening shows the failure text at once, in Chinese. F7 then closes the dialog.
TEST_F(BindFrameTest, ChineseFailureAndBackKey)
{
    UseModelAndLanguage("PX20", "Chinese");
    AnswerRead("A1", "");
    KdCloudBindFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    EXPECT_EQ(ui.Text("IMG_QRcode"),
        Utf8ToAnsi("生成二维码失败。请检查联网状况及Corvane和KdCloudAdapter是否正常运行。"));
    ui.KeyPress(VK_F7);
    EXPECT_FALSE(IsWindow(frame.GetHWND()));
}

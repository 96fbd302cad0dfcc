/*
 * Checks how skin markup is laid out and painted, through TestWindow and UiDriver. It covers
 * control positions in vertical, horizontal and tab layouts, pixels of colours, gradients and
 * images grabbed from the window, and which areas a repaint touches. Each test builds a window
 * from inline markup and opens it. It then reads positions with PosOf, which lays out first, or
 * pixels with PixelAt. The last test puts PaintRecorder controls in the skin through
 * PaintRecorderFactory, set as the window's callback before Open, so each DoPaint call can be
 * counted.
 */
#include "TestWindow.h"
#include "support/UiDriver.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

using namespace DuiLib;

namespace {

// A label that records the areas it is asked to paint.
class PaintRecorder final : public CLabelUI {
public:
    // Every rcPaint handed to DoPaint, in call order; tests clear it after the first paint so only
    // later repaints are counted.
    std::vector<RECT> painted;

    void DoPaint(QPainter& painter, const RECT& rcPaint) override
    {
        // Recording comes before delegating, and the label still paints as a plain label.
        painted.push_back(rcPaint);
        CLabelUI::DoPaint(painter, rcPaint);
    }
};

class PaintRecorderFactory final : public IDialogBuilderCallback {
public:
    CControlUI* CreateControl(LPCTSTR pstrClass) override
    {
        // Only the class name "Recorder" makes a control here; any other name gets nullptr.
        return std::string_view(pstrClass) == "Recorder" ? new PaintRecorder : nullptr;
    }
};

RECT PosOf(UiDriver& driver, const char* name)
{
    // Laying out first makes the position reflect changes made since the last layout, such as the
    // SetVisible call in the hidden-children test.
    driver.Manager()->UpdateLayout();
    return driver.Find(name)->GetPos();
}

TEST(LayoutPaintTest, LinesKeepFixedSizesAndShareTheRest)
{
    TestWindow window(R"(<Window size="300,200">
      <VerticalLayout name="root" inset="10,10,10,10" childpadding="5">
        <Label name="top" height="30" padding="0,0,0,5" />
        <HorizontalLayout name="row" childpadding="4">
          <Label name="left" width="50" />
          <Label name="mid" />
          <Label name="right" />
          <Label name="float" float="true" pos="5,6,25,16" />
        </HorizontalLayout>
        <Label name="bottom" height="20" width="100" padding="7,0,0,0" />
      </VerticalLayout>
    </Window>)");
    UiDriver driver(window.Open());
    EXPECT_EQ(PosOf(driver, "root"), (RECT {0, 0, 300, 200}));
    // The inset of 10 on each side leaves an inner area from 10 to 290 across and 10 to 190 down,
    // 280 by 180; top takes its 30 rows from 10 to 40.
    EXPECT_EQ(PosOf(driver, "top"), (RECT {10, 10, 290, 40}));
    // 180 inner height - 30 - 5 (padding) - 20 - 2 * 5 (child padding) = 115 for the row.
    EXPECT_EQ(PosOf(driver, "row"), (RECT {10, 50, 290, 165}));
    // The row starts at 40 + 5 bottom padding of top + 5 child padding = 50; left keeps its fixed
    // width, 10 + 50 = 60.
    EXPECT_EQ(PosOf(driver, "left"), (RECT {10, 50, 60, 165}));
    // 280 - 50 - 2 * 4 = 222 shared by two.
    EXPECT_EQ(PosOf(driver, "mid"), (RECT {64, 50, 175, 165}));
    // Right starts at 175 + 4 child padding = 179 and ends at the inner right edge 290.
    EXPECT_EQ(PosOf(driver, "right"), (RECT {179, 50, 290, 165}));
    // The floating label takes no share of the row; its pos is offset from the row's top-left
    // 10,50: 5+10=15, 6+50=56, 25+10=35, 16+50=66.
    EXPECT_EQ(PosOf(driver, "float"), (RECT {15, 56, 35, 66}));
    // The left padding of 7 moves bottom from x 10 to 17, plus its width 100 gives 117; it starts
    // at 165 + 5 child padding = 170 and is 20 high.
    EXPECT_EQ(PosOf(driver, "bottom"), (RECT {17, 170, 117, 190}));
}

TEST(LayoutPaintTest, HiddenChildrenLeaveTheirSpaceToOthers)
{
    TestWindow window(R"(<Window size="100,100">
      <VerticalLayout>
        <Label name="a" height="40" />
        <Label name="b" />
      </VerticalLayout>
    </Window>)");
    UiDriver driver(window.Open());
    EXPECT_EQ(PosOf(driver, "b"), (RECT {0, 40, 100, 100}));
    driver.Find("a")->SetVisible(false);
    // With a hidden, b takes the whole height from 0 to 100.
    EXPECT_EQ(PosOf(driver, "b"), (RECT {0, 0, 100, 100}));
}

TEST(LayoutPaintTest, ATabLayoutShowsOnlyTheSelectedPage)
{
    TestWindow window(R"(<Window size="200,100">
      <TabLayout name="switch" selectedid="1">
        <Button name="page0" />
        <Button name="page1" />
        <Button name="page2" />
      </TabLayout>
    </Window>)");
    UiDriver driver(window.Open());
    auto* tabs = static_cast<CTabLayoutUI*>(driver.Find("switch"));
    // selectedid picks page1, counting from 0.
    EXPECT_EQ(tabs->GetCurSel(), 1);
    EXPECT_FALSE(driver.IsVisible("page0"));
    EXPECT_TRUE(driver.IsVisible("page1"));
    EXPECT_TRUE(tabs->SelectItem(2));
    EXPECT_FALSE(driver.IsVisible("page1"));
    // The window centre lies on the one visible page, so the click reaches page2 and gives one
    // click note.
    driver.ClickAt(POINT {100, 50});
    ASSERT_EQ(window.NotesOf("click").size(), 1u);
    EXPECT_EQ(window.NotesOf("click")[0].sender, "page2");
    // Index 3 is past the last of the three pages: the call fails and the selection stays on 2.
    EXPECT_FALSE(tabs->SelectItem(3));
    EXPECT_EQ(tabs->GetCurSel(), 2);
}

QRgb PixelAt(UiDriver& driver, int x, int y)
{
    // The alpha bits are forced to opaque so the result compares equal with qRgb, whose alpha is
    // always 255.
    return driver.Grab().pixel(x, y) | 0xFF000000u;
}

TEST(LayoutPaintTest, ColoursAndGradientsArePainted)
{
    TestWindow window(R"(<Window size="100,100" bkcolor="#FF000000">
      <VerticalLayout>
        <Control name="flat" height="50" bkcolor="#FFFF0000" />
        <Control name="grad" height="50" bkcolor="#FF0000FF" bkcolor2="#FF00FF00" bordercolor="#FFFFFFFF" />
      </VerticalLayout>
    </Window>)");
    UiDriver driver(window.Open());
    EXPECT_EQ(PixelAt(driver, 50, 25), qRgb(255, 0, 0));
    // The gradient runs from bkcolor blue at the top of grad (y 50) to bkcolor2 green at its
    // bottom (y 100), so y 52 is bluer and y 97 greener.
    QRgb top = PixelAt(driver, 50, 52);
    QRgb bottom = PixelAt(driver, 50, 97);
    EXPECT_GT(qBlue(top), qGreen(top));
    EXPECT_GT(qGreen(bottom), qBlue(bottom));
    // x 0 lies on grad's white border.
    EXPECT_EQ(PixelAt(driver, 0, 75), qRgb(255, 255, 255));
    driver.Find("flat")->SetBkColor(0xFF00FF00);
    // No repaint is asked for; the new colour shows in the next grab.
    EXPECT_EQ(PixelAt(driver, 50, 25), qRgb(0, 255, 0));
}

void WriteImage(const QString& path, QColor colour)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(colour);
    // A failed save aborts only this helper, as gtest's ASSERT returns from the void function that
    // holds it.
    ASSERT_TRUE(image.save(path, "BMP"));
}

TEST(LayoutPaintTest, AnImageFromAnAbsolutePathIsReloadedWhenItsFileChanges)
{
    QTemporaryDir dir;
    QString path = dir.filePath("qrcode.bmp");
    TestWindow window(R"(<Window size="100,100" bkcolor="#FF000000">
      <VerticalLayout><Label name="IMG_QRcode" /></VerticalLayout>
    </Window>)");
    UiDriver driver(window.Open());
    driver.Find("IMG_QRcode")->SetBkImage(path.toStdString());
    // The file does not exist yet, so the black window background shows through.
    EXPECT_EQ(PixelAt(driver, 50, 50), qRgb(0, 0, 0));
    WriteImage(path, Qt::red);
    // Nothing is called on the label between writes; the new file content alone changes the pixel.
    EXPECT_EQ(PixelAt(driver, 50, 50), qRgb(255, 0, 0));
    WriteImage(path, Qt::blue);
    // Make the change visible even where file times are coarse.
    std::filesystem::last_write_time(
        path.toStdString(), std::filesystem::last_write_time(path.toStdString()) + std::chrono::seconds(2));
    EXPECT_EQ(PixelAt(driver, 50, 50), qRgb(0, 0, 255));
    QFile::remove(path);
    // Once the file is gone the image is dropped and the background shows again.
    EXPECT_EQ(PixelAt(driver, 50, 50), qRgb(0, 0, 0));
    // An empty image name clears the image and the window stays black.
    driver.Find("IMG_QRcode")->SetBkImage("");
    EXPECT_EQ(PixelAt(driver, 50, 50), qRgb(0, 0, 0));
}

TEST(LayoutPaintTest, ButtonStateImagesFollowTheMouse)
{
    QTemporaryDir dir;
    WriteImage(dir.filePath("n.bmp"), Qt::red);
    WriteImage(dir.filePath("p.bmp"), Qt::green);
    // Relative image names such as n.bmp are looked up in the temporary directory until the path
    // is reset at the end.
    CPaintManagerUI::SetResourcePath(dir.path().toLocal8Bit().constData());
    TestWindow window(R"(<Window size="100,100">
      <VerticalLayout><Button name="btn_devinfo" normalimage="n.bmp" pushedimage="file='p.bmp' dest='0,0,50,50'"
        hotimage="missing.bmp" /></VerticalLayout>
    </Window>)");
    UiDriver driver(window.Open());
    EXPECT_EQ(PixelAt(driver, 75, 75), qRgb(255, 0, 0));
    driver.MouseDown("btn_devinfo");
    // The pushed image replaces the normal one and covers only its dest.
    EXPECT_EQ(PixelAt(driver, 25, 25), qRgb(0, 255, 0));
    EXPECT_EQ(PixelAt(driver, 75, 75), qRgb(255, 255, 255));
    driver.MouseUp("btn_devinfo");
    // The hot image is missing: the normal image shows instead.
    EXPECT_EQ(PixelAt(driver, 25, 25), qRgb(255, 0, 0));
    static_cast<CButtonUI*>(driver.Find("btn_devinfo"))->SetNormalImage("p.bmp");
    // Without a dest the new normal image fills the whole button, so 75,75 turns green.
    EXPECT_EQ(PixelAt(driver, 75, 75), qRgb(0, 255, 0));
    CPaintManagerUI::SetResourcePath("");
}

TEST(LayoutPaintTest, UpdateWindowPaintsOnlyWhatWasInvalidated)
{
    PaintRecorderFactory factory;
    TestWindow window(R"(<Window size="200,100">
      <HorizontalLayout>
        <Recorder name="left" width="100" />
        <Recorder name="right" />
      </HorizontalLayout>
    </Window>)");
    window.callback = &factory;
    // The size given to Open matches the skin's 200 by 100.
    UiDriver driver(window.Open(nullptr, 200, 100));
    // Lets the first full paint finish before the records are cleared.
    driver.ProcessEvents();
    auto* left = static_cast<PaintRecorder*>(driver.Find("left"));
    auto* right = static_cast<PaintRecorder*>(driver.Find("right"));
    left->painted.clear();
    right->painted.clear();

    // Nothing invalidated: nothing painted, however often it is asked.
    UpdateWindow(window.GetHWND());
    UpdateWindow(window.GetHWND());
    EXPECT_TRUE(left->painted.empty());
    EXPECT_TRUE(right->painted.empty());

    // A changed text repaints its own label, at once, and not its neighbour.
    right->SetText("changed");
    UpdateWindow(window.GetHWND());
    EXPECT_TRUE(left->painted.empty());
    ASSERT_EQ(right->painted.size(), 1u);
    // Left is 100 wide, so right spans x 100 to 200 and the full height.
    EXPECT_EQ(right->painted[0], (RECT {100, 0, 200, 100}));
}

} // namespace

/*
 * Builds a small window from an inline skin through CDialogBuilder, using the chart builder
 * callback, and attaches it to a CPaintManagerUI. It then paints the whole 400×300 window into a
 * QImage and reads single pixels. The tests check two things: chart controls are made only for
 * their exact class names, and charts are drawn at their "Wndpos" rectangle plus "Org" rather than
 * where the vertical layout would put them.
 */
#include "toolkit/CDialogBuilder.h"
#include "toolkit/CPaintManagerUI.h"
#include "ui/charts/CChartBuilderCallBack.h"
#include "ui/charts/CCircleControl.h"
#include "ui/charts/CPieControl.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A window whose charts sit in a layout that would place them elsewhere:
// "Wndpos" decides where they are drawn.
constexpr const char* kSkin = R"(<?xml version="1.0" encoding="utf-8"?>
<Window size="400,300" bkcolor="#FF102030">
  <VerticalLayout name="root" bkcolor="#FF102030">
    <Label name="Lab_title" height="40" text="Monitor" />
    <Pie name="Pie1" height="100" Wndpos="20,60,160,160" Org="80,80" rad="60" />
    <CirCle name="CirCle1" height="100" Wndpos="200,60,160,160" Org="80,80" rad="60" />
    <Circle name="Wrong1" height="50" />
  </VerticalLayout>
</Window>)";

class ChartSkin : public testing::Test {
protected:
    void SetUp() override
    {
        DuiLib::CDialogBuilder builder;
        // The callback is what turns the Pie and CirCle tags into chart controls. The manager
        // receives the built tree, so later FindControl calls search it.
        DuiLib::CControlUI* root = builder.Create(kSkin, nullptr, &callback, &manager);
        ASSERT_NE(root, nullptr) << builder.GetLastErrorMessage();
        manager.AttachDialog(root);
    }

    QImage Paint()
    {
        // The image starts transparent. The opaque background colour read back later can therefore
        // only come from the window's own bkcolor.
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        manager.Paint(painter, DuiLib::RECT {0, 0, 400, 300});
        return image;
    }

    CChartBuilderCallBack callback;
    DuiLib::CPaintManagerUI manager;
};

TEST_F(ChartSkin, BuildsTheChartsByClassNameOnly)
{
    DuiLib::CControlUI* pie = manager.FindControl("Pie1");
    ASSERT_NE(pie, nullptr);
    EXPECT_NE(pie->GetInterface("Pie"), nullptr);
    DuiLib::CControlUI* ring = manager.FindControl("CirCle1");
    ASSERT_NE(ring, nullptr);
    EXPECT_NE(ring->GetInterface("CirCle"), nullptr);
    // "Circle" differs from the registered "CirCle" only in case, and the test expects no control
    // at all to be made for it.
    EXPECT_EQ(manager.FindControl("Wrong1"), nullptr);
}

TEST_F(ChartSkin, ChartsDrawAtWndposOverTheWindow)
{
    auto* pie = static_cast<CPieControl*>(manager.FindControl("Pie1")->GetInterface("Pie"));
    pie->SetColours({{"Running", 0x578B2E}});
    pie->SetSlices({{"Running", 86400}});
    auto* ring = static_cast<CCircleControl*>(manager.FindControl("CirCle1")->GetInterface("CirCle"));
    ring->SetValue(0.5);
    ring->SetColour(0xCDCD79);
    const QImage image = Paint();

    // The pie centre is Wndpos left/top plus Org: (20+80, 60+80) = (100, 140). One 86400 s slice
    // fills the whole circle, and COLORREF 0x578B2E reads back with its bytes reversed as
    // 0xFF2E8B57.
    EXPECT_EQ(image.pixel(20 + 80, 60 + 80), 0xFF2E8B57u) << "the pie's centre";
    // (25, 65) lies about 106 px from the centre (100, 140), outside the radius of 60, but still
    // inside the chart's rectangle.
    EXPECT_EQ(image.pixel(20 + 5, 60 + 5), 0xFFFFFFFFu) << "the pie's white surface";
    // The ring centre is (280, 140), so (280, 200) is one radius below it. A value of 0.5 colours
    // that lower half.
    EXPECT_EQ(image.pixel(200 + 80, 60 + 140), 0xFF79CDCDu) << "the ring's lower half";
    EXPECT_EQ(image.pixel(200 + 80, 60 + 20), 0xFFC7C7C7u) << "the ring's upper half";
    EXPECT_EQ(image.pixel(390, 290), 0xFF102030u) << "the window beyond the charts";
}

} // namespace

#include "ProgramProcess.h"
#include "StartupSandbox.h"
#include "integration/SimProcess.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// How many different colours a picture holds, counted up to `enough`.
int Colours(const QImage& image, int enough)
{
    QList<QRgb> seen;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) {
            const QRgb pixel = image.pixel(x, y);
            if (!seen.contains(pixel)) {
                seen.append(pixel);
                if (seen.size() >= enough) {
                    return enough;
                }
            }
        }
    }
    return static_cast<int>(seen.size());
}

} // namespace

// The run command's path on a machine without a display: the program draws
// its main window after the first status tick and ends by itself.
TEST(ScreenshotModeStart, DrawsTheMainWindowToPngAndEndsWithZero)
{
    const SimProcess adapter({});
    StartupSandbox sandbox;
    const QDir shots(QDir(sandbox.Path()).filePath(QStringLiteral("shots")));
    sandbox.Set(QStringLiteral("DADOVIZUD_SCREENSHOT_DIR"), shots.path());

    ProgramProcess program(sandbox, {});
    ASSERT_EQ(program.WaitForExit(30000), 0) << program.ErrorOutput().toStdString();

    const QStringList mainWindow = shots.entryList({QStringLiteral("*-DaDovizud_V4.1.3.png")}, QDir::Files);
    ASSERT_EQ(mainWindow.size(), 1) << shots.entryList().join(' ').toStdString();
    const QImage picture(shots.filePath(mainWindow[0]));
    ASSERT_FALSE(picture.isNull());
    EXPECT_GE(picture.width(), 400);
    EXPECT_GE(picture.height(), 300);
    // A window whose skin failed to load would be one flat colour.
    EXPECT_GE(Colours(picture, 8), 8);
}

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Charts are rendered into images; without a display the offscreen
    // platform serves, also when test discovery runs this program directly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <QApplication>
#include <gtest/gtest.h>

// Window tests drive real Qt windows, so they need an application object for
// the whole run. Test discovery runs the programs outside CTest's
// environment: without a display they must still start, offscreen.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

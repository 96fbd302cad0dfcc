#include <QCoreApplication>
#include <gtest/gtest.h>

// The program's processes are watched through QProcess and its instance
// socket through QLocalSocket, which want an application object.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

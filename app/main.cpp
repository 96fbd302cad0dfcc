#include <QApplication>
#include <QLabel>

// Until the main window lands, the program shows its title so that the run
// command can be tried end to end.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("DaDovizud V4.1.3"));
    window.setWindowTitle(QStringLiteral("DaDovizud V4.1.3"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}

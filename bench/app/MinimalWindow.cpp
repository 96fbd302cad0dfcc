// The yardstick of the start-up benchmark: the smallest Qt Widgets program
// that shows a window of the main window's size. Like the program with
// DADOVIZUD_STARTUP_REPORT set, it writes "painted" on standard output once
// its window has been drawn for the first time. With "--text" it also draws
// a line of text, which adds what every window with text pays once: the
// font configuration and the loading of a font.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class MinimalWindow final : public QWidget {
public:
    explicit MinimalWindow(bool withText)
        : m_withText(withText)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (m_withText) {
            painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("DaDovizud"));
        }
        if (!m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, [] {
                std::puts("painted");
                std::fflush(stdout);
            });
        }
    }

private:
    bool m_withText;
    bool m_painted = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    MinimalWindow window(QCoreApplication::arguments().contains(QStringLiteral("--text")));
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}

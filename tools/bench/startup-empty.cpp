// The yardstick: an empty Qt Widgets window of the game's size, up to its first paint.
#include "FirstPaint.h"
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    const long long launched = kp::bench::launchedAt(argc, argv);
    QApplication app(argc, argv);
    QWidget window;
    window.resize(561, 402);
    kp::bench::FirstPaint probe(launched);
    window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}

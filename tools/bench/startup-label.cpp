// A second yardstick: the empty window with one line of text, which makes Qt load the font
// database as the game's first frame must; the game's goal is set against the empty window.
#include "FirstPaint.h"
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    const long long launched = kp::bench::launchedAt(argc, argv);
    QApplication app(argc, argv);
    QWidget window;
    window.resize(561, 402);
    auto* label = new QLabel(QStringLiteral("Kiepura 2001"), &window);
    label->move(8, 8);
    kp::bench::FirstPaint probe(launched);
    window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}

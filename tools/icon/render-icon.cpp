// kiepura-render-icon <icon.svg> <folder> <size>...: renders the game's icon as
// <folder>/<size>x<size>/apps/<name>.png for the hicolor icon theme, <name> being the SVG's base name.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include "ToolHelp.h"

constexpr char Usage[] = "Käyttö: kiepura-render-icon <kuvake.svg> <kansio> <koko>...\n";

int main(int argc, char* argv[])
{
    if (kp::tools::askedForHelp(argc, argv))
        return kp::tools::printHelp(Usage);
    if (argc < 4) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    QSvgRenderer renderer(source);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "Kuvaa \"%s\" ei voi lukea.\n", argv[1]);
        return 1;
    }
    // Drops only the last suffix: "a.b.svg" gives "a.b".
    const QString name = QFileInfo(source).completeBaseName();
    for (int i = 3; i < argc; ++i) {
        // atoi gives 0 for text that is not a number, so "abc", "0" and "-16" all end the tool
        // with status 2, after any earlier sizes were already saved; "12px" is read as 12.
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "Koko \"%s\" ei ole kelvollinen.\n", argv[i]);
            return 2;
        }
        // Folder "icons" and size 48 give "icons/48x48/apps".
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage's pixels are not set, so it is cleared to transparent before drawing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // With no target rectangle the SVG is scaled to fill the whole image.
        renderer.render(&painter);
        painter.end();
        if (!QDir().mkpath(dir) || !image.save(dir + QStringLiteral("/%1.png").arg(name))) {
            std::fprintf(stderr, "Kuvaketta %s ei voi tallentaa kansioon %s.\n", argv[i], qPrintable(dir));
            return 1;
        }
    }
    return 0;
}

// Appends records to a puzzle file one save after another, as the editor does, and reports each
// finished save on its own line, until it is killed.
#include "puzzles/TextFile.h"
#include <QString>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    for (int i = 1;; ++i) {
        QString error;
        if (!kp::appendRecord(path, QStringLiteral("TALLENNUS_%1").arg(i), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}

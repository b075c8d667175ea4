// Appends records to a puzzle file one save after another, as the editor does, and reports each
// finished save on its own line, until it is killed. Given a size in bytes as well, it saves once
// with no file allowed to grow beyond that size, and is killed by the system as the save passes it:
// a save cut short, as by a crash, with what it had written left on the disk.
#include "puzzles/TextFile.h"
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

int main(int argc, char* argv[])
{
    if (argc != 2 && argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (argc == 3) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(std::strtoull(argv[2], nullptr, 10));
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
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

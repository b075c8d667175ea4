// kiepura-append-record <puzzle file> <record>: appends one record as the puzzle editor does.
#include "puzzles/TextFile.h"
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "käyttö: kiepura-append-record <tehtävätiedosto> <tehtävä>\n");
        return 2;
    }
    QString error;
    if (!kp::appendRecord(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), &error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

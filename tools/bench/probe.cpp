// kiepura-probe: how long the game ever keeps the user-interface thread from its event loop.
// A whole game of three computers plays in the real windows (offscreen) on the real clock, at
// normal pace or with "Nopeat tietokoneet" (--fast); a zero-interval timer ticks whenever the
// loop is free, and the longest gap between two of its ticks is the longest a click or a paint
// would have waited. The goal is under 50 ms.
// Usage: kiepura-probe [--fast] [--puzzles N] [--react MS] [--seed S] [--data DIR]
// (--seed: the puzzles and the wheel from seeds S, S + 1, ... instead of the clock)
#include "bench/ThreeComputers.h"
#include "game/view/GameWindows.h"
#include "host/OwnFolders.h"
#include "ToolHelp.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <ctime>

namespace {

struct Options {
    bool fast = false;
    int puzzles = 3;
    int react = 300; // ms a person takes to close a dialog that has come up
    quint64 seed = 0; // 0: from the clock
    QString data = QStringLiteral(KIEPURA_SOURCE_DATA);
};

bool parse(const QStringList& args, Options& o)
{
    for (int i = 1; i < args.size(); ++i) {
        bool ok = true;
        if (args[i] == u"--fast")
            o.fast = true;
        else if (args[i] == u"--puzzles" && i + 1 < args.size())
            o.puzzles = args[++i].toInt(&ok);
        else if (args[i] == u"--react" && i + 1 < args.size())
            o.react = args[++i].toInt(&ok);
        else if (args[i] == u"--seed" && i + 1 < args.size())
            o.seed = args[++i].toULongLong(&ok);
        else if (args[i] == u"--data" && i + 1 < args.size())
            o.data = args[++i];
        else
            ok = false;
        if (!ok)
            return false;
    }
    return o.puzzles >= 1 && o.puzzles <= 5 && o.react >= 0;
}

// The thread's own processor time in ns: how much of a gap the game spent working, the rest
// being time other programs had the processor.
qint64 threadTime()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The gaps between the probe's ticks, in ms: the longest by the clock (when it came, and how
// much of it was the game's own work), the longest in processor time, and how many passed the
// steps of this table.
struct Gaps {
    static constexpr std::array<int, 4> Steps{5, 16, 33, 50};
    qint64 ticks = 0;
    double longest = 0, longestAt = 0, longestWork = 0, mostWork = 0;
    std::array<qint64, Steps.size()> over{};

    void add(double gap, double work, double at)
    {
        ++ticks;
        if (gap > longest) {
            longest = gap;
            longestAt = at;
            longestWork = work;
        }
        mostWork = std::max(mostWork, work);
        for (std::size_t k = 0; k < Steps.size(); ++k)
            over[k] += gap > Steps[k] ? 1 : 0;
    }
};

} // namespace

constexpr char Usage[] = "usage: kiepura-probe [--fast] [--puzzles 1..5] [--react MS] [--seed S] [--data DIR]\n";

int main(int argc, char* argv[])
{
    if (kp::tools::askedForHelp(argc, argv))
        return kp::tools::printHelp(Usage);
    // The settings and the ranking of this run stay in a folder of its own.
    QTemporaryDir home;
    kp::playInOwnFolders(home.path());
    QApplication app(argc, argv);
    Options o;
    if (!parse(QApplication::arguments(), o)) {
        std::fputs(Usage, stderr);
        return 2;
    }
    if (!QDir::setCurrent(o.data)) {
        std::fprintf(stderr, "kiepura-probe: no data folder %s\n", qPrintable(o.data));
        return 2;
    }

    std::function<quint64()> seeds;
    if (o.seed != 0)
        seeds = [seed = o.seed]() mutable { return seed++; };
    kp::GameWindows windows(seeds);
    kp::bench::ThreeComputers person(windows, o.puzzles, o.fast);
    Gaps gaps;
    QElapsedTimer clock;
    qint64 last = 0, lastWork = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed(), work = threadTime();
        if (last > 0)
            gaps.add(double(now - last) / 1e6, double(work - lastWork) / 1e6, double(now) / 1e9);
        last = now;
        lastWork = work;
    });
    // The person looks at the screen every `react` ms; the probe starts with the game.
    QTimer look;
    look.setInterval(o.react);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (person.over()) {
            QApplication::quit();
            return;
        }
        if (person.act() && !probe.isActive()) {
            clock.start();
            probe.start(0);
        }
    });
    windows.form1().show();
    look.start();
    QApplication::exec();
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    windows.form1().close();

    std::printf("a game of three computers (puzzles: %d), %s: %d solved in %.1f s\n", o.puzzles,
                o.fast ? "\"Nopeat tietokoneet\"" : "normal pace", person.puzzlesSolved(), seconds);
    std::printf("event-loop probe: %lld ticks, longest wait %.1f ms (at %.1f s, %.1f ms of it the game's own work; goal < 50 ms)\n",
                gaps.ticks, gaps.longest, gaps.longestAt, gaps.longestWork);
    std::printf("  longest wait in the game's own processor time: %.1f ms\n", gaps.mostWork);
    for (std::size_t k = 0; k < Gaps::Steps.size(); ++k)
        std::printf("  waits over %2d ms: %lld\n", Gaps::Steps[k], gaps.over[k]);
    return person.puzzlesSolved() == o.puzzles ? 0 : 1;
}

// kiepura-sim: whole games of three computer players through the game's own rules, with the
// invariants checked after every event, and what they added up to. See RunOptions.h.
#include "puzzles/DataFiles.h"
#include "sim/ChaosMain.h"
#include "sim/RunOptions.h"
#include "sim/Stats.h"
#include "ToolHelp.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

using namespace kp::sim;
using Clock = std::chrono::steady_clock;

// The data folder: the one given, else the source tree's when this runs from the build tree,
// else the current directory. Entered once, before any game starts.
bool enterData(const QString& given)
{
    // An explicit --data folder is used as given. Otherwise a CMakeCache.txt one or two levels
    // above the executable marks a build tree, and the folder compiled in as KIEPURA_SOURCE_DATA
    // is used.
    QString dir = given;
    if (dir.isEmpty()) {
        const bool inBuildTree = QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/../../CMakeCache.txt")) ||
                                 QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/../CMakeCache.txt"));
        dir = inBuildTree ? QStringLiteral(KIEPURA_SOURCE_DATA) : QDir::currentPath();
    }
    // Without the topic list file the run stops here with exit status 2 instead of failing inside
    // every game.
    if (!QFileInfo::exists(dir + u'/' + kp::TopicListFile)) {
        std::fprintf(stderr, "no %s in %s\n", qPrintable(kp::TopicListFile), qPrintable(dir));
        return false;
    }
    // The games and the chaos copy read from the current directory, so it is set here once, before
    // any thread starts.
    return QDir::setCurrent(dir);
}

// The options of this run that shape a game, to replay one of its games alone.
QString replayOptions(const QStringList& args)
{
    QString out;
    for (int i = 1; i < args.size(); ++i) {
        const bool valued = args[i] == u"--seed" || args[i] == u"--games" || args[i] == u"--jobs";
        if (valued)
            ++i;
        else
            out += u' ' + args[i];
    }
    return out;
}

// Shared state of one run. Workers claim game indices from nextGame, count successful games in
// done and set stop on a failure; lock guards stats, finished, firstFailure and failedGame.
struct Run {
    explicit Run(const RunOptions& o) : options(o) {}
    const RunOptions& options;
    std::atomic<int> nextGame{0};
    std::atomic<int> done{0};
    std::atomic<bool> stop{false};
    std::mutex lock;
    Stats stats;
    Clock::time_point finished{};
    GameRecord firstFailure;
    int failedGame = -1;

    void work()
    {
        // Each worker collects into its own Stats and merges once on leaving, so the lock is not
        // taken per game.
        Stats mine;
        for (int i = nextGame++; i < options.games && !stop; i = nextGame++) {
            const GameRecord r = playGame(gameSeed(options.seed, i), options.game);
            if (!r.failure.isEmpty()) {
                std::lock_guard guard(lock);
                // Keeps the lowest failing index, so the report does not depend on thread timing;
                // a failed game is never added to the stats.
                if (failedGame < 0 || i < failedGame) {
                    failedGame = i;
                    firstFailure = r;
                }
                stop = true;
                break;
            }
            mine.add(r);
            ++done;
        }
        std::lock_guard guard(lock);
        stats.merge(mine);
        // The latest finish of all the workers, so the measured time covers the last game.
        finished = std::max(finished, Clock::now());
    }
};

// A progress line on a terminal, once a run has taken more than a second.
void progress(Run& run, Clock::time_point start)
{
    const bool terminal = isatty(fileno(stderr));
    bool shown = false;
    // Waits until every game is done. Once stop is set the sum reaches the total at once, so a
    // failure also ends the wait.
    while (run.done + (run.stop ? run.options.games : 0) < run.options.games) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        // Only a terminal gets the line. It is rewritten in place with \r and starts after the
        // first second.
        if (terminal && s > 1.0) {
            std::fprintf(stderr, "\r%d / %d games, %.0f per second ", run.done.load(), run.options.games, run.done / s);
            shown = true;
        }
    }
    if (shown)
        std::fprintf(stderr, "\n");
}

} // namespace

int main(int argc, char* argv[])
{
    // Help is answered before QCoreApplication is created.
    if (kp::tools::askedForHelp(argc, argv))
        return kp::tools::printHelp(qPrintable(usage()));
    QCoreApplication app(argc, argv);
    RunOptions options;
    QString error;
    // Passes the arguments without the program name. A bad option prints the error and the usage
    // and exits with 2.
    if (!parseRunOptions(QCoreApplication::arguments().mid(1), options, error)) {
        std::fprintf(stderr, "%s\n%s", qPrintable(error), qPrintable(usage()));
        return 2;
    }
    if (!enterData(options.data))
        return 2;
    // Chaos mode gets the full argument list, and its replay builder skips the program name
    // itself.
    if (options.chaos)
        return runChaos(options, QCoreApplication::arguments());

    Run run(options);
    const auto start = Clock::now();
    std::vector<std::thread> workers;
    for (int j = 0; j < options.jobs; ++j)
        workers.emplace_back([&run] { run.work(); });
    // The main thread shows progress while the workers play, then waits for them all.
    progress(run, start);
    for (std::thread& t : workers)
        t.join();
    const double seconds = std::chrono::duration<double>(run.finished - start).count();

    if (run.failedGame >= 0) {
        const GameRecord& f = run.firstFailure;
        // A game that could not start broke no rule, so no replay line is printed.
        if (f.refused) {
            std::fprintf(stderr, "the game could not start: %s\n", qPrintable(f.failure));
            return 1;
        }
        std::fprintf(stderr, "game %d (seed %llu) broke a rule at event %lld: %s\nreplay: kiepura-sim --seed %llu --games 1%s\n",
                     run.failedGame, static_cast<unsigned long long>(f.seed), f.failedAt, qPrintable(f.failure),
                     static_cast<unsigned long long>(f.seed), qPrintable(replayOptions(QCoreApplication::arguments())));
        return 1;
    }
    run.stats.print(stdout, seconds, double(std::clock()) / CLOCKS_PER_SEC);
    return 0;
}

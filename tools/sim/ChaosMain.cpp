/*
 * Runs chaos mode: it copies the current data folder into a fresh temporary directory, enters that
 * copy, and spreads the sittings over `options.jobs` threads. Each thread claims the next sitting
 * number from a shared atomic counter and plays chaos::playScripted with that sitting's seed and
 * its own store file. The results are added to shared totals under one mutex. The lowest-numbered
 * failure stops further claims and is printed with a command that replays it. Otherwise a summary
 * with wall-clock and processor time is printed.
 */
#include "sim/ChaosMain.h"
#include "chaos/ScriptedChaos.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>

namespace kp::sim {

namespace {
// Running sums of chaos records; `sittings` counts every record added, a failing one included.
struct Totals {
    qint64 sittings = 0, events = 0, games = 0, finished = 0, closes = 0;
    void add(const chaos::ChaosRecord& r)
    {
        ++sittings;
        events += r.events;
        games += r.games;
        finished += r.finished;
        closes += r.closes;
    }
};

// Builds the replay command from every argument but the program name, dropping --seed, --games and
// --jobs with their values, and --chaos because the prefix has it. Example: `kiepura-sim --chaos
// --games 50 --jobs 4 --fast` with seed 7 gives `kiepura-sim --chaos --seed 7 --games 1 --fast`.
QString replay(const QStringList& args, quint64 seed)
{
    QString out = QStringLiteral("kiepura-sim --chaos --seed %1 --games 1").arg(seed);
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == u"--seed" || args[i] == u"--games" || args[i] == u"--jobs")
            ++i;
        else if (args[i] != u"--chaos")
            out += u' ' + args[i];
    }
    return out;
}
} // namespace

int runChaos(const RunOptions& options, const QStringList& arguments)
{
    // In memory where the system offers it: every close saves the store, and a save waits for the disk.
    const bool shm = QFileInfo(QStringLiteral("/dev/shm")).isWritable();
    QTemporaryDir work(shm ? QStringLiteral("/dev/shm/kiepura-chaos-XXXXXX") : QDir::tempPath() + QStringLiteral("/kiepura-chaos-XXXXXX"));
    const QString data = work.path() + QStringLiteral("/data");
    // The sittings write to the data folder, so they run in a copy of it. A failure here ends with
    // exit status 2 before any sitting starts.
    if (!work.isValid() || !chaos::copyFolder(QDir::currentPath(), data) || !QDir::setCurrent(data)) {
        std::fprintf(stderr, "cannot copy the data folder to %s\n", qPrintable(work.path()));
        return 2;
    }
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    std::mutex lock;
    Totals totals;
    chaos::ChaosRecord failure;
    int failedGame = -1;
    const auto start = std::chrono::steady_clock::now();
    auto work1 = [&] {
        // Each pass claims a fresh index with next++, so no sitting is played twice. After a
        // failure `stop` ends the loop at the next claim, but sittings already running still
        // finish and are counted.
        for (int i = next++; i < options.games && !stop; i = next++) {
            chaos::ChaosOptions o;
            // One store file per sitting, so parallel sittings never share one.
            o.store = work.path() + QStringLiteral("/store-%1.ini").arg(i);
            const chaos::ChaosRecord r = chaos::playScripted(gameSeed(options.seed, i), o);
            QFile::remove(o.store);
            std::lock_guard guard(lock);
            totals.add(r);
            // Keeps the lowest-numbered failure among the sittings played, so the report does not
            // depend on which thread finished first.
            if (!r.failure.isEmpty() && (failedGame < 0 || i < failedGame)) {
                failedGame = i;
                failure = r;
                stop = true;
            }
        }
    };
    std::vector<std::thread> workers;
    for (int j = 0; j < options.jobs; ++j)
        workers.emplace_back(work1);
    for (std::thread& t : workers)
        t.join();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // std::clock gives the program's processor time, not just that of the sittings.
    const double cpu = double(std::clock()) / CLOCKS_PER_SEC;
    if (failedGame >= 0) {
        std::fprintf(stderr, "chaos sitting %d (seed %llu) broke a rule at event %lld: %s\nreplay: %s\n", failedGame,
                     static_cast<unsigned long long>(failure.seed), failure.failedAt, qPrintable(failure.failure),
                     qPrintable(replay(arguments, failure.seed)));
        return 1;
    }
    std::printf("chaos: %lld sittings, %lld games started, %lld played to their end, %lld closes and restarts\n"
                "%lld events, every rule checked after each\n"
                "%.2f s wall, %.2f s processor: %.0f games per processor second\n",
                totals.sittings, totals.games, totals.finished, totals.closes, totals.events, wall, cpu,
                cpu > 0 ? double(totals.games) / cpu : 0.0);
    return 0;
}

} // namespace kp::sim

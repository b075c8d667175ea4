// kiepura-chaos-windows: chaos sittings on the game's real windows, offscreen, on a virtual
// clock. Every rule is checked after every event; a failure prints the command that replays it.
#include "chaos/WindowsChaos.h"
#include "host/OwnFolders.h"
#include "ToolHelp.h"
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>
#include <ctime>

namespace {

// Pages and the rules "open" here without starting any program of the desktop.
class NoDesktop : public QObject {
    Q_OBJECT
public Q_SLOTS:
    // The slot keeps the name "open" and the const QUrl& parameter, because setUrlHandler below
    // names it by that string.
    void open(const QUrl&) {}
};

constexpr char Usage[] = "usage: kiepura-chaos-windows [--games N] [--seed S] [--events E]  (in a data folder)\n";

// Defaults: 20 sittings starting from seed 1, at most 20000 events each.
struct Options {
    int games = 20;
    quint64 seed = 1;
    qint64 events = 20000;
};

bool parse(const QStringList& args, Options& o)
{
    // Arguments are read as flag and value pairs from index 1; an unknown flag leaves ok false and
    // the parse fails.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        bool ok = false;
        if (args[i] == u"--games")
            o.games = args[i + 1].toInt(&ok);
        else if (args[i] == u"--seed")
            o.seed = args[i + 1].toULongLong(&ok, 0);
        else if (args[i] == u"--events")
            o.events = args[i + 1].toLongLong(&ok);
        if (!ok)
            return false;
    }
    // An odd count means every flag had its value: "prog --games 3" has 3 entries, while a
    // dangling "--seed" makes the count even and is refused.
    return args.size() % 2 == 1;
}

quint64 sittingSeed(quint64 seed, int i)
{
    // Sitting 0 keeps the seed as given, so the printed replay with --games 1 reruns exactly the
    // sitting that failed; later sittings have their index mixed into the seed by multiply and
    // shift steps.
    quint64 x = seed + quint64(i) * 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    return i == 0 ? seed : x ^ (x >> 31);
}

} // namespace

int main(int argc, char* argv[])
{
    if (kp::tools::askedForHelp(argc, argv))
        return kp::tools::printHelp(Usage);
    // In memory where the system offers it: every close saves the store, and a save waits for the disk.
    const bool shm = QFileInfo(QStringLiteral("/dev/shm")).isWritable();
    // QTemporaryDir replaces the Xs with a unique name and removes the folder when main returns.
    QTemporaryDir home(shm ? QStringLiteral("/dev/shm/kiepura-chaos-XXXXXX") : QDir::tempPath() + QStringLiteral("/kiepura-chaos-XXXXXX"));
    kp::playInOwnFolders(home.path());
    QApplication app(argc, argv);
    Options options;
    if (!parse(QApplication::arguments(), options)) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const QString data = home.path() + QStringLiteral("/data");
    // The data folder is copied into the temporary home and made current, so the sittings' saves
    // never touch the folder the tool was started in.
    if (!kp::chaos::copyFolder(QDir::currentPath(), data) || !QDir::setCurrent(data)) {
        std::fprintf(stderr, "cannot copy the data folder\n");
        return 2;
    }
    NoDesktop desktop;
    for (const char* scheme : {"file", "http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &desktop, "open");

    qint64 events = 0, games = 0, finished = 0, closes = 0;
    // Each sitting gets its own seed and the same event limit; its counts are added to the totals.
    for (int i = 0; i < options.games; ++i) {
        kp::chaos::ChaosOptions o;
        o.maxEvents = options.events;
        const kp::chaos::ChaosRecord r = kp::chaos::playWindows(sittingSeed(options.seed, i), o);
        events += r.events;
        games += r.games;
        finished += r.finished;
        closes += r.closes;
        // The first sitting that breaks a rule ends the run: the URL handlers are unset, and the
        // replay line is printed with that sitting's seed and the same event limit.
        if (!r.failure.isEmpty()) {
            for (const char* scheme : {"file", "http", "https"})
                QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
            std::fprintf(stderr, "chaos sitting %d (seed %llu) broke a rule at event %lld: %s\n"
                                 "replay: kiepura-chaos-windows --seed %llu --games 1 --events %lld\n",
                         i, static_cast<unsigned long long>(r.seed), r.failedAt, qPrintable(r.failure),
                         static_cast<unsigned long long>(r.seed), options.events);
            return 1;
        }
    }
    for (const char* scheme : {"file", "http", "https"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    std::printf("chaos on the windows: %d sittings, %lld games started, %lld played to their end, %lld closes\n"
                "%lld events, every rule checked after each; %.2f s processor\n",
                options.games, games, finished, closes, events, double(std::clock()) / CLOCKS_PER_SEC);
    return 0;
}

#include "windows-main.moc"

/*
 * Parses kiepura-sim's command line into RunOptions. --single, --fast and --chaos stand alone, and
 * every other argument takes the next one as its value. Numbers are range-checked, and the first
 * mistake stops parsing with a message in `error`. A later repeat of an option overrides an
 * earlier one.
 */
#include "sim/RunOptions.h"

namespace kp::sim {

namespace {
// Fails both on text that is no integer and on a value outside low..high; `out` is written either
// way.
bool number(const QString& text, qint64 low, qint64 high, qint64& out)
{
    bool ok = false;
    out = text.toLongLong(&ok);
    return ok && out >= low && out <= high;
}

// Needs exactly LevelCount comma-separated names, each trimmed and known to levelFromName:
// "Huippu, Huono,Hyvä" sets levels {2,0,1}, while two names fail.
bool levels(const QString& text, SimOptions& o)
{
    const QStringList names = text.split(u',');
    if (names.size() != LevelCount)
        return false;
    for (int k = 0; k < LevelCount; ++k) {
        o.levels[std::size_t(k)] = levelFromName(names[k].trimmed());
        if (o.levels[std::size_t(k)] < 0)
            return false;
    }
    return true;
}
} // namespace

QString usage()
{
    return QStringLiteral("usage: kiepura-sim [--games N] [--seed S] [--levels Huono,Hyvä,Huippu] [--puzzles K]\n"
                          "                   [--single] [--fast] [--jobs J] [--data DIR] [--chaos]\n"
                          "--chaos: the seats are played by a random agent that does anything a person can do\n"
                          "         (on a copy of the data folder); each game is a sitting of its own\n");
}

bool parseRunOptions(const QStringList& args, RunOptions& o, QString& error)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == u"--single" || a == u"--fast") {
            (a == u"--single" ? o.game.single : o.game.fast) = true;
            continue;
        }
        if (a == u"--chaos") {
            o.chaos = true;
            continue;
        }
        // An option in last place that is not a flag has no value to take.
        if (i + 1 >= args.size()) {
            error = QStringLiteral("%1 needs a value, or is unknown").arg(a);
            return false;
        }
        const QString& v = args[++i];
        qint64 n = 0;
        bool ok = true;
        // A failed range check leaves ok false and falls through the whole chain unmatched, so
        // `--games 0` reaches the error below.
        if (a == u"--games" && (ok = number(v, 1, 1000000000, n)))
            o.games = int(n);
        else if (a == u"--seed")
            o.seed = v.toULongLong(&ok, 0);
        else if (a == u"--jobs" && (ok = number(v, 1, 256, n)))
            o.jobs = int(n);
        else if (a == u"--puzzles" && (ok = number(v, 1, 5, n)))
            o.game.puzzles = int(n);
        else if (a == u"--levels")
            ok = levels(v, o.game);
        else if (a == u"--data")
            o.data = v;
        else if (ok)
            ok = false;
        if (!ok) {
            error = QStringLiteral("bad option: %1 %2").arg(a, v);
            return false;
        }
    }
    return true;
}

} // namespace kp::sim

/*
 * Plays one game of three computer players on a ScriptedHost and records what happened. playGame
 * picks each seat's level from the seed and hooks an Observer into the host to count spins,
 * decisions and solves. It then starts the game through the game's own menu handlers. After that
 * it steps the host one timer event at a time, running checkInvariants after each, until a rule
 * breaks, nothing runs or maxEvents is reached. Final checks compare the solved puzzles with what
 * the options ask for.
 */
#include "sim/SimGame.h"
#include "host/ScriptedHost.h"
#include "sim/Invariants.h"
#include "stage/Wheel.h"

namespace kp::sim {

namespace {
const QString ComputerLeaderEnds = QStringLiteral("Tietokone pääsi Bonus tehtävään ja peli loppui siihen.");
const char* const LevelNames[LevelCount] = {"Huono", "Hyvä", "Huippu"};

// Scrambles a 64-bit value with xor-shifts and multiplications so that neighbouring inputs give
// unrelated outputs; used for per-game seeds and to reseed the host after each solve.
quint64 mix(quint64 x)
{
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Watches one game through the host's hooks and counts what the computers did.
class Observer {
public:
    Observer(ScriptedHost& host, GameRecord& record) : host_(host), g_(host.game()), r_(record)
    {
        host.onTimerSwitch = [this](TimerId id, bool on) { timerSwitched(id, on); };
        host.onThink = [this] { thinking(); };
        host.onResult = [this] { solved(); };
    }
    // A spin went for a letter that was already used.
    bool spunForUsedLetter() const { return usedPick_; }

private:
    // Only the computer spin timer matters: switching it on counts a spin, and switching it off
    // means the wheel has landed.
    void timerSwitched(TimerId id, bool on)
    {
        if (id != TimerId::compyorita)
            return;
        if (on) {
            ++r_.spins;
            return;
        }
        const QString& landed = g_.wheel().landed();
        // QStringList::value gives an empty string past the end, so an out-of-range cpupick is not
        // flagged; only a pick whose entry already reads "-" is.
        if (g_.state().Memo5.value(g_.state().cpupick) == u"-")
            usedPick_ = true;
        const SegmentKind kind = segmentOf(landed).kind;
        r_.ohi += kind == SegmentKind::Ohi ? 1 : 0;
        r_.rosvo += kind == SegmentKind::Rosvo ? 1 : 0;
        // After a number segment the thinking display is called once more; this flag makes
        // thinking() skip that call, so it is not counted as a move.
        landingThought_ = kind == SegmentKind::Points;
    }
    // Every decision begins with the thinking display; so does the call after a landed number.
    void thinking()
    {
        if (landingThought_) {
            landingThought_ = false;
            return;
        }
        ++r_.moves;
        shownAtDecision_ = g_.state().shown;
    }
    // The result dialog of a solved puzzle; the next layout draws from a fresh seed, as the
    // real game's clock would give it.
    void solved()
    {
        const GameState& s = g_.state();
        // The solver is the seat holding the turn when the result shows, and `shown` is the value
        // from the last counted decision.
        r_.solves.push_back({r_.level[std::size_t(s.player)], shownAtDecision_, s.lettercount});
        ++r_.puzzles;
        host_.seed = mix(host_.seed);
    }

    ScriptedHost& host_;
    const Game& g_;
    GameRecord& r_;
    bool landingThought_ = false;
    bool usedPick_ = false;
    int shownAtDecision_ = 0;
};

void startGame(ScriptedHost& host, const GameRecord& record, const SimOptions& options)
{
    Game& g = host.game();
    g.net1Click(); // silent
    if (options.fast)
        g.Nopeattietokoneet1Click();
    // The hook captures `record` and `options` by reference, and both outlive the game in
    // playGame. It is set before Uusi1Click so it is in place when that call runs.
    host.onNewGame = [&](NewGameForm& f) {
        f.RadioGroup4 = options.single ? 1 : 0;
        f.SpinEdit1 = QString::number(options.puzzles);
        f.ComboBox1Index = 0;
        for (int p = 0; p < 3; ++p) {
            f.players[std::size_t(p)].computer = true;
            f.players[std::size_t(p)].name = QStringLiteral("CPU %1").arg(p + 1);
            f.players[std::size_t(p)].level = record.level[std::size_t(p + 1)];
        }
    };
    g.Uusi1Click();
}

bool over(const Game& g, const ScriptedHost& host, const SimOptions& options)
{
    // A single puzzle ends with its first result; a whole game ends when the turn goes back to
    // player 0.
    return options.single ? !host.results.empty() : g.state().player == 0;
}

void fail(GameRecord& r, qint64 event, const QString& what)
{
    r.failure = what;
    r.failedAt = event;
}
} // namespace

const char* levelName(int level)
{
    return level >= 0 && level < LevelCount ? LevelNames[level] : "?";
}

int levelFromName(const QString& name)
{
    // Compared as UTF-8 text because "Hyvä" is not plain ASCII.
    for (int k = 0; k < LevelCount; ++k)
        if (name == QString::fromUtf8(LevelNames[k]))
            return k;
    return -1;
}

quint64 gameSeed(quint64 runSeed, int index)
{
    // Game 0 keeps the run seed, so `--seed S --games 1` replays it; every other index mixes the
    // seed offset by index times the constant.
    return index == 0 ? runSeed : mix(runSeed + quint64(index) * 0x9e3779b97f4a7c15ULL);
}

GameRecord playGame(quint64 seed, const SimOptions& options)
{
    GameRecord r;
    r.seed = seed;
    // The levels go round the seats from game to game, so seat and level can be told apart.
    for (int p = 1; p <= 3; ++p)
        r.level[std::size_t(p)] = options.levels[std::size_t((p - 1 + int(seed % 3)) % 3)];
    ScriptedHost host(seed);
    Observer observer(host, r);
    const Game& g = host.game();
    startGame(host, r, options);
    // `refused` lets the callers print the game's own messages instead of a replay for a broken
    // rule.
    if (g.state().player == 0) { // the game told why it could not start; no rule was broken
        r.refused = true;
        fail(r, 0, host.messages.isEmpty() ? QStringLiteral("the game did not start") : host.messages.join(u' '));
        return r;
    }
    // The state right after the start is checked before the first step, and again after each step.
    QString broken = checkInvariants(g, !over(g, host, options));
    while (broken.isEmpty() && host.step()) {
        ++r.events;
        broken = checkInvariants(g, !over(g, host, options));
        if (broken.isEmpty() && r.events >= options.maxEvents)
            broken = QStringLiteral("still going after %1 events").arg(r.events);
    }
    if (broken.isEmpty() && observer.spunForUsedLetter())
        broken = QStringLiteral("a computer spun for a used letter");
    // host.step() returned false while the game was unfinished, so it stalled with no timer left.
    if (broken.isEmpty() && !over(g, host, options))
        broken = QStringLiteral("nothing runs and the game is not over");
    if (!broken.isEmpty()) {
        fail(r, r.events, broken);
        return r;
    }
    for (int p = 1; p <= 3; ++p)
        r.total[std::size_t(p)] = g.state().totalscore[p];
    r.endedByComputerLeader = host.messages.contains(ComputerLeaderEnds);
    // A single puzzle must give one solve and a whole game exactly options.puzzles; a whole game
    // must also end with the computer-leader message.
    const int expected = options.single ? 1 : options.puzzles;
    if (r.puzzles != expected)
        fail(r, r.events, QStringLiteral("%1 puzzles solved of %2 %3").arg(r.puzzles).arg(expected).arg(host.messages.join(u' ')));
    else if (!options.single && !r.endedByComputerLeader)
        fail(r, r.events, QStringLiteral("a whole game of computers ended without its computer leader"));
    return r;
}

} // namespace kp::sim

/*
 * Checks the rules a game of three computers keeps between events and returns the first broken one
 * as text. checkInvariants tests in a fixed order: Memo5 against the letter orders, the scores,
 * the turn (only while the game runs), the running timers, and then the open controls. Each later
 * check runs only if all the earlier ones passed.
 */
#include "sim/Invariants.h"
#include "chaos/ChaosChecks.h"
#include "game/Game.h"
#include "stage/LetterPanels.h"
#include "stage/RevealWalk.h"

namespace kp::sim {

namespace {
// Memo5 must have exactly this many entries, and each order it is compared with is indexed up to
// it.
constexpr int LetterCount = 29;

// One character each, compared as characters: this check runs after every event.
bool fitsOrder(const QStringList& memo5, const QStringList& order)
{
    for (int k = 0; k < LetterCount; ++k) {
        const QString& e = memo5[k];
        if (e.size() != 1 || (e.front() != u'-' && e.front() != order[k].front()))
            return false;
    }
    return true;
}

// Every entry is the letter its order has there, or "-": `Memo5` is a copy of one order.
bool memo5Sound(const GameState& s)
{
    if (s.Memo5.size() != LetterCount)
        return false;
    // Memo5 is sound if it fits any one of Memo4, Memo6 or Memo7.
    for (const QStringList* order : {&s.Memo4, &s.Memo6, &s.Memo7})
        if (fitsOrder(s.Memo5, *order))
            return true;
    return false;
}

QString checkTurn(const Game& g)
{
    const GameState& s = g.state();
    if (s.player < 1 || s.player > PlayerCount)
        return QStringLiteral("player %1 during a game").arg(s.player);
    return chaos::checkMarkers(g);
}

// Only a computer's spin, a walk or a thinking pause may run, one at a time, and nothing a human uses.
QString checkTimers(const Game& g)
{
    // These three timers must never be enabled here; the message takes the timer's name from the
    // Timers table through timerIndex.
    for (TimerId id : {TimerId::plpyorita, TimerId::gautim, TimerId::aika})
        if (g.timer(id).enabled())
            return QStringLiteral("%1 runs in a game of computers").arg(QLatin1StringView(Timers[std::size_t(timerIndex(id))].name));
    const bool spin = g.timer(TimerId::compyorita).enabled();
    const bool walk = g.timer(TimerId::Timer2).enabled();
    const bool think = g.timer(TimerId::comthink).enabled();
    // The computer spin timer may run only on a computer's turn and never together with Timer2's
    // walk. The thinking pause also excludes both of them.
    if (spin && (walk || !g.state().currentIsCpu()))
        return QStringLiteral("compyorita runs without a computer's spin");
    if (think && (spin || walk || !g.state().currentIsCpu()))
        return QStringLiteral("a computer thinks while something else runs");
    // Timer2 running and the board overlay being visible must always go together.
    if (walk != g.walk().board().overlayVisible())
        return QStringLiteral("Timer2 and the overlay disagree");
    return {};
}

QString checkControls(const Game& g)
{
    if (g.form1().anyMoveButton())
        return QStringLiteral("a move button is open to nobody");
    if (g.panels().Panel3().enabled || g.panels().Panel2().enabled)
        return QStringLiteral("a letter panel is open to nobody");
    if (g.form1().thinkVisible != g.timer(TimerId::comthink).enabled())
        return QStringLiteral("the thinking bubble and the thinking pause disagree");
    return {};
}
} // namespace

QString checkInvariants(const Game& game, bool inGame)
{
    const GameState& s = game.state();
    if (!memo5Sound(s))
        return QStringLiteral("Memo5 is no copy of a letter order: ") + s.Memo5.join(u',');
    QString broken = chaos::checkScores(s);
    // The scores are checked even after the end. The turn is checked only while inGame, since no
    // seat holds the turn once the game is over.
    if (broken.isEmpty() && inGame)
        broken = checkTurn(game);
    if (broken.isEmpty())
        broken = checkTimers(game);
    if (broken.isEmpty())
        broken = checkControls(game);
    return broken;
}

} // namespace kp::sim

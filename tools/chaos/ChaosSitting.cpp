/*
 * Drives a sitting. run draws an action from the agent, step carries it out through the host's
 * virtual start, close, wait and perform, and checkAfter runs every rule on the result. A close is
 * checked against what the store kept, and input tried under a dialog is checked against a
 * snapshot taken before it. New and finished games are counted from request ids and gameOver; the
 * first finished game ends the sitting.
 */
#include "chaos/ChaosSitting.h"
#include "chaos/ChaosChecks.h"
#include "game/Game.h"

namespace kp::chaos {

namespace {
using Kind = Action::Kind;

// Input for the main window, the solve dialog or the editor: none of it may reach the game
// while a dialog is open.
bool mainWindowInput(Kind k)
{
    return k == Kind::Tile || k == Kind::Button || k == Kind::Wheel || k == Kind::Key || k == Kind::Menu ||
           k == Kind::SolveOk || k == Kind::GiveUp;
}
} // namespace

Sitting::Held Sitting::held()
{
    const Game& g = game();
    Held h;
    h.names = g.state().rankname;
    h.points = g.state().rankpoints;
    h.sounds = g.form1().net1.checked;
    h.fast = g.form1().Nopeattietokoneet1.checked;
    h.daysleft = g.state().daysleft;
    h.finalday = g.state().finalday;
    return h;
}

// What a refused input must leave as it was.
QString Sitting::snapshot()
{
    const Game& g = game();
    const GameState& s = g.state();
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(s.player)
        .arg(s.shown)
        .arg(s.Memo5.join(QString()))
        .arg(s.roundscore[1] * 7 + s.roundscore[2] * 11 + s.roundscore[3] * 13)
        .arg(g.requests().all().size())
        .arg(g.form1().net1.checked)
        .arg(g.form1().Nopeattietokoneet1.checked);
}

ChaosRecord Sitting::run(quint64 seed, const ChaosOptions& options)
{
    ChaosRecord r;
    r.seed = seed;
    Agent agent(seed);
    start(options.store);
    while (r.events < options.maxEvents) {
        // Counted before the step, so failedAt is 1-based.
        ++r.events;
        const QString broken = step(agent, options, r);
        if (!broken.isEmpty()) {
            r.failure = broken;
            r.failedAt = r.events;
            break;
        }
        // One finished game is enough for a sitting.
        if (r.finished > 0)
            break;
    }
    return r;
}

QString Sitting::step(Agent& agent, const ChaosOptions& options, ChaosRecord& r)
{
    const Action a = agent.next(game());
    if (a.kind == Kind::Close) {
        const Held before = held();
        close();
        ++r.closes;
        start(options.store);
        // The restarted game has no game of this sitting open and no result seen yet, so both
        // trackers start over.
        inGame_ = false;
        lastResult_ = 0;
        if (!(held() == before))
            return QStringLiteral("after a close the store does not hold what the game held");
        return {};
    }
    const Request* top = game().requests().top();
    // The id of the new-game dialog being accepted, else 0; after the action it shows whether that
    // dialog went away.
    const int newGame = a.kind == Kind::Answer && a.yes && top && top->kind == RequestKind::NewGame ? top->id : 0;
    // Main-window input under a dialog must change nothing, so the state is captured before the
    // action.
    const bool refused = game().modal() && mainWindowInput(a.kind);
    const QString before = refused ? snapshot() : QString();
    if (a.kind == Kind::Wait)
        wait();
    else
        perform(a);
    // The new game counts as started only once that dialog is no longer on top; if it is still on
    // top, nothing is counted.
    if (newGame != 0 && !(game().requests().top() && game().requests().top()->id == newGame)) {
        ++r.games;
        inGame_ = true;
    }
    // A game counts as finished only if this sitting started it, and only once neither a dialog
    // nor the solve dialog remains open.
    if (inGame_ && gameOver(game()) && !game().modal() && !game().form2().visible) {
        ++r.finished;
        inGame_ = false;
    }
    return checkAfter(a, newGame, refused, before);
}

QString Sitting::checkAfter(const Action& a, int answeredNewGame, bool refused, const QString& before)
{
    const Game& g = game();
    // A refused input fails when any field of the snapshot has moved.
    if (refused && snapshot() != before)
        return QStringLiteral("input reached the game while a dialog was open (action %1)").arg(int(a.kind));
    if (QString broken = checkState(g); !broken.isEmpty())
        return broken;
    if (QString broken = checkLive(g); !broken.isEmpty())
        return broken;
    if (answeredNewGame != 0 && !(g.requests().top() && g.requests().top()->id == answeredNewGame))
        if (QString broken = checkFreshGame(g); !broken.isEmpty())
            return broken;
    const Request* top = g.requests().top();
    // The scoreboard is checked once per result dialog, when its id first shows on top.
    if (top && top->kind == RequestKind::Result && top->id != lastResult_) {
        lastResult_ = top->id;
        return checkScoreboard(g);
    }
    return {};
}

} // namespace kp::chaos

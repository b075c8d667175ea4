/*
 * Rules checked after every chaos event; each returns text naming what is broken, or empty text
 * when the rule holds. checkState chains the letter, score and marker checks with the window and
 * panel checks, and stops at the first failure. checkLive says nothing while anything is pending,
 * and otherwise requires the player to move to have a way forward. gameOver serves both checkLive
 * and the sitting's count of finished games.
 */
#include "chaos/ChaosChecks.h"
#include "game/Game.h"
#include "stage/LetterPanels.h"

namespace kp::chaos {

namespace {
// Once a puzzle exists, Memo5 must hold exactly this many entries.
constexpr int LetterCount = 29;
// Marker colour for players 1 to 3 while it is that player's move; slot 0 is never read, because
// the loops start at 1.
constexpr quint32 ActiveMarker[4] = {0, colour::Yellow, colour::BrightBlue, colour::Red};

bool anyTimerRuns(const Game& g)
{
    for (const TimerSpec& t : Timers)
        if (g.timer(t.id).enabled())
            return true;
    return false;
}

QString checkLetters(const GameState& s)
{
    if (!s.Memo5.isEmpty() && s.Memo5.size() != LetterCount) // empty before the first puzzle
        return QStringLiteral("Memo5 holds %1 entries").arg(s.Memo5.size());
    // The letter check passes straight on to the score check, so checkState gets both.
    return checkScores(s);
}

bool humanCanMove(const Game& g);
} // namespace

QString checkScores(const GameState& s)
{
    for (int p = 1; p <= PlayerCount; ++p)
        if (s.roundscore[p] < 0 || s.totalscore[p] < 0)
            return QStringLiteral("player %1 has a negative score").arg(p);
    // shown may equal lettercount, with every letter revealed, but never exceed it.
    if (s.shown < 0 || s.shown > s.lettercount)
        return QStringLiteral("shown %1 of %2 letters").arg(s.shown).arg(s.lettercount);
    return {};
}

QString checkMarkers(const Game& g)
{
    const GameState& s = g.state();
    // No marker rule applies while nobody has the turn or during the bonus round.
    if (s.player == 0 || s.bonusround)
        return {};
    int lit = 0;
    // Counts only markers showing their own player's colour: with player 2 to move, markers[2]
    // equal to BrightBlue and no other match gives lit 1.
    for (int p = 1; p <= PlayerCount; ++p)
        lit += g.form1().markers[p] == ActiveMarker[p] ? 1 : 0;
    if (lit != 1 || g.form1().markers[s.player] != ActiveMarker[s.player])
        return QStringLiteral("%1 markers lit, player %2 to move").arg(lit).arg(s.player);
    return {};
}

namespace {
bool humanCanMove(const Game& g)
{
    const MainWindowModel& m = g.form1();
    const LetterPanels& p = g.panels();
    // A human can act through a move button, or through an open panel that still has a tile of its
    // kind.
    return m.anyMoveButton() || (p.Panel3().enabled && p.anyLeft(false)) || (p.Panel2().enabled && p.anyLeft(true));
}
} // namespace

QString checkState(const Game& g)
{
    if (QString broken = checkLetters(g.state()); !broken.isEmpty())
        return broken;
    if (QString broken = checkMarkers(g); !broken.isEmpty())
        return broken;
    // A main window closed to input is allowed only while the solve dialog is up.
    if (!g.form1().enabled && !g.form2().visible)
        return QStringLiteral("the main window is closed to input with no dialog open");
    const LetterPanels& p = g.panels();
    if (p.Panel3().enabled && !p.anyLeft(false))
        return QStringLiteral("the consonant panel is open with no tile left");
    if (p.Panel2().enabled && !p.anyLeft(true))
        return QStringLiteral("the vowel panel is open with no tile left");
    // The thinking bubble may show only while the comthink timer runs.
    if (g.form1().thinkVisible && !g.timer(TimerId::comthink).enabled())
        return QStringLiteral("the thinking bubble stayed up");
    return {};
}

bool gameOver(const Game& g)
{
    const GameState& s = g.state();
    // A single puzzle is over once all its letters are shown, no human move is open and the Timer2
    // walk has stopped; lettercount > 0 keeps the state before the first puzzle out.
    const bool singleSolved = s.gametype == GameType::Single && s.lettercount > 0 && s.shown >= s.lettercount && !humanCanMove(g) &&
                              !g.timer(TimerId::Timer2).enabled();
    return s.player == 0 || singleSolved;
}

QString checkLive(const Game& g)
{
    const GameState& s = g.state();
    // Anything pending (a dialog, a timer, the solve dialog) or a finished game passes.
    if (g.modal() || anyTimerRuns(g) || g.form2().visible || gameOver(g))
        return {};
    // With nothing pending, a computer holding the turn has nothing to move it on.
    if (s.currentIsCpu())
        return QStringLiteral("computer %1 has the turn and nothing runs").arg(s.player);
    if (!humanCanMove(g))
        return QStringLiteral("player %1 has the turn and nothing to do").arg(s.player);
    return {};
}

QString checkScoreboard(const Game& g)
{
    const GameState& s = g.state();
    const MainWindowModel& m = g.form1();
    if (s.bonusround) {
        // In the bonus round only the middle slot shows a result, the total of row 1 of the result
        // form, and slots 1 and 3 stay blank.
        const QString total = g.form7().rows[1].total;
        if (!m.scores[1].caption.isEmpty() || !m.scores[3].caption.isEmpty() || m.scores[2].caption != total)
            return QStringLiteral("bonus result over the scoreboard %1 / %2 / %3, its total %4")
                .arg(m.scores[1].caption, m.scores[2].caption, m.scores[3].caption, total);
        return {};
    }
    // A single puzzle shows round points and a whole game shows totals; each caption must equal
    // its number as text, so 250 shows "250".
    const PerPlayer<int>& expected = s.gametype == GameType::Single ? s.roundscore : s.totalscore;
    for (int p = 1; p <= PlayerCount; ++p)
        if (m.scores[p].caption != QString::number(expected[p]))
            return QStringLiteral("result over the scoreboard %1 / %2 / %3, the game's %4 / %5 / %6")
                .arg(m.scores[1].caption, m.scores[2].caption, m.scores[3].caption)
                .arg(expected[1]).arg(expected[2]).arg(expected[3]);
    return {};
}

QString checkFreshGame(const Game& g)
{
    if (g.form2().visible)
        return QStringLiteral("the solve dialog of the game before is open in the new one");
    // Messages may outlive the previous game; any other open request fails.
    for (const Request& r : g.requests().all())
        if (r.kind != RequestKind::Message)
            return QStringLiteral("a dialog of the game before is open in the new one");
    if (g.state().bonusround)
        return QStringLiteral("the new game is still in the bonus round");
    return {};
}

} // namespace kp::chaos

/*
 * Chooses the next thing a person would do from the Agent's random stream, based on what is in
 * front: a dialog on top, the solve dialog, or the main window. Each branch draws once from pick
 * to choose a kind, then fills only the fields that kind uses. The same seed and the same sequence
 * of game states give the same actions.
 */
#include "chaos/ChaosAction.h"
#include "game/Game.h"
#include "puzzles/PuzzleEditor.h"

namespace kp::chaos {

namespace {
using Kind = Action::Kind;
// What can be typed: every letter key, the move buttons' digits, Space, Enter and Esc.
const QString Keys = QStringLiteral("abcdefghijklmnopqrstuvwxyzåäöABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ0123456789 \r\x1b!-");
// Pool for randomText; a character listed several times, like the space, is drawn that much more
// often.
const QString Letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ     -,!?ÉÜ1");
} // namespace

QString Agent::randomText(int maxLength)
{
    QString out;
    // The length runs from 0 to maxLength inclusive, so empty text can come out: maxLength 10
    // gives 0 to 10 characters.
    const int n = pick(maxLength + 1);
    for (int k = 0; k < n; ++k)
        out += Letters[pick(int(Letters.size()))];
    return out;
}

Setup Agent::setup(int topics)
{
    Setup s;
    s.single = chance(40);
    // Nine equally likely entries, with "1" listed twice, besides a zero, a non-digit and an empty
    // box.
    const char* const counts[] = {"1", "1", "2", "3", "5", "0", "9", "x", ""};
    s.count = QString::fromLatin1(counts[pick(9)]);
    // Gives 0 to topics inclusive; the caller passes the index of the last row.
    s.topic = pick(topics + 1);
    for (int p = 0; p < 3; ++p) {
        s.names[std::size_t(p)] = chance(10) ? QString() : randomText(10);
        s.computer[std::size_t(p)] = chance(60);
        s.level[std::size_t(p)] = pick(3);
    }
    return s;
}

Action Agent::next(const Game& g)
{
    Action a;
    // One draw in 1000 closes the window, checked before any dialog, so a close can come at any
    // moment.
    if (pick(1000) < 1) {
        a.kind = Kind::Close;
        return a;
    }
    if (g.modal())
        return onRequest(g);
    if (g.form2().visible)
        return onSolve(g);
    return onMainWindow(g);
}

Action Agent::onRequest(const Game& g)
{
    Action a;
    if (chance(15))
        return a; // the clock runs on while the dialog is open
    // In 3% of cases a main-window input is tried under the dialog, so the sitting can check that
    // it is refused.
    if (chance(3)) { // a click elsewhere, which nothing may take
        a = onMainWindow(g);
        return a.kind == Kind::Close ? Action{} : a;
    }
    const Request* top = g.requests().top();
    if (top->kind == RequestKind::Ranking && g.form6().SpeedButton1Visible && chance(30)) {
        a.kind = Kind::ClearRanking;
        return a;
    }
    a.kind = Kind::Answer;
    // Yes in 90% of cases for the new-game dialog and 70% for the others.
    a.yes = !chance(top->kind == RequestKind::NewGame ? 10 : 30);
    if (top->kind == RequestKind::NewGame)
        a.setup = setup(int(g.form3().ComboBox1.size()) - 1);
    return a;
}

Action Agent::onSolve(const Game& g)
{
    Action a;
    const int roll = pick(100);
    if (roll < 30)
        return a;
    // Rolls 30 to 44 give up only while the button shows; otherwise they fall through to an
    // answer.
    if (roll < 45 && g.form2().giveUpVisible) {
        a.kind = Kind::GiveUp;
        return a;
    }
    a.kind = Kind::SolveOk;
    // Half the answers are the real answer, half are random text of up to 20 characters.
    a.text = chance(50) ? g.state().answer : randomText(20);
    return a;
}

Action Agent::onMainWindow(const Game& g)
{
    Action a;
    // Out of 100 rolls: 35 wait, 20 tile, 20 move button, 3 wheel, 10 key, 9 menu, 3 editor.
    const int roll = pick(100);
    if (roll < 35)
        return a; // waits, past the move timer too
    if (roll < 55) {
        a.kind = Kind::Tile;
        a.vowel = chance(40);
        // The index is 0 to 7 on the vowel panel and 0 to 20 on the other.
        a.index = pick(a.vowel ? 8 : 21);
    } else if (roll < 75) {
        a.kind = Kind::Button;
        a.index = pick(3);
    } else if (roll < 78) {
        a.kind = Kind::Wheel;
    } else if (roll < 88) {
        a.kind = Kind::Key;
        a.text = Keys[pick(int(Keys.size()))];
    } else if (roll < 97 || !g.form4().visible()) {
        a.kind = Kind::Menu;
        // Uusi fills three of the ten slots, so 30% of menu choices ask for a new game.
        const MenuItem items[] = {MenuItem::Uusi, MenuItem::Uusi, MenuItem::Uusi, MenuItem::Ranking, MenuItem::Sounds,
                                  MenuItem::Fast, MenuItem::Rules, MenuItem::Maker, MenuItem::Editor, MenuItem::About};
        a.menu = items[pick(10)];
    } else {
        a.kind = chance(50) ? Kind::EditorSave : Kind::EditorCancel;
    }
    return a;
}

} // namespace kp::chaos

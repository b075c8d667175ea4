#include "game/Game.h"
#include "puzzles/TextFile.h"

namespace kp {

namespace {
constexpr double SolveRatios[3] = {0.85, 0.75, 0.55}; // "Huono", "Hyvä", "Huippu"
constexpr int EnterKey = 13;

// The count box may hold anything the user typed: above 5 counts as 5, below 1 or not a number as 1.
int puzzleCountFrom(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::clamp(n, 1, 5) : 1;
}
} // namespace

void Game::RadioButtonClick(int player, bool computer)
{
    form3.players[player - 1].levelEnabled = computer;
}

void Game::RadioGroup4Click(int index)
{
    form3.RadioGroup4 = index;
    form3.Panel4Visible = index == 1;
    form3.Panel5Visible = index != 1;
}

void Game::SpinEdit1KeyUp(int key)
{
    if (key == EnterKey)
        form3.focus = NewGameForm::Focus::Ok;
}

void Game::ComboBox1KeyUp(int key)
{
    SpinEdit1KeyUp(key);
}

// An interrupted game must not reach into the new one: its walk, spins and move timer stop
// and the board is put back at rest before anything of the new game is set up.
void Game::stopOldGame()
{
    form1.plpyorita.setEnabled(false);
    form1.compyorita.setEnabled(false);
    form1.Timer2.setEnabled(false);
    stopMoveTimer();
    form1.teht.hideOverlay();
    s.walkerx = WalkerRestX;
    s.turnframes = 0;
    form1.thinkVisible = false;
}

void Game::Uusi1Click()
{
    const TextRead topics = readTextLines(QStringLiteral("Aiheet.txt"));
    if (!topics.ok) {
        ports.dialogs.message(topics.error);
        return;
    }
    form3.ComboBox1 = QStringList{NewGameForm::randomTopic()} + topics.lines;
    form3.ComboBox1Index = 0;
    form3.focus = NewGameForm::Focus::None;
    if (!ports.dialogs.execNewGame())
        return;

    stopOldGame();
    form1.Panel2.setActive(false);
    form1.Panel3.setActive(false);
    for (int p = 1; p <= PlayerCount; ++p) {
        const NewGameForm::PlayerPanel& panel = form3.players[p - 1];
        form1.names[p].caption = panel.name;
        s.iscpu[p] = panel.computer;
        if (panel.level >= 0 && panel.level <= 2)
            s.solveratio[p] = SolveRatios[panel.level];
    }
    s.gametype = form3.RadioGroup4 + 1;
    s.usedtopics.fill(QString());
    s.puzzlecount = puzzleCountFrom(form3.SpinEdit1);
    s.puzzleno = 1;
    if (!newr()) {
        // The old game cannot go on either: its puzzle state is already reset.
        form1.setMoveButtons(false);
        return;
    }
    s.totalscore = {};
    s.opener = 1;
    s.player = 3;
    next();
}

} // namespace kp

#include "game/Game.h"
#include "moves/Solving.h"
#include "puzzles/DataFiles.h"
#include "puzzles/PuzzleEditor.h"
#include "puzzles/TextFile.h"
#include "stage/LetterPanels.h"
#include "stage/RevealWalk.h"

namespace kp {

namespace {
constexpr double SolveRatios[3] = {0.85, 0.75, 0.55}; // "Huono", "Hyvä", "Huippu"
constexpr int EnterKey = 13;

// The count box may hold anything the user typed: above 5 counts as 5, below 1 or not a number as 1.
int puzzleCountFrom(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::clamp(n, 1, MaxPuzzles) : 1;
}
} // namespace

void Game::RadioButtonClick(int player, bool computer)
{
    form3_.players[player - 1].levelEnabled = computer;
}

void Game::RadioGroup4Click(int index)
{
    form3_.RadioGroup4 = index;
    form3_.Panel4Visible = index == 1;
    form3_.Panel5Visible = index != 1;
}

void Game::SpinEdit1KeyUp(int key)
{
    if (key == EnterKey)
        form3_.focus = NewGameForm::Focus::Ok;
}

void Game::ComboBox1KeyUp(int key)
{
    SpinEdit1KeyUp(key);
}

// An interrupted game must not reach into the new one: its walk, spins and move timer stop
// and the board is put back at rest before anything of the new game is set up.
void Game::stopOldGame()
{
    timers_.stopAll();
    stopMoveTimer();
    walk_->rest();
    form1_.thinkVisible = false;
    form1_.notice.clear();
    solving_->closeSolveDialog(); // the bonus round's timed answer may be open
    s.bonusround = false;
}

void Game::Uusi1Click()
{
    const Entry entry(depth_);
    if (modal())
        return;
    const TextRead topics = readTextLines(TopicListFile);
    if (!topics.ok) {
        requests_.message(topics.error);
        return;
    }
    form3_.ComboBox1 = QStringList{NewGameForm::randomTopic()} + topics.lines;
    form3_.ComboBox1Index = 0;
    form3_.focus = NewGameForm::Focus::None;
    requests_.push(RequestKind::NewGame, QString(), [this](bool ok) {
        if (ok)
            startNewGame();
    });
}

// OK of "Uusi peli": the choices go into the game, the first puzzle is laid out and player 1
// has the turn.
void Game::startNewGame()
{
    stopOldGame();
    takePlayers();
    s.gametype = form3_.RadioGroup4 == 1 ? GameType::Single : GameType::Whole;
    s.usedtopics.fill(QString());
    s.puzzlecount = puzzleCountFrom(form3_.SpinEdit1);
    s.puzzleno = 1;
    if (!newr()) {
        // The old game cannot go on either: its puzzle state is already reset. Nobody has the
        // turn, so nothing asks to be finished.
        form1_.setMoveButtons(false);
        s.player = 0;
        return;
    }
    form3_.startedPlayers = form3_.players;
    form3_.startedCount = QString::number(s.puzzlecount);
    beginGame();
}

// The players as the new-game dialog holds them: the last game's, or those it remembers.
void Game::takePlayers()
{
    panels_->setVowelsActive(false);
    panels_->setConsonantsActive(false);
    for (int p = 1; p <= PlayerCount; ++p) {
        const NewGameForm::PlayerPanel& panel = form3_.players[p - 1];
        form1_.names[p].caption = panel.name;
        s.iscpu[p] = panel.computer;
        if (panel.level >= 0 && panel.level <= 2)
            s.solveratio[p] = SolveRatios[panel.level];
    }
}

void Game::beginGame()
{
    s.totalscore = {};
    s.opener = 1;
    s.player = 3;
    next();
}

// After a regular puzzle is saved in the editor: play it at once as a "1 Tehtävä" game, with the
// players of the new-game dialog. A game under way would end, and the question says so.
void Game::offerToPlay(const QString& topic, const QString& record)
{
    const Entry entry(depth_);
    if (modal()) { // a dialog of the game is open: what follows its answer must find its own game
        requests_.message(PuzzleEditor::savedMessage());
        return;
    }
    const QString ending = gameInProgress() ? QStringLiteral(" Kesken oleva peli päättyy.") : QString();
    const QString text = PuzzleEditor::savedMessage() +
                         QStringLiteral("\n\nPelataanko se heti yhden tehtävän pelinä (1 Tehtävä)?") + ending;
    requests_.push(RequestKind::Question, text, [this, topic, record](bool yes) {
        if (yes)
            playPuzzle(topic, record);
    });
}

} // namespace kp

#pragma once
#include "game/Entry.h"
#include "game/GameContext.h"
#include "game/GameOps.h"
#include "game/GameState.h"
#include "game/MainWindowModel.h"
#include "game/NewGameForm.h"
#include "game/Ports.h"
#include "game/Requests.h"
#include "game/Timers.h"
#include "moves/SolveForm.h"
#include "results/RankingForm.h"
#include "results/ResultForm.h"
#include <functional>
#include <memory>

namespace kp {

class PuzzleEditor;
class Wheel;
class RevealWalk;
class LetterPanels;
class MoveTimer;
class Computer;
class Moves;
class Keys;
class Solving;
class Results;
class Ranking;

// The whole game: it composes the subsystems (wheel, board and walk, letter panels, move timer)
// and the parts that own their rules (a computer player, the human moves and the keyboard, the
// solve dialog, the end of a puzzle, the ranking), holds the shared state and wires the operations of one part to
// the next. The subsystems and parts are only named here, so a file that reads the game does not
// depend on them. It runs without a screen: windows, tests and tools read it through const access
// and act on it through its handlers. A handler never waits: a dialog it needs is a request the
// host opens after the handler has returned, and the answer comes back through `answer`.
class Game final : private GameOps {
public:
    explicit Game(Ports ports);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const GameState& state() const { return s; }
    const MainWindowModel& form1() const { return form1_; }
    const SolveForm& form2() const { return form2_; }
    const ResultForm& form7() const { return form7_; }
    const RankingForm& form6() const { return form6_; }
    const NewGameForm& form3() const { return form3_; }
    // The new-game dialog writes the user's choices here before it closes.
    NewGameForm& newGameInput() { return form3_; }
    // The puzzle editor, a dialog of its own beside the game: its window acts on it directly.
    const PuzzleEditor& form4() const { return *form4_; }
    PuzzleEditor& editor() { return *form4_; }
    const Wheel& wheel() const { return *wheel_; }
    const RevealWalk& walk() const { return *walk_; }
    const LetterPanels& panels() const { return *panels_; }
    const MoveTimer& moveTimer() const { return *moveTimer_; }
    // "yht. 3550": the game total shown beside a player's round score; empty when none is shown.
    QString gameTotalCaption(int player) const;

    // The dialogs and message boxes the game has asked for, the newest on top. While one is
    // open the main window, the solve dialog and the editor take no input.
    const RequestStack& requests() const { return requests_; }
    bool modal() const { return !requests_.empty(); }
    // The answer to the top request `id` (OK or Yes: true); an answer to a request that is no
    // longer on top does nothing.
    void answer(int id, bool yes);
    // A message of the host's own (a page that could not be opened), shown like the game's.
    Messages& messages() { return requests_; }
    // True while a handler of the game is running: no dialog may open then.
    bool inHandler() const { return depth_.inHandler(); }

    const ModelTimer& timer(TimerId id) const { return timers_[id]; }
    // Windows and hosts mirror the timers: `onChange` runs after every change of one.
    void watchTimers(const std::function<void(TimerId)>& onChange);
    void onTimer(TimerId id);

    // Start-up: what the creation of the main window and of the result dialog do.
    void FormCreate();
    void FormClose();
    void rankingDialogCreated();
    void resultDialogCreated();

    // The new-game dialog
    void Uusi1Click();
    void RadioButtonClick(int player, bool computer); // "Ihminen" / "Tietokone" of player 1..3
    void RadioGroup4Click(int index);
    void SpinEdit1KeyUp(int key);
    void ComboBox1KeyUp(int key);

    // The main window's wheel, letter tiles, keys and move buttons
    void t1Click() override;
    void tileClick(bool vowel, int index); // a click on a letter tile
    void t2Click();
    void rClick();
    void FormKeyPress(const QString& key);

    // The solve dialog
    void t3Click();
    void BitBtn1Click(const QString& typed); // OK, with the text of the answer field
    void BitBtn2Click();                     // "Luovuta"

    // The ranking
    void Enntykset1Click();
    void SpeedButton1Click(); // "Tyhjennä ennätykset"

    // Sound and menus
    void net1Click();
    void Peli1Click();
    void Nopeattietokoneet1Click();
    void Kiireeton1Click();
    void KokoClick(int size); // 0 = "Sovita näyttöön", else 100, 150 or 200 percent
    void Snnt1Click();
    void Kuurasoft1Click();
    void Listehtv1Click();
    void Lopeta1Click();

private:
    friend class GameRig;

    // The game's own operations, which its parts call through GameOps.
    void next() override;
    bool newr() override;
    void tyhj() override;
    void naytakaikki() override;
    void paivital() override;
    void paivital2() override;
    void playCue(Cue cue) override;
    void stopall();
    void Timer2Timer();
    void plpyoritaTimer();

    void settle();
    void openMoveButtons();
    void showNotice(const QString& text) override;
    bool gameInProgress() const;

    ModelTimer& modelTimer(TimerId id) { return timers_[id]; }
    void stopOldGame();
    void startNewGame();
    void takePlayers();
    void beginGame();
    void offerToPlay(const QString& topic, const QString& record);
    void playPuzzle(const QString& topic, const QString& record);
    void startWalk(int interval) override;
    void endWalk();
    void landSpin();
    bool spinLost() override;
    bool moveButtonsOpen(const ButtonModel& button) const override;
    void noticeTimer(); // the notice on the stage has been read
    void stopMoveTimer() override;
    void showRoundScores() override;
    void mikalaji(const QString& text);
    // The steps of `newr`.
    void clearPuzzle();
    bool chooseTopic();
    bool drawRecord();
    void takeRecord(const QString& record);
    void layOutPuzzle();
    void paintBlankBoard() override;
    void buildAnswerAndTemplate(int from) override; // the answer starts at `from`

    Ports ports;
    RequestStack requests_;
    HandlerDepth depth_{[this] { settle(); }};
    GameState s;
    MainWindowModel form1_;
    SolveForm form2_;
    ResultForm form7_;
    RankingForm form6_;
    NewGameForm form3_;
    std::unique_ptr<PuzzleEditor> form4_;
    TimerSet timers_;
    std::unique_ptr<Wheel> wheel_;
    std::unique_ptr<RevealWalk> walk_;
    std::unique_ptr<LetterPanels> panels_;
    std::unique_ptr<MoveTimer> moveTimer_;
    GameContext context_;
    std::unique_ptr<Ranking> ranking_;
    std::unique_ptr<Results> results_;
    std::unique_ptr<Solving> solving_;
    std::unique_ptr<Moves> moves_;
    std::unique_ptr<Keys> keys_;
    std::unique_ptr<Computer> computer_;
};

} // namespace kp

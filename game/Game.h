#pragma once
#include "game/GameState.h"
#include "game/MainWindowModel.h"
#include "game/NewGameForm.h"
#include "game/Ports.h"
#include "moves/SolveForm.h"

namespace kp {

enum class TimerId { plpyorita, Timer2, compyorita, gautim };

// The whole game: its state, the models of its windows and every rule. It runs without a screen;
// the windows draw it and hand it their events.
class Game {
public:
    explicit Game(Ports ports);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState s;
    MainWindowModel form1;
    SolveForm form2;
    NewGameForm form3;
    bool form1Enabled = true; // false while the solve dialog is open

    ModelTimer& timer(TimerId id);
    void onTimer(TimerId id);

    // Start-up: what the creation of the main window and of the result dialog do.
    void FormCreate();
    void resultDialogCreated();

    // Game core
    void Uusi1Click();
    void next();
    void RadioButtonClick(int player, bool computer); // "Ihminen" / "Tietokone" of player 1..3
    void RadioGroup4Click(int index);
    void SpinEdit1KeyUp(int key);
    void ComboBox1KeyUp(int key);

    // Puzzle selection and layout
    bool newr();
    void mikalaji(const QString& text);

    // Stage: board and reveal walk
    void tyhj();
    void markFound(int cell);
    void startWalk(int interval);
    void Timer2Timer();
    void newword(int column, int row, const QString& text);
    void kirjain3(const QString& text);
    void naytakaikki();

    // Stage: wheel
    void t1Click();
    void plpyoritaTimer();
    void piirrarulla();

    // Stage: letter panels
    void paivital();
    void paivital2();
    void tileClick(bool vowel, int index); // a click on a letter tile

    // Moves
    void kirjain(const QString& consonant);
    void kirjain2(const QString& vowel);
    void t2Click();
    void startMoveTimer(int phase);
    void stopMoveTimer();
    void gautimTimer();
    void openTimedSolve();
    void rClick();

    // Computer
    void comp();
    void compyoritaTimer();

    // Sound and menus
    void playCue(Cue cue);
    void stopall();
    void net1Click();
    void Peli1Click();
    void Nopeattietokoneet1Click();
    void Snnt1Click();

    Ports ports;

private:
    bool chooseTopic();
    void stopOldGame();
    void landSpin();
    void endWalk();
    void passTurnOnExpiry();
    void showRoundScores();
    int strikeAndScan(const QString& letter);
};

} // namespace kp

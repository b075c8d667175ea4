#pragma once
#include "game/Game.h"
#include "moves/Moves.h"
#include "moves/Solving.h"
#include "results/Results.h"
#include "stage/LetterPanels.h"
#include "stage/RevealWalk.h"
#include "stage/Wheel.h"

namespace kp {

// Puts a game into a position that a test or a benchmark wants to start from, when reaching it
// by moves would hide what it is about: a score, a landed wheel, an open panel. The windows,
// the game and the simulator never use it; they act on the game through its handlers.
class GameRig {
public:
    explicit GameRig(Game& game) : g_(game) {}

    GameState& state() { return g_.s; }
    MainWindowModel& form1() { return g_.form1_; }
    NewGameForm& form3() { return g_.form3_; }

    void landWheelOn(const QString& text) { g_.wheel_->r_.rn[9] = text; }
    void openConsonants(bool on) { g_.panels_->setConsonantsActive(on); }
    void openVowels(bool on) { g_.panels_->setVowelsActive(on); }
    void setTileVisible(bool vowel, int k, bool visible)
    {
        if (vowel)
            g_.panels_->vowels_[std::size_t(k)] = visible;
        else
            g_.panels_->consonants_[std::size_t(k)] = visible;
    }
    void hideAllConsonants() { g_.panels_->consonants_.fill(false); }
    void setMoveButtons(bool on) { g_.form1_.setMoveButtons(on); }
    void setTimer(TimerId id, bool on) { g_.modelTimer(id).setEnabled(on); }
    void setSounds(bool on) { g_.form1_.net1.checked = on; }

    void startMoveTimer(int phase) { g_.moves_->startMoveTimer(phase); }
    void stopMoveTimer() { g_.moves_->stopMoveTimer(); }
    void markFound(int cell) { g_.walk_->markFound(cell); }
    void startWalk(int interval) { g_.startWalk(interval); }
    void newword(int column, int row, const QString& text) { g_.walk_->newword(column, row, text); }
    void kirjain3(const QString& text) { g_.s.shown += g_.walk_->kirjain3(g_.s.Memo1, text); }
    void openTimedSolve() { g_.solving_->openTimedSolve(); }
    int bonusPlayer() const { return g_.results_->bonusPlayer(); }

private:
    Game& g_;
};

} // namespace kp

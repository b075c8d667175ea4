/*
 * Gives tests and benchmarks direct reach into one Game's parts (wheel, letter panels, moves,
 * reveal walk, solving, results) and its main window and new-game forms. Each method forwards a
 * single call or writes a single member, so a position can be built step by step without playing
 * up to it. The rig keeps only a reference, so the Game must outlive it.
 */
#include "host/GameRig.h"
#include "moves/Moves.h"
#include "moves/Solving.h"
#include "results/Results.h"
#include "stage/LetterPanels.h"
#include "stage/RevealWalk.h"
#include "stage/Wheel.h"

namespace kp {

void GameRig::landWheelOn(const QString& text)
{
    g_.wheel_->r_.rn[9] = text;
    ++g_.wheel_->r_.revision; // as a turn of the wheel would: the screen shows the new caption
}

void GameRig::openConsonants(bool on)
{
    g_.panels_->setConsonantsActive(on);
}

void GameRig::openVowels(bool on)
{
    g_.panels_->setVowelsActive(on);
}

// The tile index k is not checked here; it must be a valid index for the panel chosen by vowel.
void GameRig::setTileVisible(bool vowel, int k, bool visible)
{
    if (vowel)
        g_.panels_->vowels_[std::size_t(k)] = visible;
    else
        g_.panels_->consonants_[std::size_t(k)] = visible;
}

void GameRig::hideAllConsonants()
{
    // Clears only the tiles' visibility flags; whether the consonant panel is open is left as
    // openConsonants last set it.
    g_.panels_->consonants_.fill(false);
}

void GameRig::setMoveButtons(bool on)
{
    g_.form1_.setMoveButtons(on);
}

void GameRig::setTimer(TimerId id, bool on)
{
    g_.modelTimer(id).setEnabled(on);
}

void GameRig::setSounds(bool on)
{
    g_.form1_.net1.checked = on;
}

void GameRig::startMoveTimer(MovePhase phase)
{
    g_.moves_->startMoveTimer(phase);
}

void GameRig::stopMoveTimer()
{
    g_.moves_->stopMoveTimer();
}

void GameRig::markFound(int cell)
{
    g_.walk_->markFound(cell);
}

void GameRig::startWalk(int interval)
{
    g_.startWalk(interval);
}

void GameRig::newword(int column, int row, const QString& text)
{
    g_.walk_->newword(column, row, text);
}

void GameRig::kirjain3(const QString& text)
{
    // The walk's kirjain3 reads the board cells in s.Memo1, and its result is added to s.shown
    // here, so the caller does not keep that tally itself.
    g_.s.shown += g_.walk_->kirjain3(g_.s.Memo1, text);
}

void GameRig::openTimedSolve()
{
    g_.solving_->openTimedSolve();
}

int GameRig::bonusPlayer() const
{
    return g_.results_->bonusPlayer();
}

// From here on each call goes straight to the game or one of its parts, meeting whatever state the
// rig set up before.
void GameRig::next()
{
    g_.next();
}

bool GameRig::newr()
{
    return g_.newr();
}

void GameRig::naytakaikki()
{
    g_.naytakaikki();
}

void GameRig::paivital()
{
    g_.paivital();
}

void GameRig::paivital2()
{
    g_.paivital2();
}

void GameRig::kirjain(const QString& consonant)
{
    g_.moves_->kirjain(consonant);
}

void GameRig::kirjain2(const QString& vowel)
{
    g_.moves_->kirjain2(vowel);
}

void GameRig::normalgameover()
{
    g_.results_->normalgameover();
}

void GameRig::newb()
{
    g_.results_->newb();
}

void GameRig::playCue(Cue cue)
{
    g_.playCue(cue);
}

void GameRig::stopall()
{
    g_.stopall();
}

} // namespace kp

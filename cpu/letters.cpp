#include "game/Game.h"

namespace kp {

namespace {
constexpr int WalkInterval = 70;
constexpr int FastWalkInterval = 1;
} // namespace

// The computer's calls are the human's with these differences: no move timer to stop, the tile
// hidden through `pickedtext`, and with fast computers the short applause and a 1 ms walk.

void Game::comkirjain(const QString& consonant)
{
    s.pickedtext = consonant;
    paivital();
    const int count = strikeAndScan(consonant);
    panels_.setConsonantsActive(false);
    settleConsonant(consonant, count, fastCpu() ? Cue::sndtaputus2 : Cue::sndTaputus,
                    fastCpu() ? FastWalkInterval : WalkInterval);
}

// The vowel panel was never open to the computer: it only gets the window's colour.
void Game::comkirjain2(const QString& vowel)
{
    s.pickedtext = vowel;
    paivital2();
    const int count = strikeAndScan(vowel);
    settleVowel(vowel, count, fastCpu() ? Cue::sndtaputus2 : Cue::sndTaputus,
                fastCpu() ? FastWalkInterval : WalkInterval);
    panels_.dimVowels();
    showRoundScores();
}

} // namespace kp

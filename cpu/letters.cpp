#include "game/Game.h"

namespace kp {

// The computer's calls are the human's with these differences: no move timer to stop, the tile
// hidden through `pickedtext`, and with fast computers the short applause and a 1 ms walk.

void Game::comkirjain(const QString& consonant)
{
    const Entry entry(depth_);
    s.pickedtext = consonant;
    paivital();
    const int count = moves_.strikeAndScan(consonant);
    panels_.setConsonantsActive(false);
    moves_.settleConsonant(consonant, count, fastCpu() ? Cue::sndtaputus2 : Cue::sndTaputus,
                    fastCpu() ? RevealWalk::FastInterval : RevealWalk::Interval);
}

// The vowel panel was never open to the computer: it only gets the window's colour.
void Game::comkirjain2(const QString& vowel)
{
    const Entry entry(depth_);
    s.pickedtext = vowel;
    paivital2();
    const int count = moves_.strikeAndScan(vowel);
    panels_.dimVowels();
    moves_.settleVowel(vowel, count, fastCpu() ? Cue::sndtaputus2 : Cue::sndTaputus,
                fastCpu() ? RevealWalk::FastInterval : RevealWalk::Interval);
}

} // namespace kp

#pragma once
#include "game/Controls.h"
#include "stage/LetterTiles.h"
#include <algorithm>
#include <array>

namespace kp {

// The consonant panel `Panel3` and the vowel panel `Panel2`: which tiles are still there and
// whether a human is being asked for a letter of that kind.
class LetterPanels {
public:
    LetterPanels() { showAll(); }

    const PanelModel& Panel3() const { return Panel3_; }
    const PanelModel& Panel2() const { return Panel2_; }
    bool consonantVisible(int k) const { return consonants_[std::size_t(k)]; }
    bool vowelVisible(int k) const { return vowels_[std::size_t(k)]; }
    bool tileVisible(bool vowel, int k) const { return vowel ? vowelVisible(k) : consonantVisible(k); }
    // True while the panel still holds a tile to pick.
    bool anyLeft(bool vowel) const
    {
        return vowel ? std::find(vowels_.begin(), vowels_.end(), true) != vowels_.end()
                     : std::find(consonants_.begin(), consonants_.end(), true) != consonants_.end();
    }

    void setConsonantsActive(bool on) { Panel3_.setActive(on); }
    void setVowelsActive(bool on) { Panel2_.setActive(on); }
    // The vowel panel in the window's colour, its state untouched (the computer's purchase).
    void dimVowels() { Panel2_.colour = colour::Green; }
    // Hides the tile whose letter is `text`; any other text hides nothing.
    void paivital(const QString& text);
    void paivital2(const QString& text);
    void showAll();
    // A click on tile k: only a visible tile of an active panel reacts, and it hides itself.
    // Returns its letter, or a null text when nothing happened.
    QString take(bool vowel, int k);
    // The tile of a typed letter, or -1 when the letter has no tile in that panel.
    static int tileOf(bool vowel, const QString& letter);

private:
    friend class GameRig;
    PanelModel Panel3_; // consonants
    PanelModel Panel2_; // vowels
    std::array<bool, ConsonantTiles.size()> consonants_{};
    std::array<bool, VowelTiles.size()> vowels_{};
};

} // namespace kp

#pragma once

namespace kp {

// The class of one character as last judged, kept in `charclass`: `mikalaji` tells a letter of
// the game from any other character, and `konvok` tells an entry of the letter order a vowel,
// a consonant or the "-" of a used letter.
enum class LetterClass {
    None,      // not a letter of the game; nothing judged yet
    Letter,    // one of the 29 letters of the game
    Vowel,     // A E I O U Y Ä Ö
    Consonant, // every other entry, the empty one and "Å" included
    Used,      // "-": the letter has been called
};

} // namespace kp

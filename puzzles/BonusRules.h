#pragma once
#include <QString>
#include <QStringList>

namespace kp::check {

// What a writer sees in a bonus puzzle besides its layout: whether the board after the three
// given letters leaves the player something to think about, and whether the topic tells the
// answer. The puzzle checker warns of these and the puzzle editor refuses them, by the same rules.

// The three given letters turn between 15 % and 45 % of the answer's letter positions: the board
// helps, but never gives the answer away (TEEKANNU with K, T and E shows TEEK____).
constexpr int BonusShareMinPercent = 15;
constexpr int BonusShareMaxPercent = 45;

// A bonus answer is solved in 30 seconds: one to three words of 7 to 14 letters in all.
constexpr int BonusLettersMin = 7;
constexpr int BonusLettersMax = 14;
constexpr int BonusWordsMax = 3;

struct BonusGiven {
    QString answer; // with spaces (or "_") between words
    QString topic;
    QChar consonant1, consonant2, vowel;
};

// The letter positions of the answer, and those that the given letters turn.
struct TurnedShare {
    int letters = 0;
    int turned = 0;
};
TurnedShare turnedShare(const QString& answer, const QString& given);
// The answer as the board shows it once the given letters are turned: other letters as "_",
// words apart by a space (TEEK____).
QString boardAfterGiven(const QString& answer, const QString& given);

// Why the answer is too short or too long for the bonus round; empty when it fits.
QString sizeProblem(const BonusGiven& puzzle);
// Why the given letters turn too few or too many positions; empty when the share is right.
QString shareProblem(const BonusGiven& puzzle);
// Why the topic tells the answer: it is one of the answer's words, or a word of the answer ends
// in it (KALA for MIEKKAKALA, MARJA for PIHLAJANMARJA); empty when it does not.
QString topicProblem(const BonusGiven& puzzle);
// Everything a writer should mend in a bonus puzzle, the letters left to find first.
QStringList bonusWarnings(const BonusGiven& puzzle);

} // namespace kp::check

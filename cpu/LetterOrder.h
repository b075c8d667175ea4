#pragma once
#include "game/LetterClass.h"
#include <QString>
#include <QStringList>

namespace kp {

// What the computer player reads from the puzzle's letter order `Memo5` and its level: pure
// functions, so the rules of its choice can be checked one by one.

// The class of one entry: a vowel, a consonant or the "-" of a used letter.
// Every other text, the empty one included, counts as a consonant; "Å" is a consonant.
LetterClass letterClass(const QString& text);

// Marks `letter` used: its entry in the order becomes "-" (nothing when it has none).
void markUsed(QStringList& order, const QString& letter);

// The index of the first entry that is not "-", or -1 when every letter is used.
int firstOpenLetter(const QStringList& order);

// The index of the first consonant that is not used, or -1 when none is left.
int firstOpenConsonant(const QStringList& order);

// How many letters must be shown before a computer of this solve ratio solves: lettercount
// times the stored double, rounded to the nearest integer and an exact half to the even one.
int solveThreshold(int lettercount, double solveratio);

} // namespace kp

#pragma once
#include <QList>
#include <QString>

namespace kp::check {

class Morphology;

// Near-twins: two answers that an editor reads as one puzzle told twice, though their words
// differ. They share their head word, the last part of a noun compound (MIEKKAKALA, HAUKIKALA:
// KALA; PIHLAJANMARJA, PIHLAJAN MARJAT: MARJA), where each is a noun phrase of at most three
// words; or most of their content words in dictionary form (PÄÄSIÄISEN MÄMMI JA KERMA, MÄMMIÄ JA
// KERMAA): at least two, and more than half of the content words of each.
constexpr int TwinPhraseWordsMax = 3;

struct TwinPair {
    qsizetype later = 0;
    qsizetype earlier = 0;
    QString why;  // what they share, in Finnish: sama pääsana "KALA"
    QString head; // the head word they share; empty when they share content words
};

// Every pair of near-twins among `answers` (spaces or "_" between words), in the order of the
// later one. Exact repeats are left out. Without a morphology the words are taken as they stand
// and no head word is known.
QList<TwinPair> nearTwins(const QList<QString>& answers, Morphology* morphology);

} // namespace kp::check

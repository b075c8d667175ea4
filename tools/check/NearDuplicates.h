#pragma once
#include <QList>
#include <QString>

namespace kp::check {

// Whether a word in capitals is one of the words that carry no content (JA, ON, KUIN, OLLA ...).
bool isFunctionWord(const QString& word);

// Whether two different answers (with spaces or "_" between words) say nearly the same thing.
bool nearlySame(const QString& a, const QString& b);

struct NearPair {
    qsizetype later = 0;
    qsizetype earlier = 0;
};

// Every pair of answers that are nearly the same, by their indexes, in the order of the later
// one. Answers that are exactly the same are left out: they are a problem of their own.
QList<NearPair> nearDuplicates(const QList<QString>& answers);

} // namespace kp::check

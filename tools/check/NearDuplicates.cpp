#include "NearDuplicates.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

// Two answers are near-duplicates when the one with fewer content words is covered by the other:
// each of its content words stands in the other answer, in the same or another form. Content
// words are the words of letters left after dropping a short list of function words (JA, ON,
// KUIN, OLLA ...). Two words are forms of one word when they are equal, or when they share a
// start of at least 6 letters past which the shorter word goes on for at most 2 letters (for
// consonant gradation: HELSINKI, HELSINGIN) and the longer for at most 3 (an ending:
// VAPPUPALLO, VAPPUPALLOT; KANTELE, KANTELEEN). So one answer's head word inside another
// answer is caught (KANTELE, VIISIKIELINEN KANTELE), while compounds that only begin alike
// (JOULUKUUSI, JOULUPUKKI; METSÄ, METSÄPALO), short stems with a derivation (LAULAJA, LAULAA)
// and answers that share one ordinary word among others are not. Words of 5 letters or fewer
// match only when equal (KOIVU, KOIVUN slip through).
namespace kp::check {

namespace {

const QSet<QString>& functionWords()
{
    static const QSet<QString> words{
        u"JA"_s,   u"SEKÄ"_s, u"TAI"_s,  u"VAI"_s,   u"MUTTA"_s, u"VAAN"_s, u"JOS"_s,   u"KUN"_s,
        u"KUIN"_s, u"ETTÄ"_s, u"JOTTA"_s, u"KOSKA"_s, u"EI"_s,   u"EIKÄ"_s, u"ON"_s,    u"OLI"_s,
        u"OLE"_s,  u"OLLA"_s, u"OVAT"_s, u"SE"_s,    u"SEN"_s,   u"SITÄ"_s, u"NE"_s,    u"NIIN"_s,
        u"MYÖS"_s, u"VAIN"_s, u"JO"_s,   u"VIELÄ"_s, u"KAIKKI"_s, u"HÄN"_s, u"ME"_s,    u"TE"_s,
        u"HE"_s,   u"MINÄ"_s, u"SINÄ"_s, u"JOKA"_s,  u"JOTA"_s,  u"MIKÄ"_s, u"MITÄ"_s,  u"MINKÄ"_s,
        u"TÄMÄ"_s, u"TUO"_s,  u"OMA"_s,  u"SAMA"_s,  u"YLI"_s,   u"KANSSA"_s, u"ILMAN"_s};
    return words;
}

QStringList contentWords(const QString& answer)
{
    QStringList words;
    for (const QString& word : answer.toUpper().replace(u'_', u' ').split(u' ', Qt::SkipEmptyParts)) {
        QString letters = word;
        letters.removeIf([](QChar c) { return !c.isLetter() && c != u'-'; });
        if (std::ranges::any_of(letters, [](QChar c) { return c.isLetter(); }) && !functionWords().contains(letters))
            words.append(letters);
    }
    return words;
}

bool formsOfOneWord(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    const QString& shorter = a.size() <= b.size() ? a : b;
    const QString& longer = a.size() <= b.size() ? b : a;
    const auto shared = std::ranges::mismatch(shorter, longer).in1 - shorter.cbegin();
    return shared >= 6 && shorter.size() - shared <= 2 && longer.size() - shared <= 3;
}

// Every word of `inner` has a form among the words of `outer`.
bool covers(const QStringList& outer, const QStringList& inner)
{
    return std::ranges::all_of(inner, [&outer](const QString& word) {
        return std::ranges::any_of(outer, [&word](const QString& other) { return formsOfOneWord(word, other); });
    });
}

bool nearlySameWords(const QStringList& a, const QStringList& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    return a.size() <= b.size() ? covers(b, a) : covers(a, b);
}

} // namespace

bool isFunctionWord(const QString& word)
{
    return functionWords().contains(word);
}

bool nearlySame(const QString& a, const QString& b)
{
    return nearlySameWords(contentWords(a), contentWords(b));
}

// Two words that are forms of one word begin with the same 6 letters, and a word of 5 letters or
// fewer matches only itself: that beginning (or the short word) is the word's key. The answer
// that is covered has every key among the keys of the other, so each answer is filed under its
// rarest key (its anchor), and an answer is compared only with those filed under one of its own
// keys: a collection of 100,000 answers is checked in about a second instead of minutes.
QList<NearPair> nearDuplicates(const QList<QString>& answers)
{
    const auto keyOf = [](const QString& word) { return word.size() <= 5 ? word : word.first(6); };
    QList<QStringList> words, keys;
    QHash<QString, int> frequency;
    for (const QString& answer : answers) {
        words.append(contentWords(answer));
        QStringList own;
        for (const QString& word : words.back())
            own.append(keyOf(word));
        own.removeDuplicates();
        for (const QString& key : own)
            ++frequency[key];
        keys.append(own);
    }
    QHash<QString, QList<qsizetype>> anchored;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        if (keys[i].isEmpty())
            continue;
        const auto rarer = [&frequency](const QString& a, const QString& b) {
            return std::pair(frequency.value(a), a) < std::pair(frequency.value(b), b);
        };
        anchored[*std::ranges::min_element(keys[i], rarer)].append(i);
    }
    QList<NearPair> pairs;
    for (qsizetype outer = 0; outer < answers.size(); ++outer) {
        for (const QString& key : keys[outer]) {
            for (const qsizetype inner : anchored.value(key)) {
                const qsizetype later = std::max(inner, outer), earlier = std::min(inner, outer);
                if (inner != outer && answers[later] != answers[earlier] && nearlySameWords(words[later], words[earlier]))
                    pairs.append({later, earlier});
            }
        }
    }
    const auto order = [](const NearPair& a, const NearPair& b) {
        return std::pair(a.later, a.earlier) < std::pair(b.later, b.earlier);
    };
    std::ranges::sort(pairs, order);
    const auto same = [](const NearPair& a, const NearPair& b) { return a.later == b.later && a.earlier == b.earlier; };
    pairs.erase(std::unique(pairs.begin(), pairs.end(), same), pairs.end());
    return pairs;
}

} // namespace kp::check

#include "Twins.h"

#include "Morphology.h"
#include "NearDuplicates.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kp::check {

namespace {

struct Analysed {
    QString head;       // empty when the answer is no noun phrase
    QStringList lemmas; // content words in dictionary form, each once
};

QStringList wordsOf(const QString& answer)
{
    QStringList words;
    for (QString word : answer.toUpper().replace(u'_', u' ').split(u' ', Qt::SkipEmptyParts)) {
        word.removeIf([](QChar c) { return !c.isLetter() && c != u'-'; });
        if (std::ranges::any_of(word, [](QChar c) { return c.isLetter(); }))
            words.append(word);
    }
    return words;
}

class Analyser {
public:
    explicit Analyser(Morphology* morphology) : morphology_(morphology) {}

    Analysed analyse(const QString& answer)
    {
        const QStringList words = wordsOf(answer);
        Analysed a;
        bool verb = false;
        for (const QString& word : words) {
            const WordForm& form = formOf(word);
            verb = verb || form.verb;
            if (!form.function && !isFunctionWord(form.base) && !isFunctionWord(word) && !a.lemmas.contains(form.base))
                a.lemmas.append(form.base);
        }
        if (!words.isEmpty() && words.size() <= TwinPhraseWordsMax && !verb && headed(words))
            a.head = formOf(words.back()).head;
        return a;
    }

private:
    // A phrase is headed by its last word when that is a noun in the nominative or partitive and
    // no name in the nominative stands before it (FRANS EEMIL SILLANPÄÄ is a person, not a PÄÄ).
    bool headed(const QStringList& words)
    {
        const WordForm last = formOf(words.back());
        if (!last.noun || !last.basicCase)
            return false;
        if (words.size() < 2)
            return true;
        const WordForm before = formOf(words[words.size() - 2]);
        return !(before.name && before.basicCase);
    }

    const WordForm& formOf(const QString& word)
    {
        auto known = forms_.find(word);
        if (known == forms_.end())
            known = forms_.insert(word, morphology_ ? morphology_->analyse(word) : WordForm{word, word, false, false, false, false, false});
        return *known;
    }

    Morphology* morphology_;
    QHash<QString, WordForm> forms_;
};

QStringList shared(const QStringList& a, const QStringList& b)
{
    QStringList both;
    for (const QString& lemma : a) {
        if (b.contains(lemma))
            both.append(lemma);
    }
    return both;
}

// Most of the content words of each answer, and at least two.
bool mostShared(qsizetype both, qsizetype a, qsizetype b)
{
    return both >= 2 && both * 2 > std::max(a, b);
}

QString why(const Analysed& a, const Analysed& b)
{
    if (!a.head.isEmpty() && a.head == b.head)
        return u"sama pääsana \"%1\""_s.arg(a.head);
    const QStringList both = shared(a.lemmas, b.lemmas);
    if (mostShared(both.size(), a.lemmas.size(), b.lemmas.size()))
        return u"samat sanat \"%1\""_s.arg(both.join(u", "_s));
    return {};
}

} // namespace

// Pairs sharing a head word are found through the head; pairs sharing most content words through
// their rarer words: an answer of k content words is filed under its (k + 1) / 2 rarest ones, and
// a pair sharing more than half of each answer's words shares at least one of those.
QList<TwinPair> nearTwins(const QList<QString>& answers, Morphology* morphology)
{
    Analyser analyser(morphology);
    QList<Analysed> analysed;
    QHash<QString, int> frequency;
    for (const QString& answer : answers) {
        analysed.append(analyser.analyse(answer));
        for (const QString& lemma : analysed.back().lemmas)
            ++frequency[lemma];
    }
    QHash<QString, QList<qsizetype>> filed;
    for (qsizetype i = 0; i < analysed.size(); ++i) {
        if (!analysed[i].head.isEmpty())
            filed[u"#"_s + analysed[i].head].append(i);
        QStringList rarest = analysed[i].lemmas;
        std::ranges::sort(rarest, [&frequency](const QString& a, const QString& b) {
            return std::pair(frequency.value(a), a) < std::pair(frequency.value(b), b);
        });
        for (const QString& lemma : rarest.first((rarest.size() + 1) / 2))
            filed[lemma].append(i);
    }
    QSet<std::pair<qsizetype, qsizetype>> seen;
    QList<TwinPair> pairs;
    for (qsizetype i = 0; i < analysed.size(); ++i) {
        QStringList keys = analysed[i].lemmas;
        if (!analysed[i].head.isEmpty())
            keys.append(u"#"_s + analysed[i].head);
        for (const QString& key : keys) {
            for (const qsizetype j : filed.value(key)) {
                const auto pair = std::pair(std::max(i, j), std::min(i, j));
                if (i == j || answers[i] == answers[j] || seen.contains(pair))
                    continue;
                seen.insert(pair);
                const Analysed& later = analysed[pair.first];
                const QString reason = why(later, analysed[pair.second]);
                if (!reason.isEmpty())
                    pairs.append({pair.first, pair.second, reason,
                                  later.head == analysed[pair.second].head ? later.head : QString()});
            }
        }
    }
    std::ranges::sort(pairs, [](const TwinPair& a, const TwinPair& b) {
        return std::pair(a.later, a.earlier) < std::pair(b.later, b.earlier);
    });
    return pairs;
}

} // namespace kp::check

/*
 * Checks a bonus puzzle beyond its layout. The helpers split the answer into words ("_" counting
 * as a space) and into game letters. turnedShare counts letter positions and those the given
 * letters turn, and boardAfterGiven draws that board. sizeProblem, shareProblem and topicProblem
 * each return one Finnish warning or an empty string. bonusWarnings runs all four checks in a
 * fixed order and keeps the non-empty results.
 */
#include "puzzles/BonusRules.h"

#include "puzzles/RecordRules.h"
#include "puzzles/Records.h"

using namespace Qt::StringLiterals;

namespace kp::check {

namespace {

QString givenOf(const BonusGiven& p)
{
    // The three given letters joined into one string, which is then searched with contains.
    return QString(p.consonant1) + p.consonant2 + p.vowel;
}

QStringList wordsOf(const QString& text)
{
    // "RUOKA_JA  JUOMA" gives RUOKA, JA, JUOMA: runs of separators produce no empty words.
    return QString(text).replace(u'_', u' ').split(u' ', Qt::SkipEmptyParts);
}

QString lettersOf(const QString& word)
{
    QString letters;
    for (const QChar c : word) {
        if (isGameLetter(c))
            letters += c;
    }
    return letters;
}

// Topic words of one or two letters ("JA" in RUOKA JA JUOMA) tell nothing.
constexpr qsizetype TopicWordMin = 3;

} // namespace

TurnedShare turnedShare(const QString& answer, const QString& given)
{
    TurnedShare share;
    // Every position counts, including repeats: TEEKANNU with K, T and E has 8 letters and 4
    // turned (T, E, E, K).
    for (const QChar c : answer) {
        if (!isGameLetter(c))
            continue;
        ++share.letters;
        if (given.contains(c))
            ++share.turned;
    }
    return share;
}

QString boardAfterGiven(const QString& answer, const QString& given)
{
    QString shown;
    // Spaces and other non-letters stay as they are, so TEEKANNU with K, T and E gives TEEK____.
    for (const QChar c : answer)
        shown += c == u'_' ? u' ' : isGameLetter(c) && !given.contains(c) ? u'_' : c;
    return shown;
}

QString sizeProblem(const BonusGiven& p)
{
    // An empty given string is passed because only the letter count is needed here.
    const int letters = turnedShare(p.answer, {}).letters;
    const qsizetype words = wordsOf(p.answer).size();
    if (letters < BonusLettersMin || letters > BonusLettersMax)
        return u"bonustehtävän vastauksessa on %1 kirjainta, pitää olla %2–%3"_s.arg(letters)
            .arg(BonusLettersMin)
            .arg(BonusLettersMax);
    if (words > BonusWordsMax)
        return u"bonustehtävän vastauksessa on %1 sanaa, enintään %2"_s.arg(words).arg(BonusWordsMax);
    return {};
}

QString shareProblem(const BonusGiven& p)
{
    const QString given = givenOf(p);
    const TurnedShare share = turnedShare(p.answer, given);
    // With no letters there is no share to judge; sizeProblem reports such an answer instead.
    if (share.letters == 0)
        return {};
    // Whole numbers only: the bounds hold exactly, 15 % of 20 letters is 3 and not 2.99.
    const bool tooFew = share.turned * 100 < BonusShareMinPercent * share.letters;
    // With 20 letters, 9 turned gives 900 > 900, which is still allowed; 10 turned gives 1000 and
    // is too many.
    const bool tooMany = share.turned * 100 > BonusShareMaxPercent * share.letters;
    if (!tooFew && !tooMany)
        return {};
    // A rounded percentage in whole numbers: 7 letters with 1 turned gives (200 + 7) / 14 = 14,
    // where the exact value is 14.29.
    const int percent = (share.turned * 200 + share.letters) / (share.letters * 2);
    return u"bonustehtävän annetut kirjaimet %1, %2 ja %3 kääntävät %4/%5 kirjainta (%6 %), laudalla \"%7\"; "
           u"niiden pitää kääntää %8–%9 % kirjaimista, %10"_s.arg(p.consonant1, p.consonant2, p.vowel)
        .arg(share.turned)
        .arg(share.letters)
        .arg(percent)
        .arg(excerpt(boardAfterGiven(p.answer, given)))
        .arg(BonusShareMinPercent)
        .arg(BonusShareMaxPercent)
        .arg(tooMany ? u"ettei vastaus näy heti"_s : u"jotta lauta auttaa"_s);
}

QString topicProblem(const BonusGiven& p)
{
    const QStringList answerWords = wordsOf(p.answer);
    // The topic is uppercased before comparing; the answer's words are compared as they stand.
    for (const QString& topicWord : wordsOf(p.topic.toUpper())) {
        const QString topic = lettersOf(topicWord);
        if (topic.size() < TopicWordMin)
            continue;
        for (const QString& word : answerWords) {
            const QString letters = lettersOf(word);
            // Equality is tested before endsWith, which would also match it, so an exact match
            // gets its own message. The first hit returns, so at most one topic warning is given.
            if (letters == topic)
                return u"bonustehtävän aihe \"%1\" on vastauksen sana \"%2\""_s.arg(excerpt(p.topic), excerpt(word));
            // MIEKKAKALA ends in KALA, so the topic KALA is reported.
            if (letters.endsWith(topic))
                return u"bonustehtävän aihe \"%1\" on vastauksen sanan \"%2\" loppuosa"_s.arg(excerpt(p.topic),
                                                                                         excerpt(word));
        }
    }
    return {};
}

QStringList bonusWarnings(const BonusGiven& p)
{
    QStringList warnings;
    // The order is fixed, with the give-away check first, and empty results are dropped.
    for (const QString& warning : {giveAwayProblem(p.answer, p.consonant1, p.consonant2, p.vowel), shareProblem(p),
                                   topicProblem(p), sizeProblem(p)}) {
        if (!warning.isEmpty())
            warnings.append(warning);
    }
    return warnings;
}

} // namespace kp::check

/*
 * Finds answers in a topic that repeat one sentence template. framesOf names the frames one answer
 * fits: a copula between two words, "JA" between two words when no verb is found, "VUONNA"
 * followed by a number and, with a morphology, each verb other than OLLA by its base form and
 * position. frameRuns returns each frame that more than FrameAnswersMax answers share, with all
 * their indexes. oneWordRuns returns stretches of consecutive one-word answers longer than
 * OneWordRunMax.
 */
#include "Frames.h"

#include "Morphology.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kp::check {

namespace {

const QString Statement = u"X ON Y"_s;
const QString Pair = u"X JA Y"_s;
const QString Dated = u"… VUONNA NNNN"_s;

QStringList wordsOf(const QString& answer)
{
    QStringList words;
    for (QString word : answer.toUpper().replace(u'_', u' ').split(u' ', Qt::SkipEmptyParts)) {
        // Underscores already became spaces, so "A_B" gives two words; within a word only letters,
        // digits and hyphens are kept.
        word.removeIf([](QChar c) { return !c.isLetterOrNumber() && c != u'-'; });
        if (!word.isEmpty())
            words.append(word);
    }
    return words;
}

bool isNumber(const QString& word)
{
    return std::ranges::all_of(word, [](QChar c) { return c.isDigit(); });
}

// A word between two others: the frame needs something on both sides.
bool between(qsizetype i, qsizetype n)
{
    return i > 0 && i + 1 < n;
}

} // namespace

QStringList framesOf(const QString& answer, Morphology* morphology)
{
    static const QStringList copulas{u"ON"_s, u"OVAT"_s, u"OLI"_s, u"OLIVAT"_s};
    const QStringList words = wordsOf(answer);
    QStringList frames;
    const auto add = [&frames](const QString& frame) {
        if (!frames.contains(frame))
            frames.append(frame);
    };
    bool verb = false, paired = false;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        if (copulas.contains(word) && between(i, words.size()))
            add(Statement);
        if (word == u"VUONNA"_s && i + 1 < words.size() && isNumber(words[i + 1]))
            add(Dated);
        paired = paired || (word == u"JA"_s && between(i, words.size()));
        // Numbers are not analysed, and without a morphology no verb frames are made.
        if (!morphology || isNumber(word))
            continue;
        const WordForm form = morphology->analyse(word);
        verb = verb || form.verb;
        // The frame keys on both base form and position, so the same verb at another position is a
        // different frame.
        if (form.verb && form.base != u"OLLA"_s)
            add(u"\"%1\" %2. sanana"_s.arg(form.base.toLower()).arg(i + 1));
    }
    // Without a morphology verb stays false, so every answer with a "JA" between two words fits
    // the pair frame.
    if (paired && !verb)
        add(Pair);
    return frames;
}

QList<FrameRun> frameRuns(const QList<QString>& answers, Morphology* morphology)
{
    QHash<QString, QList<qsizetype>> members;
    QList<FrameRun> runs;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        for (const QString& frame : framesOf(answers[i], morphology)) {
            QList<qsizetype>& sharing = members[frame];
            sharing.append(i);
            // A run is added once, when its frame reaches one over the limit; its full member list
            // is filled in after every answer is seen.
            if (sharing.size() == FrameAnswersMax + 1)
                runs.append({frame, {}});
        }
    }
    for (FrameRun& run : runs)
        run.answers = members.value(run.frame);
    return runs;
}

QList<QList<qsizetype>> oneWordRuns(const QList<QString>& answers)
{
    QList<QList<qsizetype>> runs;
    QList<qsizetype> run;
    const auto close = [&runs, &run] {
        if (run.size() > OneWordRunMax)
            runs.append(run);
        run.clear();
    };
    for (qsizetype i = 0; i < answers.size(); ++i) {
        if (wordsOf(answers[i]).size() == 1)
            run.append(i);
        else
            close();
    }
    // Closing after the loop keeps a run that reaches the last answer.
    close();
    return runs;
}

} // namespace kp::check

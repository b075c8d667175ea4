/*
 * Maps a topic name to its file in PuzzleFolder and decides whether the name may be used.
 * topicIsSafe refuses an empty name, a name whose file name holds a slash or backslash, "..", a
 * colon or a control character, and "bonus" in any letter case. The Finnish reason goes out
 * through `why`. In the quoted name and path, control characters are shown as codes and the text
 * is shortened by check::excerpt.
 */
#include "puzzles/TopicPath.h"
#include "puzzles/DataFiles.h"
#include "puzzles/RecordRules.h"

using namespace Qt::StringLiterals;

namespace kp {

namespace {

// What makes the file name unsafe, as the end of "tiedostonimessä ... on ...", or empty.
QString unsafePart(const QString& topic)
{
    // The first check that matches decides the reason given: a name with both "/" and ":" is
    // reported for the slash.
    if (topic.contains(u'/') || topic.contains(u'\\'))
        return u"kauttaviiva"_s;
    if (topic.contains(u".."_s))
        return u"kaksi peräkkäistä pistettä \"..\""_s;
    if (topic.contains(u':'))
        return u"kaksoispiste, joka voisi viitata levyasemaan"_s;
    for (const QChar c : topic) {
        if (c.category() == QChar::Other_Control)
            return u"ohjausmerkki"_s;
    }
    return {};
}

// A control character would break the message itself, so it is shown as its code, e.g. <U+0009>.
QString printable(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            out += u"<U+%1>"_s.arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0'));
        else
            out += c;
    }
    return out;
}

} // namespace

QString topicFilePath(const QString& topic)
{
    return PuzzleFolder + u'/' + topic + u".txt"_s;
}

bool isReservedTopic(const QString& topic)
{
    // Case-insensitive, so "Bonus" and "BONUS" are refused as well.
    return topic.compare(u"bonus"_s, Qt::CaseInsensitive) == 0;
}

bool topicIsSafe(const QString& topic, QString* why)
{
    QString reason;
    // Checked in this order: empty, then unsafe characters, then the reserved name.
    if (topic.isEmpty()) {
        reason = u"Tyhjää aihetta ei voi avata: tiedostonimestä \"%1\" puuttuu aiheen nimi."_s.arg(topicFilePath(topic));
    } else if (const QString part = unsafePart(topic); !part.isEmpty()) {
        reason = u"Aihetta \"%1\" ei voi avata: tiedostonimessä \"%2\" on %3."_s.arg(
            check::excerpt(printable(topic)), check::excerpt(printable(topicFilePath(topic))), part);
    } else if (isReservedTopic(topic)) {
        reason = u"Aihetta \"%1\" ei voi käyttää: tiedosto \"%2\" on varattu bonustehtäville."_s.arg(topic, topicFilePath(topic));
    }
    // `why` is written even when the topic passes, and is then left empty.
    if (why)
        *why = reason;
    return reason.isEmpty();
}

} // namespace kp

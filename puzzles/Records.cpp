/*
 * Converts between a record line and its parts. Splitting cuts a line at fixed positions into
 * board, topic, given letters and answer, and turns each "_" of the answer into a space. Building
 * goes the other way: each of the four rows is centred to 13 cells, spaces become "_" again, and a
 * bonus record is refused when a row, its topic or a given letter would not read back at the same
 * positions. The letter tests decide which characters count as game letters, vowels and
 * consonants, both for that check and for the answer's edit template.
 */
#include "puzzles/Records.h"

using namespace Qt::StringLiterals;

namespace kp {

namespace {

QString spacesFromUnderscores(QString text)
{
    return text.replace(u'_', u' ');
}

QString underscoresFromSpaces(QString text)
{
    return text.replace(u' ', u'_');
}

QChar charAt(const QString& line, qsizetype i)
{
    // A position past the end gives a null QChar, so a short bonus line yields null letters
    // instead of reading out of range.
    return i < line.size() ? line[i] : QChar();
}

bool rowsFit(const std::array<QString, 4>& rows)
{
    for (const QString& row : rows) {
        // A row over 13 characters is not padded by centreRow and would push every later cell of
        // the record out of place.
        if (row.size() > BoardColumns)
            return false;
    }
    return true;
}

QString board(const std::array<QString, 4>& rows)
{
    QString text;
    for (const QString& row : rows)
        text += centreRow(row);
    return text;
}

} // namespace

bool isGameLetter(QChar c)
{
    // Upper case only; Å, Ä and Ö lie outside the A..Z range and so are listed one by one.
    return (c >= u'A' && c <= u'Z') || c == u'Å' || c == u'Ä' || c == u'Ö';
}

bool isVowel(QChar c)
{
    return QStringView(u"AEIOUYÄÖ").contains(c);
}

bool isConsonant(QChar c)
{
    return isGameLetter(c) && !isVowel(c);
}

RegularRecord takeRegular(const QString& line)
{
    // left() and mid() stop at the end of the line, so a line shorter than 52 gives a short board
    // and an empty answer.
    return {line.left(BoardCells), spacesFromUnderscores(line.mid(BoardCells))};
}

BonusRecord takeBonus(const QString& line)
{
    BonusRecord record;
    record.board = line.left(BoardCells);
    // The topic always takes position 53 and runs to the first later "_".
    if (line.size() > BonusTopicStart) {
        // For example, a topic "ELÄIMET" at 53..59 followed by "_" at 60 gives end 60 and a length
        // of 7; with no later "_" the topic runs to the end of the line.
        const qsizetype end = line.indexOf(u'_', BonusTopicStart + 1);
        record.topic = line.mid(BonusTopicStart, end < 0 ? -1 : end - BonusTopicStart);
    }
    record.consonant1 = charAt(line, BonusLettersStart);
    record.consonant2 = charAt(line, BonusLettersStart + 1);
    record.vowel = charAt(line, BonusLettersStart + 2);
    record.answer = spacesFromUnderscores(line.mid(BonusAnswerStart));
    return record;
}

QString answerEditMask(const QString& answer)
{
    QString mask;
    for (const QChar c : answer) {
        // A game letter becomes the template symbol "a"; anything else but a space is escaped so
        // the template shows it as a fixed character.
        if (isGameLetter(c))
            mask += u'a';
        else if (c == u' ')
            mask += u' ';
        else
            mask += u'\\' + QString(c);
    }
    return mask;
}

QStringList cellsOf(const QString& record)
{
    QStringList cells;
    cells.reserve(record.size());
    for (QChar c : record)
        cells.append(QString(c));
    return cells;
}

bool isRecordLine(const QString& line)
{
    return line.size() > BoardCells;
}

QString centreRow(const QString& row)
{
    const QString text = underscoresFromSpaces(row);
    const qsizetype pad = BoardColumns - text.size();
    if (pad <= 0)
        return text;
    // The odd cell goes in front: a 6-character row gives pad 7, so 4 "_" before it and 3 after.
    const qsizetype before = (pad + 1) / 2;
    return QString(before, u'_') + text + QString(pad - before, u'_');
}

bool bonusTopicFits(const QString& topic)
{
    return !topic.isEmpty() && topic.size() <= BonusTopicMax && !topic.contains(u'_');
}

QString assembleRegular(const std::array<QString, 4>& rows, const QString& answer)
{
    return board(rows) + underscoresFromSpaces(answer);
}

std::optional<QString> assembleBonus(const std::array<QString, 4>& rows, const QString& topic, QChar c1,
                                     QChar c2, QChar v, const QString& answer)
{
    // Checked before anything is built, so a caller gets either a record that reads back or
    // nothing.
    if (!rowsFit(rows) || !bonusTopicFits(topic) || !isConsonant(c1) || !isConsonant(c2) || !isVowel(v))
        return std::nullopt;
    // A topic of at most 16 characters ends by position 68, so the padding up to 70 always leaves
    // at least one "_" to end it. "ELÄIMET" gives 60 characters and 10 "_" of padding.
    QString record = board(rows) + u'_' + topic;
    record += QString(BonusLettersStart - record.size(), u'_');
    return record + c1 + c2 + v + underscoresFromSpaces(answer);
}

} // namespace kp

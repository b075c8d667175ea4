/*
 * Checks one record line, regular or bonus, and gathers the Finnish message of every rule it
 * breaks. checkRecord parses the line into a Record and always runs the length rule. It stops
 * there when the line is shorter than the layout, and otherwise runs the bonus rules for a bonus
 * record and then the common rules. Each rule is a plain function that returns an empty string on
 * a pass, so every failing rule reports at once, in the fixed order of its array.
 */
#include "RecordRules.h"

#include "puzzles/Records.h"

#include <array>
#include <span>

using namespace Qt::StringLiterals;

namespace kp::check {

namespace {

using Rule = QString (*)(const Record&);

// A stray space in a record is reported once, by the character rule; the other rules read it
// as the gap it was meant to be.
bool isGap(QChar c)
{
    return c == u'_' || c == u' ';
}

QStringList wordsOf(QString text)
{
    // Spaces become gaps first, and doubled gaps leave no empty words: "A B__C" gives A, B, C.
    return text.replace(u' ', u'_').split(u'_', Qt::SkipEmptyParts);
}

QString withoutGaps(QString text)
{
    return text.removeIf(isGap);
}

QString trimmedRow(const QString& row)
{
    qsizetype first = 0;
    qsizetype last = row.size();
    // Drops gaps at both ends: "__KISSA_" gives "KISSA", and a row of only gaps gives an empty
    // string.
    while (first < last && isGap(row[first]))
        ++first;
    while (last > first && isGap(row[last - 1]))
        --last;
    return row.sliced(first, last - first);
}

bool isShownCharacter(QChar c)
{
    return c.isDigit() || QStringView(u",-!?.:").contains(c);
}

// Why a character may not stand in a puzzle text; empty when it may.
QString characterProblem(QChar c, bool spaceAllowed, qsizetype position)
{
    // In the board and answer the gap is "_" and a space is wrong; in the bonus topic
    // (spaceAllowed) a space is right and "_" is wrong.
    if (isGameLetter(c) || isShownCharacter(c) || (c == u' ' && spaceAllowed) || (c == u'_' && !spaceAllowed))
        return {};
    if (c == u' ')
        return u"välilyönti kohdassa %1 (väli kirjoitetaan \"_\")"_s.arg(position);
    // A lower-case letter gets its own message before the general one for any other character.
    if (c.isLower())
        return u"pieni kirjain \"%1\" kohdassa %2"_s.arg(c, QString::number(position));
    return u"vieras merkki \"%1\" kohdassa %2"_s.arg(c, QString::number(position));
}

QString firstCharacterProblem(const QString& text, qsizetype offset, bool spaceAllowed)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Adding the offset reports a position in the whole record: with answerStart 52, answer
        // index 3 is reported as 55.
        const QString problem = characterProblem(text[i], spaceAllowed, offset + i);
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

QString charactersRule(const Record& r)
{
    // The board is checked before the answer, and only the first problem of the two is returned.
    QString problem = firstCharacterProblem(r.board, 0, false);
    if (problem.isEmpty())
        problem = firstCharacterProblem(r.answer, r.answerStart, false);
    return problem;
}

QString boardLettersRule(const Record& r)
{
    // Gaps are ignored, so the board's padding and row breaks don't count, only the order of the
    // characters.
    if (withoutGaps(r.board) == withoutGaps(r.answer))
        return {};
    return u"laudan merkit \"%1\" eivät ole vastauksen merkit \"%2\""_s.arg(withoutGaps(r.board),
                                                                            withoutGaps(r.answer));
}

QString centringRule(const Record& r)
{
    for (int row = 0; row < BoardRows; ++row) {
        const QString cells = r.board.mid(row * BoardColumns, BoardColumns);
        // A row is sound only when it equals centreRow of its trimmed content; only the first
        // wrong row is reported.
        const QString centred = centreRow(trimmedRow(cells));
        if (cells != centred)
            return u"rivi %1 ei ole keskitetty: \"%2\", pitäisi olla \"%3\""_s.arg(QString::number(row + 1), cells,
                                                                                 centred);
    }
    return {};
}

struct BoardWord {
    QString word;
    int row = 0;
};

QList<BoardWord> boardWords(const QString& board)
{
    QList<BoardWord> words;
    for (int row = 0; row < BoardRows; ++row) {
        for (const QString& word : wordsOf(board.mid(row * BoardColumns, BoardColumns)))
            words.append({word, row + 1});
    }
    return words;
}

// With the same letters on board and in the answer, the first word that differs is either cut
// by a row end (or a gap) or runs two answer words together.
QString wholeWordsRule(const Record& r)
{
    // Skipped when the characters differ: boardLettersRule reports that, and pairing words by
    // position would mean nothing.
    if (withoutGaps(r.board) != withoutGaps(r.answer))
        return {};
    const QList<BoardWord> onBoard = boardWords(r.board);
    const QStringList inAnswer = wordsOf(r.answer);
    for (qsizetype i = 0; i < onBoard.size() && i < inAnswer.size(); ++i) {
        const BoardWord& piece = onBoard[i];
        if (piece.word == inAnswer[i])
            continue;
        // A board word that is no prefix of its answer word ran answer words together: board
        // "KISSAKOIRA" against answer word "KISSA".
        if (!inAnswer[i].startsWith(piece.word))
            return u"rivin %1 sana \"%2\" ei ole vastauksen sana"_s.arg(QString::number(piece.row), piece.word);
        // A prefix whose next board word is on another row was split by the row end (AURI / NKO
        // across rows 1 and 2); otherwise a gap inside the row cut it.
        const bool acrossRows = i + 1 < onBoard.size() && onBoard[i + 1].row != piece.row;
        if (acrossRows)
            return u"sana \"%1\" on jaettu riveille %2 ja %3"_s.arg(inAnswer[i], QString::number(piece.row),
                                                                  QString::number(piece.row + 1));
        return u"sana \"%1\" on katkaistu rivillä %2"_s.arg(inAnswer[i], QString::number(piece.row));
    }
    return {};
}

QString separatorRule(const Record& r)
{
    // Bonus rules run only on lines at least minimumLength(Bonus) long, so indexes up to the bonus
    // letters are in range.
    if (r.text[BoardCells] == u'_')
        return {};
    return u"kohdassa 52 pitää olla \"_\" ennen bonusaihetta"_s;
}

QString topicRule(const Record& r)
{
    if (r.text[BonusTopicStart] == u'_')
        return u"bonusaihe puuttuu kohdasta 53"_s;
    // The excerpt shows BonusTopicMax + 1 characters, just enough to show where the topic runs
    // over.
    if (r.topic.size() > BonusTopicMax)
        return u"bonusaihe on yli 16 merkkiä: \"%1\""_s.arg(r.text.mid(BonusTopicStart, BonusTopicMax + 1));
    return firstCharacterProblem(r.topic, BonusTopicStart, true);
}

QString paddingRule(const Record& r)
{
    // Skips the cases topicRule already reports, so one fault isn't reported twice.
    if (r.text[BonusTopicStart] == u'_' || r.topic.size() > BonusTopicMax)
        return {};
    const qsizetype from = BonusTopicStart + r.topic.size();
    // Every cell from the end of the topic up to the given letters must be "_".
    for (qsizetype i = from; i < BonusLettersStart; ++i) {
        if (r.text[i] != u'_')
            return u"kohdissa %1..69 pitää olla \"_\", kohdassa %2 on \"%3\""_s.arg(QString::number(from),
                                                                                 QString::number(i), r.text[i]);
    }
    return {};
}

QString givenLettersRule(const Record& r)
{
    // The three given letters must be two different consonants followed by a vowel.
    const QChar c1 = r.text[BonusLettersStart];
    const QChar c2 = r.text[BonusLettersStart + 1];
    const QChar v = r.text[BonusLettersStart + 2];
    const QString wrongKind = u"annettu kirjain \"%1\" kohdassa %2 ei ole %3"_s;
    if (!isConsonant(c1))
        return wrongKind.arg(c1, QString::number(BonusLettersStart), u"konsonantti"_s);
    if (!isConsonant(c2))
        return wrongKind.arg(c2, QString::number(BonusLettersStart + 1), u"konsonantti"_s);
    if (c1 == c2)
        return u"annetut konsonantit ovat samat (\"%1\")"_s.arg(c1);
    if (!isVowel(v))
        return wrongKind.arg(v, QString::number(BonusLettersStart + 2), u"vokaali"_s);
    return {};
}

QString lengthRule(const Record& r)
{
    const qsizetype n = r.text.size();
    if (n < minimumLength(r.kind))
        return u"tietue on liian lyhyt: %1 merkkiä, vähintään %2"_s.arg(n).arg(minimumLength(r.kind));
    if (n > maximumLength(r.kind))
        return u"tietue on liian pitkä: %1 merkkiä, enintään %2 (vastaus on yli 52 merkkiä)"_s.arg(n).arg(
            maximumLength(r.kind));
    return {};
}

// The order in each array is the order in which messages appear.
constexpr std::array<Rule, 4> commonRules = {charactersRule, boardLettersRule, centringRule, wholeWordsRule};
constexpr std::array<Rule, 4> bonusRules = {separatorRule, topicRule, paddingRule, givenLettersRule};

void apply(std::span<const Rule> rules, const Record& record, QStringList& messages)
{
    for (const Rule rule : rules) {
        const QString message = rule(record);
        if (!message.isEmpty())
            messages.append(message);
    }
}

} // namespace

qsizetype minimumLength(RecordKind kind)
{
    // The board plus one answer character for a regular record; the bonus layout plus one for a
    // bonus record.
    return (kind == RecordKind::Bonus ? BonusAnswerStart : BoardCells) + 1;
}

qsizetype maximumLength(RecordKind kind)
{
    // Takes back the one answer character counted in minimumLength and adds the longest answer,
    // AnswerMax.
    return minimumLength(kind) - 1 + AnswerMax;
}

Record parseRecord(const QString& line, RecordKind kind)
{
    Record r;
    r.kind = kind;
    r.text = line;
    r.board = line.left(BoardCells);
    r.answerStart = minimumLength(kind) - 1;
    r.answer = line.mid(r.answerStart);
    if (kind == RecordKind::Bonus)
        r.topic = takeBonus(line).topic;
    return r;
}

QStringList checkRecord(const QString& line, RecordKind kind)
{
    const Record record = parseRecord(line, kind);
    QStringList messages;
    const QString length = lengthRule(record);
    if (!length.isEmpty())
        messages.append(length);
    // A shorter line would make the rules index past its end, so only the length message is
    // returned; an overlong line still goes through every rule.
    if (line.size() < minimumLength(kind))
        return messages; // too short to take apart
    // Bonus rules come first, so layout messages precede those about board and answer.
    if (kind == RecordKind::Bonus)
        apply(bonusRules, record, messages);
    apply(commonRules, record, messages);
    return messages;
}

} // namespace kp::check

#include "puzzles/RecordRules.h"

#include "puzzles/BonusRules.h"
#include "puzzles/Records.h"
#include "puzzles/TextFile.h"

#include <algorithm>
#include <array>
#include <span>

using namespace Qt::StringLiterals;

namespace kp::check {

namespace {

using Rule = QStringList (*)(const Record&);

// A stray space in a record is reported once, by the character rule; the other rules read it
// as the gap it was meant to be.
bool isGap(QChar c)
{
    return c == u'_' || c == u' ';
}

QStringList wordsOf(QString text)
{
    return text.replace(u' ', u'_').split(u'_', Qt::SkipEmptyParts);
}

// The words of the board as the player reads them, row after row, a space between each two;
// a full row ends its word at the row's end.
QString boardText(const QString& board)
{
    QStringList words;
    for (int row = 0; row < BoardRows; ++row)
        words += wordsOf(board.mid(row * BoardColumns, BoardColumns));
    return words.join(u' ');
}

QString withoutGaps(QString text)
{
    return text.removeIf(isGap);
}

QString trimmedRow(const QString& row)
{
    qsizetype first = 0;
    qsizetype last = row.size();
    while (first < last && isGap(row[first]))
        ++first;
    while (last > first && isGap(row[last - 1]))
        --last;
    return row.sliced(first, last - first);
}

// Every printable Windows-1252 character that is no letter of the game shows on the board from
// the start: punctuation, digits, and the capitals of other languages (MÜNCHEN, CAFÉ).
bool isShownCharacter(QChar c)
{
    return c.isPrint() && !c.isSpace() && (!c.isLetter() || c.isUpper()) && c != u'_';
}

QString codeOf(QChar c)
{
    return u"U+"_s + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
}

// The place of the character at `position` of the line: "kohdassa 57" in the file, or the
// field it was typed in, "(rivi 2)", "(aihe)", "(vastauksen 5. merkki)".
QString place(const Record& r, qsizetype position)
{
    if (r.places == Places::Line)
        return u"kohdassa %1"_s.arg(position);
    if (position < BoardCells)
        return u"(rivi %1)"_s.arg(position / BoardColumns + 1);
    if (position < r.answerStart)
        return u"(aihe)"_s;
    return u"(vastauksen %1. merkki)"_s.arg(position - r.answerStart + 1);
}

// Why a character may not stand in a puzzle text; empty when it may. "_" is the gap of a board
// or an answer, a space the gap of a bonus topic (where "_" ends the topic); a control
// character never gets this far in a file (its line is no text).
QString characterProblem(const Record& r, QChar c, bool spaceAllowed, qsizetype position)
{
    if (isGameLetter(c) || isShownCharacter(c) || (c == u' ' && spaceAllowed) || (c == u'_' && !spaceAllowed))
        return {};
    const QString at = place(r, position);
    if (c == u' ')
        return u"välilyönti %1 (väli kirjoitetaan \"_\")"_s.arg(at);
    if (c.isLower())
        return u"pieni kirjain \"%1\" %2"_s.arg(c, at);
    if (c.isLetter())
        return u"vieras merkki \"%1\" %2"_s.arg(c, at);
    return u"merkki %1 %2 ei näy laudalla"_s.arg(codeOf(c), at);
}

QString firstCharacterProblem(const Record& r, const QString& text, qsizetype offset, bool spaceAllowed)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QString problem = characterProblem(r, text[i], spaceAllowed, offset + i);
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

// A character that Windows-1252 cannot hold could never be stored in the file.
QString unstorableRule(const Record& r)
{
    const QChar bad = firstUnencodable(r.text);
    if (bad.isNull())
        return {};
    const QString at = place(r, r.text.indexOf(bad));
    if (bad.isSurrogate() || !bad.isPrint())
        return u"merkki %1 %2 ei kuulu Windows-1252-merkistöön"_s.arg(codeOf(bad), at);
    return u"merkki \"%1\" (%2) %3 ei kuulu Windows-1252-merkistöön"_s.arg(bad, codeOf(bad), at);
}

QString charactersRule(const Record& r)
{
    if (QString problem = unstorableRule(r); !problem.isEmpty())
        return problem;
    QString problem = firstCharacterProblem(r, r.board, 0, false);
    if (problem.isEmpty())
        problem = firstCharacterProblem(r, r.answer, r.answerStart, false);
    return problem;
}

QString boardLettersRule(const Record& r)
{
    if (withoutGaps(r.board) == withoutGaps(r.answer))
        return {};
    return u"laudan merkit \"%1\" eivät ole vastauksen merkit \"%2\""_s.arg(excerpt(boardText(r.board)),
                                                                            excerpt(wordsOf(r.answer).join(u' ')));
}

QString centringRule(const Record& r)
{
    for (int row = 0; row < BoardRows; ++row) {
        const QString cells = r.board.mid(row * BoardColumns, BoardColumns);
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
// by a row end (or a gap) or runs two answer words together. Only a word longer than a row may
// go on from the end of one row to the start of the next: it could stand nowhere whole. Its
// piece is the last word of its row and goes on as the first word of the next row; where it is
// cut is the writer's choice (the row full, or between the parts of a compound, as
// ITSENÄISYYS over PÄIVÄ), which no rule can judge.
QString wholeWordsRule(const Record& r)
{
    if (withoutGaps(r.board) != withoutGaps(r.answer))
        return {};
    const QList<BoardWord> onBoard = boardWords(r.board);
    const QStringList inAnswer = wordsOf(r.answer);
    qsizetype b = 0;
    for (qsizetype i = 0; b < onBoard.size() && i < inAnswer.size(); ++i, ++b) {
        const QString& word = inAnswer[i];
        QString piece = onBoard[b].word;
        while (piece != word && word.size() > BoardColumns && word.startsWith(piece) && b + 1 < onBoard.size()
               && onBoard[b + 1].row == onBoard[b].row + 1)
            piece += onBoard[++b].word;
        if (piece == word)
            continue;
        const BoardWord& last = onBoard[b];
        if (!word.startsWith(piece))
            return u"rivin %1 sana \"%2\" ei ole vastauksen sana"_s.arg(QString::number(last.row), excerpt(last.word));
        const bool acrossRows = b + 1 < onBoard.size() && onBoard[b + 1].row != last.row;
        if (acrossRows && word.size() > BoardColumns)
            return u"sana \"%1\" ei jatku rivin %2 lopusta rivin %3 alkuun"_s.arg(excerpt(word), QString::number(last.row),
                                                                             QString::number(last.row + 1));
        if (acrossRows)
            return u"sana \"%1\" on jaettu riveille %2 ja %3, vaikka se mahtuu yhdelle riville"_s.arg(
                excerpt(word), QString::number(last.row), QString::number(last.row + 1));
        return u"sana \"%1\" on katkaistu rivillä %2"_s.arg(excerpt(word), QString::number(last.row));
    }
    return {};
}

QString separatorRule(const Record& r)
{
    if (r.text[BoardCells] == u'_')
        return {};
    return u"kohdassa 52 pitää olla \"_\" ennen bonusaihetta"_s;
}

QString topicRule(const Record& r)
{
    if (r.text[BonusTopicStart] == u'_')
        return u"bonusaihe puuttuu kohdasta 53"_s;
    if (r.topic.size() > BonusTopicMax)
        return u"bonusaihe on yli 16 merkkiä: \"%1\""_s.arg(r.text.mid(BonusTopicStart, BonusTopicMax + 1));
    return firstCharacterProblem(r, r.topic, BonusTopicStart, true);
}

QString paddingRule(const Record& r)
{
    if (r.text[BonusTopicStart] == u'_' || r.topic.size() > BonusTopicMax)
        return {};
    const qsizetype from = BonusTopicStart + r.topic.size();
    for (qsizetype i = from; i < BonusLettersStart; ++i) {
        if (r.text[i] != u'_')
            return u"kohdissa %1..69 pitää olla \"_\", kohdassa %2 on \"%3\""_s.arg(QString::number(from),
                                                                                 QString::number(i), r.text[i]);
    }
    return {};
}

// Each given letter that is of the wrong kind, and two equal consonants.
QStringList givenLettersRule(const Record& r)
{
    const auto wrongKind = [&r](qsizetype at, const QString& kind) {
        return u"annettu kirjain \"%1\" kohdassa %2 ei ole %3"_s.arg(r.text[at], QString::number(at), kind);
    };
    const qsizetype c1 = BonusLettersStart, c2 = BonusLettersStart + 1, v = BonusLettersStart + 2;
    QStringList messages;
    for (const qsizetype at : {c1, c2}) {
        if (!isConsonant(r.text[at]))
            messages.append(wrongKind(at, u"konsonantti"_s));
    }
    if (isConsonant(r.text[c1]) && r.text[c1] == r.text[c2])
        messages.append(u"annetut konsonantit ovat samat (\"%1\")"_s.arg(r.text[c1]));
    if (!isVowel(r.text[v]))
        messages.append(wrongKind(v, u"vokaali"_s));
    return messages;
}

// A gap at either end of the answer or two gaps in a row would reach the board as a puzzle
// with holes in it.
QStringList answerGapsRule(const Record& r)
{
    const QString& a = r.answer;
    const auto at = [&r](qsizetype i) { return place(r, r.answerStart + i); };
    QStringList messages;
    if (isGap(a.front()))
        messages.append(u"vastaus alkaa välillä \"_\" %1"_s.arg(at(0)));
    if (a.size() > 1 && isGap(a.back()))
        messages.append(u"vastaus päättyy väliin \"_\" %1"_s.arg(at(a.size() - 1)));
    for (qsizetype i = 1; i < a.size(); ++i) {
        if (isGap(a[i - 1]) && isGap(a[i])) {
            messages.append(u"vastauksessa on kaksi väliä \"_\" peräkkäin %1"_s.arg(at(i - 1)));
            break;
        }
    }
    return messages;
}

QString answerLettersRule(const Record& r)
{
    if (std::ranges::any_of(r.answer, isGameLetter))
        return {};
    return u"vastauksessa ei ole yhtään kirjainta: \"%1\""_s.arg(excerpt(QString(r.answer).replace(u'_', u' ')));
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

// A rule of at most one message, as a rule of many.
template <QString (*rule)(const Record&)>
QStringList single(const Record& r)
{
    const QString message = rule(r);
    return message.isEmpty() ? QStringList() : QStringList{message};
}

// The rules of what the game can show, then the tidiness of the rows.
constexpr std::array<Rule, 5> showingRules = {single<charactersRule>, answerGapsRule, single<answerLettersRule>,
                                              single<boardLettersRule>, single<wholeWordsRule>};
constexpr std::array<Rule, 1> tidinessRules = {single<centringRule>};
constexpr std::array<Rule, 4> bonusRules = {single<separatorRule>, single<topicRule>, single<paddingRule>,
                                            givenLettersRule};

void apply(std::span<const Rule> rules, const Record& record, QStringList& messages)
{
    for (const Rule rule : rules)
        messages.append(rule(record));
}

} // namespace

qsizetype minimumLength(RecordKind kind)
{
    return (kind == RecordKind::Bonus ? BonusAnswerStart : BoardCells) + 1;
}

qsizetype maximumLength(RecordKind kind)
{
    return minimumLength(kind) - 1 + AnswerMax;
}

Record parseRecord(const QString& line, RecordKind kind, Places places)
{
    Record r;
    r.kind = kind;
    r.places = places;
    r.text = line;
    r.board = line.left(BoardCells);
    r.answerStart = minimumLength(kind) - 1;
    r.answer = line.mid(r.answerStart);
    if (kind == RecordKind::Bonus)
        r.topic = takeBonus(line).topic;
    return r;
}

namespace {
QStringList recordProblems(const QString& line, RecordKind kind, Places places, bool tidiness)
{
    const Record record = parseRecord(line, kind, places);
    QStringList messages;
    const QString length = lengthRule(record);
    if (!length.isEmpty())
        messages.append(length);
    if (line.size() < minimumLength(kind))
        return messages; // too short to take apart
    if (kind == RecordKind::Bonus)
        apply(bonusRules, record, messages);
    apply(showingRules, record, messages);
    if (tidiness)
        apply(tidinessRules, record, messages);
    return messages;
}
} // namespace

QStringList checkRecord(const QString& line, RecordKind kind)
{
    return recordProblems(line, kind, Places::Line, true);
}

QStringList playingProblems(const QString& line, RecordKind kind)
{
    return recordProblems(line, kind, Places::Line, false);
}

QStringList showingProblems(const QString& line, RecordKind kind)
{
    return recordProblems(line, kind, Places::Fields, false);
}

int hiddenLetters(const QString& answer, const QString& given)
{
    QString hidden;
    for (const QChar c : answer) {
        if (isGameLetter(c) && !given.contains(c) && !hidden.contains(c))
            hidden += c;
    }
    return int(hidden.size());
}

QString giveAwayProblem(const QString& answer, QChar c1, QChar c2, QChar v)
{
    const int left = hiddenLetters(answer, QString(c1) + c2 + v);
    if (left >= BonusHiddenMin)
        return {};
    const QString found = left == 0 ? u"ei jää yhtään kirjainta arvattavaksi"_s
                          : left == 1 ? u"jää arvattavaksi vain yksi kirjain"_s
                                      : u"jää arvattavaksi vain %1 eri kirjainta"_s.arg(left);
    return u"bonustehtävä paljastaa vastauksensa: kun %1, %2 ja %3 on annettu, siitä %4, vaikka niitä "
             u"pitää jäädä vähintään %5"_s.arg(c1, c2, v, found, QString::number(BonusHiddenMin));
}

QStringList recordWarnings(const QString& line, RecordKind kind)
{
    if (kind != RecordKind::Bonus || line.size() < minimumLength(kind))
        return {};
    const BonusRecord bonus = takeBonus(line);
    return bonusWarnings({bonus.answer, bonus.topic, bonus.consonant1, bonus.consonant2, bonus.vowel});
}

QString answerKey(const QString& line, RecordKind kind)
{
    return line.mid(minimumLength(kind) - 1).replace(u'_', u' ');
}

int sameAnswerLine(const QStringList& lines, RecordKind kind, const QString& line)
{
    const QString key = answerKey(line, kind);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].size() >= minimumLength(kind) && answerKey(lines[i], kind) == key)
            return int(i) + 1;
    }
    return 0;
}

QString excerpt(const QString& text)
{
    constexpr qsizetype Most = 80;
    return text.size() <= Most ? text : text.first(Most) + u'…';
}

} // namespace kp::check

#pragma once
#include <QString>
#include <QStringList>

namespace kp::check {

enum class RecordKind { Regular, Bonus };

// How a finding names the place of a character: by its position in the line, for someone who
// reads the file, or by the field of the puzzle editor where it was typed.
enum class Places { Line, Fields };

// A record line as the rules see it. Fields are the stored text ("_" between words).
struct Record {
    RecordKind kind = RecordKind::Regular;
    QString text;
    QString board;            // positions 0..51
    qsizetype answerStart = 0; // 52 for a regular record, 73 for a bonus record
    QString answer;           // from answerStart to the end
    QString topic;            // bonus only: from 53 to the first later "_"
    Places places = Places::Line;
};

Record parseRecord(const QString& line, RecordKind kind, Places places = Places::Line);
// Shortest and longest sound record of a kind: board, layout and 1..52 answer characters.
qsizetype minimumLength(RecordKind kind);
qsizetype maximumLength(RecordKind kind);
// What is wrong with one record line; empty when it is sound.
QStringList checkRecord(const QString& line, RecordKind kind);
// What keeps the game from playing a record of a file: every rule but the centring of the rows.
// Places are positions of the line.
QStringList playingProblems(const QString& line, RecordKind kind);
// What would keep the game from showing a record that the editor has built as it was meant: every
// rule but the centring of the rows, which the editor does itself. Places are fields.
QStringList showingProblems(const QString& line, RecordKind kind);

// A bonus puzzle gives two consonants and a vowel; the player then picks one consonant and one
// vowel more. With fewer than three different letters of the answer still hidden after the
// given ones, the board would give the answer away (LAAMA with L, M and A shows it all).
constexpr int BonusHiddenMin = 3;
// The different letters of the game in `answer` that are none of `given`.
int hiddenLetters(const QString& answer, const QString& given);
// Why a bonus puzzle with these given letters gives itself away; empty when it leaves enough.
QString giveAwayProblem(const QString& answer, QChar c1, QChar c2, QChar v);
// What a writer should judge in a record that the game can show: a bonus puzzle that gives
// itself away, by its letters or its topic (puzzles/BonusRules.h).
QStringList recordWarnings(const QString& line, RecordKind kind);
// At most 80 characters of a text quoted in a finding, "…" marking the cut: a line of a
// megabyte makes a message of one line, not of a megabyte.
QString excerpt(const QString& text);

// The answer of a record as the player reads it, spaces between words: two records with the same
// one are the same puzzle.
QString answerKey(const QString& line, RecordKind kind);
// The first of `lines` (from 1) that holds the same puzzle as `line`; 0 when none does.
int sameAnswerLine(const QStringList& lines, RecordKind kind, const QString& line);

} // namespace kp::check

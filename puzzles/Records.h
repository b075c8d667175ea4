#pragma once
#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// One puzzle per line. A regular record is the 52-character board (four rows of 13, "_" for no
// tile) followed by the answer with "_" for each space. A bonus record puts "_", its topic, "_"
// up to position 69 and three given letters (two consonants, a vowel) between board and answer.
namespace kp {

constexpr int BoardCells = 52, BoardColumns = 13, BoardRows = 4;
constexpr int AnswerMax = 52;
constexpr int BonusTopicStart = 53, BonusTopicMax = 16, BonusLettersStart = 70, BonusAnswerStart = 73;

bool isGameLetter(QChar c); // A-Z, Å, Ä, Ö, upper case only
bool isVowel(QChar c);      // A E I O U Y Ä Ö
bool isConsonant(QChar c);  // the other 21 letters of the game, Å included

struct RegularRecord {
    QString board;
    QString answer; // with real spaces
};
RegularRecord takeRegular(const QString& line); // a short line gives what it has

struct BonusRecord {
    QString board;
    QString topic;
    QChar consonant1, consonant2, vowel; // null where the line is too short
    QString answer;                      // with real spaces
};
BonusRecord takeBonus(const QString& line);

// The record a character a cell, as the puzzle's cells `Memo1` hold it.
QStringList cellsOf(const QString& record);

// Board plus at least one answer character; shorter lines are skipped when a puzzle is drawn.
bool isRecordLine(const QString& line);

// The template of the solve field for an answer (with real spaces): "a" for each letter of the
// game, a space for a space, and every other character fixed by a backslash, so that none of them
// (a lower-case "a", a "9", a backslash, a ";") is taken for a template symbol. Without the
// suffix ";1;_".
QString answerEditMask(const QString& answer);

// Spaces become "_", then the row is padded with "_" to 13: the odd one goes in front.
// A row of 13 or more characters is left as it is.
QString centreRow(const QString& row);
// A bonus topic fits when it has 1..16 characters and no "_", which would end it early.
bool bonusTopicFits(const QString& topic);

QString assembleRegular(const std::array<QString, 4>& rows, const QString& answer);
// The editor limits a row to 13 characters; a longer one would shift the rest of the board.
// nullopt when the topic does not fit, a row is over 13 characters or a given letter is missing
// or of the wrong kind: such a record would not read back.
std::optional<QString> assembleBonus(const std::array<QString, 4>& rows, const QString& topic, QChar c1,
                                     QChar c2, QChar v, const QString& answer);

} // namespace kp

#include "game/Game.h"
#include "puzzles/DataFiles.h"
#include "puzzles/Records.h"
#include "puzzles/TextFile.h"

namespace kp {

namespace {

// A record the bonus round can be played with: a board, a topic ended by "_" before position
// 70, two different consonants and a vowel, and an answer with at least one letter.
bool playable(const QString& line)
{
    if (line.size() <= BonusAnswerStart)
        return false;
    const qsizetype topicEnd = line.indexOf(u'_', BonusTopicStart + 1);
    if (topicEnd < 0 || topicEnd >= BonusLettersStart)
        return false;
    const BonusRecord r = takeBonus(line);
    if (!isConsonant(r.consonant1) || !isConsonant(r.consonant2) || !isVowel(r.vowel) || r.consonant1 == r.consonant2)
        return false;
    for (QChar c : r.answer)
        if (isGameLetter(c))
            return true;
    return false;
}
} // namespace

// Lays out the bonus puzzle: a record of the bonus file, its board and banner, the answer and
// its template, the given letters shown at once and their tiles gone, the consonants open.
// A bonus file that cannot be played ends the round at once, without a prize, so the game
// still ends with its result and its ranking.
void Game::newb()
{
    const Entry entry(*this);
    s.lettercount = 0;
    ports.chance.randomize();
    form2_.EditMask.clear();
    s.topic.clear();
    const TextRead file = readTextLines(BonusFile);
    QList<int> records;
    for (int i = 0; i < file.lines.size(); ++i)
        if (playable(file.lines[i]))
            records.append(i);
    if (!file.ok || records.isEmpty()) {
        endBonusRound(false);
        requests_.push(RequestKind::Message,
                       file.ok ? QStringLiteral("Tiedostossa \"%1\" ei ole yhtään pelattavaa bonustehtävää, "
                                                "joten bonuskierros jää pelaamatta.").arg(BonusFile)
                               : file.error,
                       [this](bool) { normalgameover(); });
        return;
    }
    s.Memo2 = file.lines;
    const QString record = s.Memo2[records[ports.chance.random(int(records.size()))]];
    s.Memo1.clear();
    for (QChar c : record)
        s.Memo1.append(QString(c));
    tyhj();
    s.topic = takeBonus(record).topic;
    paintBlankBoard();
    buildAnswerAndTemplate(BonusAnswerStart);
    panels_.showAll();
    s.shown = 0;
    s.Memo5 = s.Memo4;
    walk_.paint().setFillColour(colour::White);
    for (int k = BonusLettersStart; k < BonusAnswerStart; ++k)
        apuk(s.Memo1[k]);
    for (int k = BonusLettersStart; k < BonusAnswerStart; ++k) {
        s.pickedtext = s.Memo1[k];
        if (k < BonusLettersStart + 2)
            paivital();
        else
            paivital2();
    }
    panels_.setConsonantsActive(true);
}

// A given letter: struck from the letter list and shown at once wherever it stands.
void Game::apuk(const QString& letter)
{
    const qsizetype k = s.Memo5.indexOf(letter);
    if (k >= 0)
        s.Memo5[k] = QStringLiteral("-");
    Board& board = walk_.paint();
    for (int i = 0; i < BoardCells; ++i) {
        if (s.Memo1.value(i) != letter)
            continue;
        board.paintCell(i, colour::White);
        board.writeCell(i, letter);
        ++s.shown;
    }
}

} // namespace kp

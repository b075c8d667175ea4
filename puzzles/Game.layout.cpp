#include "game/Game.h"
#include "puzzles/PlayableRecords.h"
#include "puzzles/Records.h"
#include "puzzles/TextFile.h"
#include "puzzles/TopicPath.h"
#include "stage/LetterPanels.h"
#include "stage/RevealWalk.h"

namespace kp {

namespace {
constexpr int UsedTopicLength = 20;
// A whole game may find nothing but the previous topic for a very long time only if the
// random source is broken; after this many draws the first acceptable topic is taken.
constexpr int MaxTopicDraws = 1000;
} // namespace

void Game::mikalaji(const QString& text)
{
    s.charclass = text.size() == 1 && isGameLetter(text.front()) ? LetterClass::Letter : LetterClass::None;
}

// Chooses `topic` by the no-repeat rule. A list that offers nothing but the previous topic
// (a single topic in a game of several puzzles) repeats it rather than drawing for ever;
// an empty list refuses the game.
bool Game::chooseTopic()
{
    const QStringList& items = form3_.ComboBox1;
    const QString& previous = s.usedtopics[s.puzzleno - 1];
    const bool single = s.gametype == GameType::Single && form3_.ComboBox1Index > 0 && form3_.ComboBox1Index < items.size();
    if (single) {
        s.topic = items[form3_.ComboBox1Index];
        return true;
    }
    const int n = int(items.size());
    if (n < 2) {
        requests_.message(QStringLiteral("Tiedostossa \"Aiheet.txt\" ei ole yhtään aihetta."));
        return false;
    }
    QString fallback;
    for (int i = 1; i < n && fallback.isNull(); ++i)
        if (items[i] != previous)
            fallback = items[i];
    if (fallback.isNull()) {
        s.topic = items[1]; // the only topic there is: it comes again
        return true;
    }
    for (int draws = 0; draws < MaxTopicDraws; ++draws) {
        s.topic = items[ports.chance.random(n - 1) + 1];
        if (s.topic != previous)
            return true;
    }
    s.topic = fallback;
    return true;
}

// Sets up one regular puzzle: topic, record, the blank board under its banner, the answer,
// the letter count, the solve template, the scores and the letter order.
bool Game::newr()
{
    const Entry entry(depth_);
    clearPuzzle();
    if (!chooseTopic())
        return false;
    s.usedtopics[s.puzzleno] = s.topic.left(UsedTopicLength);
    if (!drawRecord())
        return false;
    layOutPuzzle();
    return true;
}

void Game::clearPuzzle()
{
    s.rankmark = 0;
    s.bonusround = false;
    s.lettercount = 0;
    s.shown = 0;
    ports.chance.randomize();
    form2_.EditMask.clear();
}

void Game::layOutPuzzle()
{
    paintBlankBoard();
    buildAnswerAndTemplate(BoardCells);
    s.roundscore = {};
    panels_->showAll();
    s.shown = 0;
    form1_.Label36.clear();
    form1_.Label37.clear();
    const QStringList* orders[3] = {&s.Memo4, &s.Memo6, &s.Memo7};
    s.Memo5 = *orders[ports.chance.random(3)];
}

// A puzzle just saved in the editor, laid out as `newr` lays out a drawn one.
void Game::playPuzzle(const QString& topic, const QString& record)
{
    stopOldGame();
    takePlayers();
    s.gametype = GameType::Single;
    s.usedtopics.fill(QString());
    s.puzzlecount = 1;
    s.puzzleno = 1;
    clearPuzzle();
    s.topic = topic;
    s.usedtopics[s.puzzleno] = s.topic.left(UsedTopicLength);
    takeRecord(record);
    layOutPuzzle();
    form3_.startedPlayers = form3_.players; // the count stays that of the last whole game
    beginGame();
}

// Reads the topic's file into `Memo2` and puts one of its records into `Memo1`. A record the
// rules refuse is never drawn, and a message names its line; the game goes on meanwhile.
bool Game::drawRecord()
{
    QString why;
    if (!topicIsSafe(s.topic, &why)) {
        requests_.message(why);
        return false;
    }
    const QString path = topicFilePath(s.topic);
    const TextRead file = readTextLines(path);
    if (!file.ok) {
        requests_.message(file.error);
        return false;
    }
    s.Memo2 = file.lines;
    const PlayableRecords playable = playableRecords(path, s.Memo2, check::RecordKind::Regular);
    const QList<int>& records = playable.lines;
    if (records.isEmpty()) {
        requests_.message(withSkipped(playable, QStringLiteral("Tiedostossa \"%1\" ei ole yhtään tehtävää.").arg(path)));
        return false;
    }
    if (!playable.skipped.isEmpty())
        requests_.message(playable.skipped);
    takeRecord(s.Memo2[records[ports.chance.random(int(records.size()))]]);
    return true;
}

void Game::takeRecord(const QString& record)
{
    s.Memo1 = cellsOf(record);
}

// The banner with the topic and the 52 cells: blue where there is no tile, grey tiles with
// punctuation and digits shown from the start, letters hidden.
void Game::paintBlankBoard()
{
    Board& board = walk_->paint();
    board.paintBanner(s.topic);
    for (int i = 0; i < BoardCells; ++i) {
        const QString c = s.Memo1.value(i);
        const bool empty = c == u"_";
        board.paintCell(i, empty ? colour::Blue : colour::Grey);
        mikalaji(c);
        if (!empty && s.charclass == LetterClass::None)
            board.writeCell(i, c);
    }
    board.setFillColour(colour::Grey);
}

// The answer with real spaces, the letter count, and the solve field's template.
void Game::buildAnswerAndTemplate(int from)
{
    s.answer.clear();
    for (int i = from; i < s.Memo1.size(); ++i) {
        const QString& c = s.Memo1[i];
        mikalaji(c);
        s.answer += c == u"_" ? QStringLiteral(" ") : c;
        if (s.charclass != LetterClass::None)
            ++s.lettercount;
    }
    form2_.EditMask = answerEditMask(s.answer) + QStringLiteral(";1;_");
}

} // namespace kp

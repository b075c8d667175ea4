#include "game/Game.h"

namespace kp {

namespace {
constexpr int WalkStep = 14;   // pixels per walking tick
constexpr int ColumnPitch = 28;
constexpr int FirstColumnX = 50; // walkerx at which column 0 is reached
constexpr int WalkEndX = -90;
constexpr int TicksPerCell = 3;

// walkerx - 50 is a multiple of 28 (C's remainder, truncating toward zero).
bool atColumn(int walkerx)
{
    return (walkerx - FirstColumnX) % ColumnPitch == 0;
}

Pose turningPose(int row)
{
    constexpr Pose byRow[BoardRows] = {Pose::u6, Pose::u5, Pose::u4, Pose::u3};
    return byRow[row];
}
} // namespace

void Game::tyhj()
{
    s.revealgrid = {};
}

// A found cell lights up white at once; the hostess turns it later.
void Game::markFound(int cell)
{
    s.revealgrid[cell % BoardColumns][cell / BoardColumns] = true;
    form1.teht.paintCell(cell, colour::White);
    form1.teht.setFillColour(colour::White);
}

void Game::startWalk(int interval)
{
    form1.teht.showOverlay();
    form1.Timer2.setInterval(interval);
    form1.Timer2.setEnabled(true);
}

void Game::newword(int column, int row, const QString& text)
{
    if (column < 0 || column >= BoardColumns || !s.revealgrid[column][row])
        return;
    s.turnframes += TicksPerCell;
    form1.teht.writeCell(row * BoardColumns + column, text);
    s.turnrow = row;
}

void Game::Timer2Timer()
{
    Board& board = form1.teht;
    if (s.turnframes > 0) {
        board.drawPose(turningPose(s.turnrow), s.walkerx);
        --s.turnframes;
        return;
    }
    if (atColumn(s.walkerx)) {
        const int column = (s.walkerx - FirstColumnX) / ColumnPitch;
        for (int row = 0; row < BoardRows; ++row)
            newword(column, row, s.letter);
    }
    s.walkerx -= WalkStep;
    board.drawPose(atColumn(s.walkerx) ? Pose::u1 : Pose::u2, s.walkerx);
    if (s.walkerx < WalkEndX)
        endWalk();
}

// The board is back at rest before the game moves on.
void Game::endWalk()
{
    form1.teht.hideOverlay();
    form1.Timer2.setEnabled(false);
    s.walkerx = WalkerRestX;
    if (!s.bonusround) {
        if (s.currentIsCpu()) {
            comp();
        } else {
            startMoveTimer(3);
            form1.setMoveButtons(true);
        }
    } else if (s.vowelbought) {
        openTimedSolve();
    } else {
        tyhj();
        form1.Panel2.setActive(true);
    }
}

} // namespace kp

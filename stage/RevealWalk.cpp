#include "stage/RevealWalk.h"

namespace kp {

namespace {
constexpr int WalkStep = 14;     // pixels per walking tick
constexpr int FirstColumnX = 50; // walkerx at which column 0 is reached
constexpr int WalkEndX = -90;
constexpr int TicksPerCell = 3;

// The hostess stands at a column when walkerx - 50 is a whole number of columns away from
// column 0; the remainder is taken as it falls for negative numbers, so -6 is no column.
bool atColumn(int walkerx)
{
    return (walkerx - FirstColumnX) % CellPitchX == 0;
}

Pose turningPose(int row)
{
    constexpr Pose byRow[BoardRows] = {Pose::u6, Pose::u5, Pose::u4, Pose::u3};
    return byRow[row];
}
} // namespace

void RevealWalk::tyhj()
{
    revealgrid_ = {};
}

void RevealWalk::markFound(int cell)
{
    revealgrid_[std::size_t(cell % BoardColumns)][std::size_t(cell / BoardColumns)] = true;
    teht_.paintCell(cell, colour::White);
    teht_.setFillColour(colour::White);
}

void RevealWalk::start(ModelTimer& timer, int interval)
{
    teht_.showOverlay();
    timer.setInterval(interval);
    timer.setEnabled(true);
}

void RevealWalk::newword(int column, int row, const QString& text)
{
    if (column < 0 || column >= BoardColumns || !revealgrid_[std::size_t(column)][std::size_t(row)])
        return;
    turnframes_ += TicksPerCell;
    teht_.writeCell(row * BoardColumns + column, text);
    turnrow_ = row;
}

bool RevealWalk::tick(ModelTimer& timer, const QString& letter)
{
    if (turnframes_ > 0) {
        teht_.drawPose(turningPose(turnrow_), walkerx_);
        --turnframes_;
        return false;
    }
    if (atColumn(walkerx_)) {
        const int column = (walkerx_ - FirstColumnX) / CellPitchX;
        for (int row = 0; row < BoardRows; ++row)
            newword(column, row, letter);
    }
    walkerx_ -= WalkStep;
    teht_.drawPose(atColumn(walkerx_) ? Pose::u1 : Pose::u2, walkerx_);
    if (walkerx_ >= WalkEndX)
        return false;
    timer.setEnabled(false);
    rest();
    return true;
}

void RevealWalk::rest()
{
    teht_.hideOverlay();
    walkerx_ = WalkerRestX;
    turnframes_ = 0;
}

// Cells are uncovered in the board's current fill colour: white once anything of this puzzle
// has been found, the grey of hidden tiles before that.
int RevealWalk::kirjain3(const QStringList& record, const QString& text)
{
    int count = 0;
    for (int i = 0; i < BoardCells; ++i) {
        if (record.value(i) != text)
            continue;
        teht_.paintCell(i, teht_.fillColour());
        teht_.writeCell(i, text);
        ++count;
    }
    return count;
}

} // namespace kp

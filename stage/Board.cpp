/*
 * Sets the board's starting picture and records each change to the cells, the banner and the
 * overlay. Changes bump the counters through touch or touchPicture, so views can tell a repaint of
 * the picture from an overlay change.
 */
#include "stage/Board.h"

namespace kp {

namespace {
// The board as it leaves the workshop: the game's name on the tiles and a greeting in the banner.
void paintDesignPicture(std::array<BoardCell, BoardCells>& cells, QString& banner)
{
    const QString rows[BoardRows] = {QString(), QStringLiteral("KIEPURA"), QStringLiteral("2001"), QString()};
    for (int r = 0; r < BoardRows; ++r) {
        // Each row is centred: with 13 columns, "KIEPURA" starts at (13-7+1)/2 = 3 and "2001" at
        // 5, so an odd spare column falls on the left. Empty rows paint nothing.
        const int start = (BoardColumns - int(rows[r].size()) + 1) / 2;
        for (int k = 0; k < rows[r].size(); ++k) {
            BoardCell& c = cells[r * BoardColumns + start + k];
            c.fill = colour::White;
            c.text = rows[r].mid(k, 1);
        }
    }
    banner = QStringLiteral("TERVETULOA!");
}
} // namespace

Board::Board()
{
    paintDesignPicture(cells_, banner_);
}

void Board::paintCell(int i, quint32 fill)
{
    cells_[i].fill = fill;
    cells_[i].text.clear();
    touchPicture();
}

void Board::writeCell(int i, const QString& text)
{
    cells_[i].text = text;
    touchPicture();
}

void Board::paintBanner(const QString& topic)
{
    banner_ = topic;
    touchPicture();
}

void Board::showOverlay()
{
    overlayVisible_ = true;
    pose_ = Pose::None;
    touch();
}

void Board::drawPose(Pose pose, int x)
{
    pose_ = pose;
    poseX_ = x;
    touch();
}

void Board::hideOverlay()
{
    overlayVisible_ = false;
    pose_ = Pose::None;
    // Hiding also returns the hostess to her resting x, while showOverlay keeps the last one.
    poseX_ = WalkerRestX;
    touch();
}

} // namespace kp

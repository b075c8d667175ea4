#pragma once
#include "stage/Board.h"
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <array>
#include <QWidget>

namespace kp {

// The letter board `teht` and its overlay `animation` in one widget. The board picture is kept at
// the screen's pixel ratio and repainted cell by cell as cells change; a tick of the walk redraws
// only where the hostess was and is, and the cells that changed.
class BoardView final : public QWidget {
    Q_OBJECT
public:
    BoardView(const Board& board, QWidget* parent);
    void sync();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void renderBoard(qreal dpr);
    void renderWhole(qreal dpr);
    void repaintCells(qreal dpr);
    QRect spriteRect() const;
    QString spriteName() const;

    const Board& board_;
    // The board as painted in `picture_`, and as the screen was last asked to show it.
    QImage picture_;
    std::array<BoardCell, BoardCells> drawnCells_;
    // At a fractional pixel ratio, the stage's pixels round each cell (top, bottom, left, right).
    std::array<std::array<QImage, 4>, BoardCells> under_;
    QString drawnBanner_;
    quint64 drawnRevision_ = ~0ULL;
    std::array<BoardCell, BoardCells> shownCells_;
    QString shownBanner_;
    QRect shownSprite_;
    QString shownSpriteName_;
    quint64 seenRevision_ = ~0ULL;
    quint64 seenPictureRevision_ = ~0ULL;
    struct Sprite {
        QPixmap picture;
        QRect ink;
    };
    const Sprite& spriteFor(const QString& name, qreal dpr);
    QHash<QString, Sprite> sprites_;
    qreal spritesDpr_ = 0;
};

// Paints the board picture (stage, cells, banner) at logical size 449 x 225.
void paintBoardPicture(QPainter& p, const Board& board);

} // namespace kp

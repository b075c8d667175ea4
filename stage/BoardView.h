#pragma once
#include "stage/Board.h"
#include <QPixmap>
#include <QWidget>

namespace kp {

// The letter board `teht` and its overlay `animation` in one widget: the board picture is
// rendered whenever its cells change, and a tick of the walk only adds the hostess on top.
class BoardView final : public QWidget {
    Q_OBJECT
public:
    BoardView(const Board& board, QWidget* parent);
    void sync();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void renderBoard(qreal dpr);
    const Board& board_;
    QPixmap picture_;
    quint64 drawnRevision_ = ~0ULL;
    quint64 seenRevision_ = ~0ULL;
};

// Paints the board picture (stage, cells, banner) at logical size 449 x 225.
void paintBoardPicture(QPainter& p, const Board& board);

} // namespace kp

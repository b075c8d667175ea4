#pragma once
#include "game/Colours.h"
#include "stage/BoardGeometry.h"
#include <QString>
#include <array>

namespace kp {

constexpr int WalkerRestX = 442;

// One cell of the board picture as it was last painted: its fill and the text written on it.
struct BoardCell {
    quint32 fill = colour::Blue;
    QString text;
};

// Which hostess picture the overlay shows: none, walking (u1, u2) or turning (u3..u6).
enum class Pose { None = 0, u1, u2, u3, u4, u5, u6 };

// The letter board `teht` with its overlay `animation`: what has been painted, not why.
// Painting a cell covers whatever was written on it, as on a picture.
class Board {
public:
    Board();

    const BoardCell& cell(int i) const { return cells_[i]; }
    const BoardCell& cell(int column, int row) const { return cells_[row * BoardColumns + column]; }
    const QString& banner() const { return banner_; }
    quint32 fillColour() const { return fill_; }

    void paintCell(int i, quint32 fill);
    void writeCell(int i, const QString& text);
    void paintBanner(const QString& topic);
    void setFillColour(quint32 fill) { fill_ = fill; }

    // The overlay: shown instead of the board while the hostess walks.
    bool overlayVisible() const { return overlayVisible_; }
    Pose pose() const { return pose_; }
    int poseX() const { return poseX_; }
    void showOverlay();
    void drawPose(Pose pose, int x);
    void hideOverlay();
    // The hostess in her other outfit, for the rest of the run.
    bool alternateHostess() const { return alternateHostess_; }
    void useAlternateHostess()
    {
        alternateHostess_ = true;
        touch();
    }

    // Grow with every change, so a view redraws only what changed: `revision` with any change,
    // `pictureRevision` only when a cell or the banner is painted.
    quint64 revision() const { return revision_; }
    quint64 pictureRevision() const { return pictureRevision_; }

private:
    void touch() { ++revision_; }
    void touchPicture()
    {
        ++pictureRevision_;
        ++revision_;
    }

    std::array<BoardCell, BoardCells> cells_;
    QString banner_;
    quint32 fill_ = colour::Grey;
    bool overlayVisible_ = false;
    Pose pose_ = Pose::None;
    int poseX_ = WalkerRestX;
    bool alternateHostess_ = false;
    quint64 revision_ = 0;
    quint64 pictureRevision_ = 0;
};

} // namespace kp

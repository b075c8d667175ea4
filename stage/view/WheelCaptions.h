#pragma once
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

namespace kp {

// The picture of one wheel caption, in the coordinates of the window client the wheel sits in.
struct CaptionPicture {
    QPixmap picture;
    QPoint at; // where the picture's corner goes
    QRect ink; // the part of it that is not wholly clear
};

// The square a caption `rn1`..`rn9` is drawn in, centred on its wedge, in the client.
QRect captionSquare(int index);

// Caption `index` showing `text`: bold Arial 13 px (`face`), black, turned counter-clockwise by
// its place's angle and centred in its square. Turned text is slow to draw, and the wheel has few
// texts: each is drawn once per place and pixel ratio and kept (shared with the picture cache),
// cut down to the square round its ink where the cut falls on whole pixels (every second logical
// pixel does at ratios 1, 1.5 and 2), so that a caption holds a quarter of the memory. The
// reference holds until the next call.
const CaptionPicture& captionPicture(int index, const QString& text, const QFont& face, qreal dpr);

} // namespace kp

#pragma once

#include <QSize>

class QPainter;

namespace kp {

// The prize wheel is drawn in code, so it stays crisp at any scale. Every function paints in
// logical pixels with the painter's origin at the picture's top-left corner.

inline constexpr QSize wheelFrameSize{198, 100};
inline constexpr QSize rayStripSize{32, 100};
inline constexpr QSize pointerSize{70, 40};
inline constexpr int wheelFrameCount = 9;

// The upper half of the wheel, hub at the bottom centre, nine 20-degree wedges over a sunburst.
// Frame k + 1 is frame k turned clockwise by one wedge; frame 1 follows frame 9 (and frame
// numbers outside 1..9 wrap round the same way).
void paintWheelFrame(QPainter& p, int frame);

// The rays that continue right of the wheel frame; drawn at x 198 beside it.
void paintRayStrip(QPainter& p);

// The flapper pointing left at the rightmost wedge; `which` 2 has the flapper tilted upwards.
// The background stays transparent.
void paintPointer(QPainter& p, int which);

} // namespace kp

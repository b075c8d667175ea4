#pragma once
#include <QString>
#include <array>

namespace kp {

// What a segment of the prize wheel does: points for each consonant found, or the turn lost
// ("OHI"), or the turn lost with the puzzle's points ("ROSVO").
enum class SegmentKind { Points, Ohi, Rosvo };

struct Segment {
    SegmentKind kind = SegmentKind::Points;
    int value = 0; // points for each letter; 0 for the two losses
};

inline const QString OhiLabel = QStringLiteral("OHI");
inline const QString RosvoLabel = QStringLiteral("ROSVO");

// What a caption of the wheel means. The wheel's segments (`Memo3`) are kept as their texts,
// as they are drawn; this is the one place that reads them.
Segment segmentOf(const QString& label);

// The nine captions `rn1`..`rn9` the wheel shows before its first spin.
const std::array<QString, 9>& startCaptions();

} // namespace kp

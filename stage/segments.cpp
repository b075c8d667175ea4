/*
 * Turns wheel captions into segment kinds and values, and supplies the nine captions the wheel
 * shows before its first spin.
 */
#include "stage/Segments.h"

namespace kp {

Segment segmentOf(const QString& label)
{
    if (label == OhiLabel)
        return {SegmentKind::Ohi, 0};
    if (label == RosvoLabel)
        return {SegmentKind::Rosvo, 0};
    // Any other caption counts as points: "850" is worth 850, while text that is not a number, or
    // zero or less, is worth 0.
    bool number = false;
    const int value = label.toInt(&number);
    return {SegmentKind::Points, number && value > 0 ? value : 0};
}

const std::array<QString, 9>& startCaptions()
{
    // These fill rn[1..9] in order, so OHI starts under the pointer.
    static const std::array<QString, 9> captions{QStringLiteral("200"), QStringLiteral("800"), QStringLiteral("150"),
                                                  RosvoLabel,              QStringLiteral("150"), QStringLiteral("850"),
                                                  QStringLiteral("300"), QStringLiteral("1300"), OhiLabel};
    return captions;
}

} // namespace kp

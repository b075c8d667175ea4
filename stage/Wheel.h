#pragma once
#include <QString>
#include <array>

namespace kp {

// The wheel picture `r` and its nine rotated captions `rn1`..`rn9` (index 1..9; `rn9` is under the pointer).
struct WheelModel {
    int frame = 1;   // the wheel frame last drawn, 1..9
    int pointer = 2; // the pointer picture last drawn: 1 = rp1, 2 = rp2
    std::array<QString, 10> rn{{QString(), QStringLiteral("200"), QStringLiteral("800"), QStringLiteral("150"),
                                QStringLiteral("ROSVO"), QStringLiteral("150"), QStringLiteral("850"),
                                QStringLiteral("300"), QStringLiteral("1300"), QStringLiteral("OHI")}};
    quint64 revision = 0;
};

} // namespace kp

#pragma once
#include <QString>

namespace kp {

// The solve dialog `Form2` as the rules see it.
struct SolveForm {
    static constexpr int CountdownTickMs = 1000; // the bonus round's countdown, a second a step
    QString EditMask;             // the input template of MaskEdit1, built at each puzzle layout
    bool visible = false;
    bool countdownVisible = false; // Label1, the seconds left in the bonus round
    bool giveUpVisible = false;    // BitBtn2 "Luovuta"
    QString Label1 = QStringLiteral("30");
    quint64 emptied = 0;          // grows each time the answer field is to be emptied
};

} // namespace kp

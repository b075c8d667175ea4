#pragma once
#include <QString>

namespace kp {

// The solve dialog `Form2` as plain data.
struct SolveForm {
    QString EditMask;   // the input template of MaskEdit1, built at each puzzle layout
    QString text;       // what has been typed
    bool visible = false;
    bool countdownVisible = false;
};

} // namespace kp

#pragma once
#include "game/Colours.h"
#include "view/FixedDialog.h"
#include <functional>

namespace kp {

// The puzzle-result dialog "Kiepura 2001". It is the last window made at start, and its
// creation greets the players with the start-up cue.
class TForm7 final : public FixedDialog {
    Q_OBJECT
public:
    TForm7(QWidget* parent, const std::function<void()>& created)
        : FixedDialog(parent, "Form7", QStringLiteral("Kiepura 2001"), QSize(267, 295), colour::Green)
    {
        created();
    }
};

} // namespace kp

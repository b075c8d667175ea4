#pragma once
#include "game/Colours.h"
#include "view/FixedDialog.h"

namespace kp {

// "Lisää tehtävä": the puzzle editor, a dialog beside the running game.
class TForm4 final : public FixedDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent)
        : FixedDialog(parent, "Form4", QStringLiteral("Lisää tehtävä"), QSize(289, 340), colour::Face)
    {
    }
};

} // namespace kp

#pragma once
#include "game/Colours.h"
#include "view/FixedDialog.h"

namespace kp {

// "Arvaa tehtävä": the solve dialog, placed over the main window while a human solves.
class TForm2 final : public FixedDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent)
        : FixedDialog(parent, "Form2", QStringLiteral("Arvaa tehtävä"), QSize(383, 72), colour::Face)
    {
        // No caption buttons at all: the dialog closes only through its own buttons.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    }
};

} // namespace kp

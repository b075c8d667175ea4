#pragma once
#include "game/Colours.h"
#include "view/FixedDialog.h"

namespace kp {

// "Ranking lista": the three best bonus players.
class TForm6 final : public FixedDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent)
        : FixedDialog(parent, "Form6", QStringLiteral("Ranking lista"), QSize(320, 213), colour::Green)
    {
        setWindowFlag(Qt::WindowStaysOnTopHint);
    }
};

} // namespace kp

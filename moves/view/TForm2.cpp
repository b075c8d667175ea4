/*
 * Builds the solve dialog's widgets and turns their clicks into calls on Game through act, which
 * then calls onChange. The dialog holds no game state of its own: sync copies the game's SolveForm
 * into it. sync rebuilds the template only when the mask changes, empties the field when the
 * emptied counter moves, and shows or hides the dialog on each change of visibility.
 */
#include "moves/view/TForm2.h"
#include "game/Colours.h"
#include "game/Game.h"
#include "moves/view/AnswerField.h"
#include "view/Placement.h"
#include "view/Widgets.h"
#include <QPushButton>

namespace kp {

TForm2::TForm2(Game& game, QWidget* mainWindow)
    : FixedDialog(mainWindow, "Form2", QStringLiteral("Arvaa tehtävä"), QSize(383, 72), colour::Face), game_(game),
      main_(mainWindow)
{
    // No caption buttons at all: the dialog closes only through its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    centreOnShow = false;
    MaskEdit1_ = new AnswerField(this);
    MaskEdit1_->setGeometry(8, 8, 369, 26);
    MaskEdit1_->setFont(courier(16, true));
    MaskEdit1_->setStyleSheet(QStringLiteral("QLineEdit { background: #0000ff; color: white; border: none; }"));
    Label1_ = makeLabel(this, "Label1", QRect(8, 40, 57, 25), courier(24, true));
    paint(Label1_, colour::Blue, colour::White);
    BitBtn1_ = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1_->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1_->setGeometry(300, 40, 75, 25);
    // The answer field ignores Enter, so Enter presses this default button.
    BitBtn1_->setDefault(true);
    BitBtn2_ = new QPushButton(QStringLiteral("Luovuta"), this);
    BitBtn2_->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2_->setGeometry(72, 40, 75, 25);
    // Without autoDefault, "Luovuta" never becomes the Enter target, even when it has focus.
    BitBtn2_->setAutoDefault(false);
    connect(BitBtn1_, &QPushButton::clicked, this, [this] { act([this] { game_.BitBtn1Click(MaskEdit1_->answer()); }); });
    connect(BitBtn2_, &QPushButton::clicked, this, [this] { act([this] { game_.BitBtn2Click(); }); });
}

void TForm2::act(const std::function<void()>& handler)
{
    handler();
    // onChange is optional; when it is unset, the handler alone runs.
    if (onChange)
        onChange();
}

// Esc is "Luovuta" while it is offered; a regular attempt has no way back.
void TForm2::reject()
{
    // Overriding reject stops QDialog from hiding the dialog by itself; Esc acts only as a click
    // on a visible "Luovuta".
    if (BitBtn2_->isVisible())
        BitBtn2_->click();
}

void TForm2::sync()
{
    const SolveForm& f = game_.form2();
    // Comparing against the last mask seen keeps the typed letters across repeated syncs, because
    // setTemplate resets the field.
    if (f.EditMask != mask_) {
        mask_ = f.EditMask;
        MaskEdit1_->setTemplate(mask_);
    }
    // emptied is a counter, so each new empty request is seen even when the flag-like state would
    // look unchanged.
    if (f.emptied != emptied_) {
        emptied_ = f.emptied;
        MaskEdit1_->empty();
    }
    Label1_->setText(f.Label1);
    Label1_->setVisible(f.countdownVisible);
    BitBtn2_->setVisible(f.giveUpVisible);
    // Showing and hiding happen only on a change, so a repeated sync neither moves the dialog nor
    // takes focus again.
    if (f.visible && !isVisible())
        FormShow();
    else if (!f.visible && isVisible())
        hide();
}

// 40 pixels right of and 277 below the main window's top-left corner, kept inside the screen.
void TForm2::FormShow()
{
    show();
    placeOnScreen(this, main_->frameGeometry().topLeft() + QPoint(40, 277));
    raise();
    activateWindow();
    // Focus goes to the answer field so typing goes straight into the template.
    MaskEdit1_->setFocus();
}

} // namespace kp

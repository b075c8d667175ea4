/*
 * Plays a person at the game's windows, one step per call to `act`, which either answers whichever
 * dialog is on top or, until the game has started, walks through the settings and then "Uusi...".
 * The setup goes one menu command per call, so any message a command brings is closed by `answer`
 * on a later call before the next command is picked. `answer` fills the new-game dialog when it is
 * on top, counts each result dialog, and closes the dialog. `over` needs the game to have had a
 * player at some point and then none, with no dialog left open.
 */
#include "bench/ThreeComputers.h"
#include "game/view/CountBox.h"
#include "game/view/GameWindows.h"
#include "view/DialogRunner.h"
#include <QAction>
#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace kp::bench {

namespace {
template <typename T>
T* child(QObject* parent, const char* name)
{
    // A null parent gives null, and `click` ignores a null button, so a missing widget just skips
    // that step.
    return parent ? parent->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

void click(QAbstractButton* b)
{
    if (b && b->isVisible() && b->isEnabled())
        b->click();
}

// Picks a menu command as a person does: the menu drops down first.
void pick(TForm1& form1, const char* menu, const char* item)
{
    // The action is triggered only if it is still enabled after the menu has been told it is about
    // to show.
    if (auto* m = child<QMenu>(&form1, menu))
        Q_EMIT m->aboutToShow();
    if (auto* a = child<QAction>(&form1, item); a && a->isEnabled())
        a->trigger();
}
} // namespace

ThreeComputers::ThreeComputers(GameWindows& windows, int puzzles, bool fast)
    : windows_(windows), puzzles_(puzzles), fast_(fast)
{
}

bool ThreeComputers::act()
{
    const Game& g = windows_.game();
    // Once a player has been seen the flag stays set, so `over` can tell the end of the game from
    // the time before it started.
    playing_ = playing_ || g.state().player != 0;
    if (windows_.form1().dialogRunner().anyOpen()) {
        answer();
        return true;
    }
    // The new-game dialog only has to exist under the main window here, not be open; `anyOpen` has
    // already been checked above.
    if (!started_ && windows_.form1().findChild<QDialog*>(QStringLiteral("Form3"))) {
        start();
        return true;
    }
    return false;
}

bool ThreeComputers::over() const
{
    return playing_ && windows_.game().state().player == 0 && !windows_.form1().dialogRunner().anyOpen();
}

// Silent (the speakers are not what is measured), at the pace asked for, then "Uusi...": one
// command at a time, each once the message it may bring has been closed.
void ThreeComputers::start()
{
    TForm1& form1 = windows_.form1();
    const auto checked = [&form1](const char* name) {
        auto* a = child<QAction>(&form1, name);
        return a && a->isChecked();
    };
    // Only one command is picked per call: first "net1" is unchecked, then "Nopeattietokoneet1" is
    // toggled until it matches `fast_`, and only then "Uusi1".
    if (checked("net1")) {
        pick(form1, "Asetukset1", "net1");
    } else if (checked("Nopeattietokoneet1") != fast_) {
        pick(form1, "Asetukset1", "Nopeattietokoneet1");
    } else {
        pick(form1, "Peli1", "Uusi1");
        started_ = true;
    }
}

void ThreeComputers::answer()
{
    QDialog* d = windows_.form1().dialogRunner().top();
    if (auto* box = qobject_cast<QMessageBox*>(d)) {
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        // Yes is preferred so that a question is accepted; a plain message is closed with Ok.
        click(yes ? yes : box->button(QMessageBox::Ok));
        return;
    }
    if (d->objectName() == u"Form3")
        fillNewGame();
    if (d->objectName() == u"Form7")
        ++results_;
    // The first of these buttons found on the dialog is clicked, and only that one.
    for (const char* ok : {"BitBtn1", "Button1"})
        if (auto* b = child<QPushButton>(d, ok)) {
            click(b);
            return;
        }
}

// "1 Peli" of the given puzzles; the players "Tietokone" at "Huono", "Hyvä" and "Huippu".
void ThreeComputers::fillNewGame()
{
    QDialog* d = windows_.form1().dialogRunner().top();
    if (auto* type = child<QGroupBox>(d, "RadioGroup4"))
        click(type->findChildren<QRadioButton*>().value(0));
    if (auto* count = child<CountBox>(d, "SpinEdit1"))
        count->setText(QString::number(puzzles_));
    for (int p = 0; p < 3; ++p) {
        // For player p the buttons are RadioButton2, 4 and 6, and the level is the p-th button of
        // RadioGroup1 to 3: player 1 gets RadioButton4 and the second level of RadioGroup2.
        click(d->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(2 * p + 2)));
        if (auto* levels = d->findChild<QGroupBox*>(QStringLiteral("RadioGroup%1").arg(p + 1)))
            click(levels->findChildren<QRadioButton*>().value(p));
    }
}

} // namespace kp::bench

/*
 * Runs one chaos sitting on the game's real Qt widgets. WindowsSitting is a Sitting. Its start
 * builds GameWindows, hooks the form's timer driver to a VirtualTimers clock and shows the main
 * form. Its perform turns each Action into a synthetic click, key events, a menu trigger or a
 * dialog answer on widgets found by object name, then drains the event queue. Its wait fires the
 * next timer the virtual clock picks. Its close tears the windows down and resets the clock.
 * playWindows runs one such sitting with the given seed and options.
 */
#include "chaos/WindowsChaos.h"
#include "chaos/ChaosSitting.h"
#include "game/view/GameWindows.h"
#include "host/VirtualTimers.h"
#include "stage/LetterTiles.h"
#include "view/DialogRunner.h"
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <span>

namespace kp::chaos {

namespace {
using Kind = Action::Kind;

template <typename T>
T* child(QWidget* parent, const QString& name)
{
    // A null parent gives null, so lookups on a dialog that is not open fall through to click,
    // which ignores null.
    return parent ? parent->findChild<T*>(name) : nullptr;
}

// A click as a person makes it: only on what is on the screen and enabled.
void click(QWidget* w)
{
    // A null from a failed lookup, a hidden widget or a disabled one is skipped silently, so an
    // action aimed at something not on the screen does nothing instead of failing.
    if (w && w->isVisible() && w->isEnabled())
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// Each character as a keyboard sends it: a press carrying its text (Ä too), then the release.
void type(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        // Carriage return becomes Return and escape becomes Escape; any other character uses its
        // upper-case code point as the key, so "ä" is sent with the key of "Ä" while the event
        // text stays "ä".
        const int key = c == u'\r' ? int(Qt::Key_Return) : c == u'\x1b' ? int(Qt::Key_Escape) : int(c.toUpper().unicode());
        // Escape carries no text, so a line edit receiving it inserts no control character.
        const QString typed = c == u'\x1b' ? QString() : QString(c);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(w, &release);
    }
}

// Holds the windows and the virtual clock of one sitting; start must come before perform, wait or
// close, since all of them go through windows_.
class WindowsSitting final : public Sitting {
protected:
    Game& game() override { return windows_->game(); }
    void start(const QString& store) override;
    void close() override;
    bool wait() override;
    void perform(const Action& a) override;

private:
    TForm1& form1() { return windows_->form1(); }
    void settle() { QCoreApplication::processEvents(); }
    void answer(const Action& a);
    void fillNewGame(QDialog* d, const Setup& s);
    void menu(MenuItem item);
    void edit(const Action& a);
    void solve(const Action& a);
    std::unique_ptr<GameWindows> windows_;
    VirtualTimers clock_;
    // A separate Agent, seeded with a constant, supplies the random text typed into the editor's
    // fields.
    Agent editorChance_{0xed17};
};

void WindowsSitting::start(const QString&)
{
    windows_ = std::make_unique<GameWindows>();
    // Each time the game changes a timer, the driver hands its current state to the virtual clock,
    // so wait fires timers on virtual time, not wall time.
    form1().timerDriver = [this](TimerId id) { clock_.changed(id, windows_->game().timer(id)); };
    for (const TimerSpec& t : Timers) // whatever the start switched on before the driver was in place
        clock_.changed(t.id, game().timer(t.id));
    form1().show();
    settle();
    // A second pass handles events that were posted while the first was being processed.
    settle();
}

void WindowsSitting::close()
{
    form1().close();
    windows_.reset();
    // A fresh clock keeps timers of the closed windows from being fired in the next sitting.
    clock_ = VirtualTimers{};
    settle();
}

bool WindowsSitting::wait()
{
    TimerId id{};
    // The clock is given each timer's interval through the callback; false means it has nothing to
    // fire.
    if (!clock_.next(id, [this](TimerId t) { return game().timer(t).interval(); }))
        return false;
    form1().fire(id);
    settle();
    return true;
}

void WindowsSitting::perform(const Action& a)
{
    // Tiles, buttons and the wheel are looked up under the central widget, while keys go to the
    // form itself.
    QWidget* main = form1().centralWidget();
    switch (a.kind) {
    case Kind::Answer:
        answer(a);
        break;
    case Kind::ClearRanking:
        // The button is looked up on whichever dialog is topmost; if that dialog has none, nothing
        // happens.
        click(child<QPushButton>(form1().dialogRunner().top(), QStringLiteral("SpeedButton1")));
        break;
    case Kind::Tile: {
        const auto& tiles = a.vowel ? std::span<const TileSpec>(VowelTiles) : std::span<const TileSpec>(ConsonantTiles);
        // The index wraps over the chosen table, so any index names a tile: with a table of 21
        // tiles, index 23 clicks tile 2.
        click(child<QWidget>(main, QString::fromLatin1(tiles[std::size_t(a.index) % tiles.size()].name)));
        break;
    }
    case Kind::Button:
        // Buttons are named from 1: index 0 clicks "t1".
        click(child<QWidget>(main, QStringLiteral("t%1").arg(a.index + 1)));
        break;
    case Kind::Wheel:
        click(child<QWidget>(main, QStringLiteral("r")));
        break;
    case Kind::Key:
        type(&form1(), a.text);
        break;
    case Kind::Menu:
        menu(a.menu);
        break;
    case Kind::EditorSave:
    case Kind::EditorCancel:
        edit(a);
        break;
    case Kind::SolveOk:
    case Kind::GiveUp:
        solve(a);
        break;
    case Kind::Wait:
    case Kind::Close:
        break;
    }
    // Draining the queue after every action puts the handlers' results in place before perform
    // returns, Wait and Close included.
    settle();
}

void WindowsSitting::answer(const Action& a)
{
    QDialog* d = form1().dialogRunner().top();
    if (!d)
        return;
    // A yes clicks Yes if the box has it, else Ok; otherwise, and for every no, Escape goes to the
    // box.
    if (auto* box = qobject_cast<QMessageBox*>(d)) {
        if (a.yes && box->button(QMessageBox::Yes))
            click(box->button(QMessageBox::Yes));
        else if (a.yes && box->button(QMessageBox::Ok))
            click(box->button(QMessageBox::Ok));
        else
            QTest::keyClick(box, Qt::Key_Escape);
        return;
    }
    // Form3 is filled in only for a yes; a no goes on to the Escape below.
    if (d->objectName() == u"Form3" && a.yes)
        fillNewGame(d, a.setup);
    if (!a.yes) {
        QTest::keyClick(d, Qt::Key_Escape);
        return;
    }
    // The first of BitBtn1 or Button1 that exists is clicked; a dialog with neither stays open.
    for (const char* ok : {"BitBtn1", "Button1"})
        if (auto* b = child<QPushButton>(d, QString::fromLatin1(ok))) {
            click(b);
            return;
        }
}

void WindowsSitting::fillNewGame(QDialog* d, const Setup& s)
{
    const char* const types[2] = {"1 Peli", "1 Tehtävä"};
    // The game type is chosen by the radio button's text: the second entry when s.single is set,
    // the first otherwise.
    for (QRadioButton* r : d->findChildren<QRadioButton*>())
        if (r->text() == QString::fromUtf8(types[s.single ? 1 : 0]))
            click(r);
    // The count box is a spin box; its keys go to it, and its text is its line edit's.
    if (auto* count = child<QAbstractSpinBox>(d, QStringLiteral("SpinEdit1")); count && count->isVisible()) {
        // Selecting first makes the typed count replace the old value.
        count->selectAll();
        type(count, s.count);
    }
    if (auto* topics = child<QComboBox>(d, QStringLiteral("ComboBox1")); topics && topics->isVisible())
        topics->setCurrentIndex(std::min(s.topic, topics->count() - 1));
    for (int p = 0; p < 3; ++p) {
        if (auto* name = child<QLineEdit>(d, QStringLiteral("Edit%1").arg(p + 1))) {
            name->selectAll();
            // Delete on the selection empties the field, so the typed name replaces the old one.
            QTest::keyClick(name, Qt::Key_Delete);
            type(name, s.names[std::size_t(p)]);
        }
        // Each player has two buttons numbered in pairs: player p gets 2p+1, or 2p+2 when computer
        // is set, so p = 1 clicks RadioButton3 or RadioButton4.
        click(child<QRadioButton>(d, QStringLiteral("RadioButton%1").arg(2 * p + (s.computer[std::size_t(p)] ? 2 : 1))));
        if (auto* group = child<QWidget>(d, QStringLiteral("RadioGroup%1").arg(p + 1))) {
            const QList<QRadioButton*> levels = group->findChildren<QRadioButton*>();
            if (!levels.isEmpty())
                click(levels[std::min(s.level[std::size_t(p)], int(levels.size()) - 1)]);
        }
    }
}

// A person reaches the menu only while no dialog runs; it asks the game about "Uusi..." as it drops down.
void WindowsSitting::menu(MenuItem item)
{
    if (form1().dialogRunner().anyOpen() || !form1().menuBar()->isEnabled())
        return;
    auto* peli = form1().findChild<QMenu*>(QStringLiteral("Peli1"));
    // Emitting aboutToShow by hand runs the game's handler without opening the menu, so the
    // enabled state checked below is current.
    Q_EMIT peli->aboutToShow();
    const char* const names[] = {"Uusi1", "Enntykset1", "net1", "Nopeattietokoneet1", "Snnt1", "Kuurasoft1", "Listehtv1", "Tietoja1"};
    // int(item) indexes names, so this list must follow the order of MenuItem.
    auto* action = form1().findChild<QAction*>(QString::fromLatin1(names[int(item)]));
    if (action && action->isEnabled())
        action->trigger();
}

// The game's window of that name, when it is on the screen.
QWidget* shownWindow(const char* name)
{
    // Only visible top-level widgets count; a hidden window of the same name gives null.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1StringView(name) && w->isVisible())
            return w;
    return nullptr;
}

void WindowsSitting::edit(const Action& a)
{
    QWidget* editor = shownWindow("Form4");
    if (!editor)
        return;
    if (a.kind == Kind::EditorCancel) {
        click(child<QPushButton>(editor, QStringLiteral("BitBtn2")));
        return;
    }
    // Each visible one of Edit1 to Edit6 gets a fresh random text from editorChance_, then BitBtn1
    // is clicked.
    for (int k = 1; k <= 6; ++k)
        if (auto* e = child<QLineEdit>(editor, QStringLiteral("Edit%1").arg(k)); e && e->isVisible())
            type(e, editorChance_.randomText(14));
    click(child<QPushButton>(editor, QStringLiteral("BitBtn1")));
}

void WindowsSitting::solve(const Action& a)
{
    QWidget* form2 = shownWindow("Form2");
    if (!form2)
        return;
    if (a.kind == Kind::GiveUp) {
        click(child<QPushButton>(form2, QStringLiteral("BitBtn2")));
        return;
    }
    // The answer goes into the first line edit found in Form2.
    if (auto* field = form2->findChild<QLineEdit*>())
        type(field, a.text);
    click(child<QPushButton>(form2, QStringLiteral("BitBtn1")));
}
} // namespace

ChaosRecord playWindows(quint64 seed, const ChaosOptions& options)
{
    // Each call builds its own sitting, with its own windows, clock and editor agent.
    WindowsSitting sitting;
    return sitting.run(seed, options);
}

} // namespace kp::chaos

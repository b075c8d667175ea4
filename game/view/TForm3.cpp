/*
 * The "Uusi peli" dialog, whose values live in the game's new-game form. open copies that form
 * into the widgets (load), shows the dialog through the DialogRunner and copies the widgets back
 * into the form (store) when the dialog ends, whatever the answer. While the dialog is open,
 * clicks and key releases go to the game's handlers, and refresh then applies the form's panel
 * visibility, enabled level groups and focus request. refresh only reads the form, so it shows
 * whatever state the game's handlers have left.
 */
#include "game/Colours.h"
#include "game/Game.h"
#include "game/view/CountBox.h"
#include "game/view/TForm3.h"
#include "view/DialogRunner.h"
#include "view/ListFit.h"
#include "view/Widgets.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kp {

namespace {
struct PlayerSpec {
    const char *panel, *heading, *nameLabel, *edit, *human, *computer, *levels;
    int top;
};
// Three player panels stacked down the dialog at y 25, 127 and 230; each is 93 high.
constexpr PlayerSpec Players[3] = {
    {"Panel1", "Label10", "Label9", "Edit1", "RadioButton1", "RadioButton2", "RadioGroup1", 25},
    {"Panel2", "Label8", "Label7", "Edit2", "RadioButton3", "RadioButton4", "RadioGroup2", 127},
    {"Panel3", "Label5", "Label6", "Edit3", "RadioButton5", "RadioButton6", "RadioGroup3", 230},
};
// The key code handed to the game for Return and for keypad Enter, in place of Qt's own key codes.
constexpr int EnterKey = 13;

QRadioButton* radio(QWidget* parent, const char* name, const QString& caption, QPoint at)
{
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->move(at);
    b->adjustSize();
    return b;
}

// Button ids equal the item positions, so checkedId and button(id) map straight onto the form's
// indices.
QGroupBox* group(QWidget* parent, const char* name, const QString& caption, QRect geometry, const QStringList& items,
                 QButtonGroup*& buttons)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    buttons = new QButtonGroup(box);
    for (int k = 0; k < items.size(); ++k)
        buttons->addButton(radio(box, "", items[k], QPoint(10, 20 + 20 * k)), k);
    return box;
}

QFrame* frame(QWidget* parent, const char* name, QRect geometry, bool bevel)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(geometry);
    if (bevel)
        f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return f;
}
} // namespace

TForm3::TForm3(Game& game, QWidget* parent)
    : FixedDialog(parent, "Form3", QStringLiteral("Uusi peli"), QSize(440, 370), colour::Face), game_(game),
      form_(game.newGameInput())
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    buildGameType();
    makeLabel(this, "Label2", QRect(143, 7, 120, 16), courier(11, true), Qt::AlignLeft)->setText(QStringLiteral("Pelaajat :"));
    for (int p = 0; p < 3; ++p)
        buildPlayer(p);
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setGeometry(0, 329, 441, 2);
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    auto* cancel = new QPushButton(QStringLiteral("Peruuta"), this);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    cancel->setGeometry(248, 337, 87, 27);
    // Only OK is the default button, so Enter never presses Cancel.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("BitBtn1"));
    ok_->setGeometry(344, 337, 86, 27);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm3::buildGameType()
{
    group(this, "RadioGroup4", QStringLiteral(" Peli tyyppi : "), QRect(13, 9, 121, 95),
          {QStringLiteral("1 Peli"), QStringLiteral("1 Tehtävä")}, type_);
    // The game sees the new type first; refresh then shows the panel that goes with it.
    connect(type_, &QButtonGroup::idClicked, this, [this](int id) {
        game_.RadioGroup4Click(id);
        refresh();
    });

    // Panel5 and Panel4 share the same place; refresh shows whichever one the form marks visible.
    Panel5_ = frame(this, "Panel5", QRect(5, 112, 133, 70), false);
    makeLabel(Panel5_, "Label3", QRect(9, 10, 124, 16), courier(11), Qt::AlignLeft)->setText(QStringLiteral("Tehtävien määrä :"));
    SpinEdit1_ = new CountBox(Panel5_);
    SpinEdit1_->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1_->setGeometry(9, 34, 40, 23);
    // The filter passes key releases in the count box to the game.
    SpinEdit1_->installEventFilter(this);
    makeLabel(Panel5_, "Label4", QRect(55, 38, 78, 16), courier(11), Qt::AlignLeft)->setText(QStringLiteral("+ Bonus t."));

    Panel4_ = frame(this, "Panel4", QRect(5, 112, 133, 70), false);
    makeLabel(Panel4_, "Label1", QRect(9, 10, 124, 16), courier(11), Qt::AlignLeft)->setText(QStringLiteral("Tehtävän aihe:"));
    ComboBox1_ = new QComboBox(Panel4_);
    ComboBox1_->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1_->setGeometry(9, 34, 121, 23);
    ComboBox1_->installEventFilter(this);
    keepEntriesWhole(ComboBox1_);
}

void TForm3::buildPlayer(int index)
{
    const PlayerSpec& s = Players[index];
    QFrame* panel = frame(this, s.panel, QRect(143, s.top, 287, 93), true);
    makeLabel(panel, s.heading, QRect(8, 6, 120, 16), courier(11, true), Qt::AlignLeft)
        ->setText(QStringLiteral("Pelaaja %1.").arg(index + 1));
    makeLabel(panel, s.nameLabel, QRect(8, 32, 50, 16), courier(11), Qt::AlignLeft)->setText(QStringLiteral("Nimi :"));
    PlayerWidgets& w = players_[index];
    w.name = new QLineEdit(panel);
    w.name->setObjectName(QString::fromLatin1(s.edit));
    w.name->setGeometry(58, 28, 104, 22);
    // Names are cut at the form's name length as they are typed.
    w.name->setMaxLength(NewGameForm::NameLength);
    w.human = radio(panel, s.human, QStringLiteral("Ihminen"), QPoint(8, 54));
    w.computer = radio(panel, s.computer, QStringLiteral("Tietokone"), QPoint(8, 72));
    // An id-less group that makes human and computer exclusive within this panel only.
    auto* exclusive = new QButtonGroup(panel);
    exclusive->addButton(w.human);
    exclusive->addButton(w.computer);
    w.levelGroup = group(panel, s.levels, QStringLiteral(" Taso : "), QRect(172, 4, 108, 84),
                         {QStringLiteral("Huono"), QStringLiteral("Hyvä"), QStringLiteral("Huippu")}, w.levels);
    connect(w.human, &QRadioButton::clicked, this, [this, index] {
        game_.RadioButtonClick(index + 1, false);
        refresh();
    });
    connect(w.computer, &QRadioButton::clicked, this, [this, index] {
        game_.RadioButtonClick(index + 1, true);
        refresh();
    });
}

void TForm3::load()
{
    type_->button(form_.RadioGroup4)->setChecked(true);
    SpinEdit1_->setText(form_.SpinEdit1);
    ComboBox1_->clear();
    ComboBox1_->addItems(form_.ComboBox1);
    ComboBox1_->setCurrentIndex(form_.ComboBox1Index);
    for (int p = 0; p < 3; ++p) {
        const NewGameForm::PlayerPanel& model = form_.players[p];
        PlayerWidgets& w = players_[p];
        w.name->setText(model.name);
        (model.computer ? w.computer : w.human)->setChecked(true);
        // A level with no matching button leaves the level buttons as they were.
        if (QAbstractButton* level = w.levels->button(model.level))
            level->setChecked(true);
    }
    // Visibility, enabled groups and focus follow the values just loaded.
    refresh();
}

void TForm3::store()
{
    // checkedId gives -1 when no button of the group is checked.
    form_.RadioGroup4 = type_->checkedId();
    form_.SpinEdit1 = SpinEdit1_->text();
    form_.ComboBox1Index = ComboBox1_->currentIndex();
    for (int p = 0; p < 3; ++p) {
        NewGameForm::PlayerPanel& model = form_.players[p];
        const PlayerWidgets& w = players_[p];
        model.name = w.name->text();
        model.computer = w.computer->isChecked();
        model.level = w.levels->checkedId();
    }
}

void TForm3::refresh()
{
    Panel4_->setVisible(form_.Panel4Visible);
    Panel5_->setVisible(form_.Panel5Visible);
    for (int p = 0; p < 3; ++p)
        players_[p].levelGroup->setEnabled(form_.players[p].levelEnabled);
    // The focus request is used once and then cleared, so later refreshes leave the focus where
    // the player puts it.
    if (form_.focus == NewGameForm::Focus::Ok) {
        ok_->setFocus();
        form_.focus = NewGameForm::Focus::None;
    }
}

void TForm3::open(DialogRunner& runner, std::function<void(bool)> done)
{
    load();
    // store runs on both OK and Cancel, so the form always holds what was on the screen; done gets
    // true only for Accepted.
    runner.open(*this, [this, done = std::move(done)](int result) {
        store();
        done(result == QDialog::Accepted);
    });
}

// A key let go in the count box or the topic list goes to the game, which moves the focus to OK
// on Enter. Enter itself is left to the dialog: OK is its default button.
bool TForm3::eventFilter(QObject* watched, QEvent* event)
{
    // Only key releases are passed on, and the event still goes to the base filter, so the widgets
    // handle the key as usual.
    if ((watched == SpinEdit1_ || watched == ComboBox1_) && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Return and Enter both map to EnterKey; any other key keeps its Qt code.
        const int code = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ? EnterKey : key->key();
        if (watched == SpinEdit1_)
            game_.SpinEdit1KeyUp(code);
        else
            game_.ComboBox1KeyUp(code);
        refresh();
    }
    return FixedDialog::eventFilter(watched, event);
}

} // namespace kp

/*
 * Builds the "Lisää tehtävä" dialog and mirrors a PuzzleEditor in it. Every user edit, pick or
 * click goes through perform, which hands it to the editor, then calls sync and onChange. sync
 * copies the editor's state back into the widgets, but only when the editor's revision has moved.
 * The widgets report only user actions (textEdited, activated, idClicked), so sync's own setText,
 * setChecked and setCurrentIndex calls never feed back into the editor. A scaled PreviewBoard
 * shows the board the editor paints, and the dialog shows or hides itself as the editor's
 * visible() says.
 */
#include "puzzles/view/TForm4.h"
#include "game/Colours.h"
#include "puzzles/PuzzleEditor.h"
#include "shell/WindowScale.h"
#include "stage/Board.h"
#include "stage/view/BoardView.h"
#include "view/ListFit.h"
#include "view/Placement.h"
#include "view/TextFit.h"
#include "view/Widgets.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace kp {

// The board as the game will lay out the puzzle, drawn small.
class PreviewBoard final : public QWidget {
public:
    explicit PreviewBoard(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Preview")); }
    // Filled by sync through editor_.paintPreview just before each repaint is requested.
    Board board;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::Antialiasing);
        // The picture is drawn in the board's own BoardSize coordinates and stretched to the
        // widget, so with PreviewRect's 270×135 one board unit becomes 270/BoardSize.width()
        // pixels across.
        p.scale(qreal(width()) / BoardSize.width(), qreal(height()) / BoardSize.height());
        paintBoardPicture(p, board);
    }
};

namespace {
// The dialog's own fields keep their places; the preview stands to their right.
constexpr QSize ClientSize = WindowScale::Editor; // the fitted scale makes room for it
// Where FormShow puts the window's top-left before keeping it within the screen's free area.
constexpr QPoint ScreenPlace{211, 143};
constexpr QRect PreviewRect{293, 44, 270, 135};
// The tops of the four row fields, 32 px apart; each row label sits 6 px lower so that its 18-px
// height centres on the 30-px field.
constexpr int RowTops[4] = {44, 76, 108, 140};
const QString FieldStyle = QStringLiteral("QLineEdit { background: #0000ff; color: white; border: none; }");
const QString TopicStyle = QStringLiteral(
    "QComboBox { background: #0000ff; color: white; border: 1px solid #000080; padding-left: 2px; combobox-popup: 0; }"
    "QComboBox:disabled { background: #7f7fbf; color: #e6e6e6; }"
    "QComboBox QAbstractItemView { background: #0000ff; color: white; selection-background-color: #00ff00;"
    " selection-color: black; }");

QLabel* boldLabel(QWidget* parent, const char* name, QPoint at, const QString& text)
{
    QLabel* l = makeLabel(parent, name, QRect(at, QSize(70, 18)), courier(11, true), Qt::AlignLeft | Qt::AlignVCenter);
    l->setText(text);
    return l;
}

// k also names the field "Edit%1" and picks its length limit from PuzzleEditor::maxLength(k), so
// it must be the editor's field number, 1 to 6.
QLineEdit* makeField(QWidget* parent, int k, QRect geometry)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("Edit%1").arg(k));
    e->setGeometry(geometry);
    e->setFrame(false);
    e->setFont(courier(24, true));
    e->setStyleSheet(FieldStyle);
    e->setMaxLength(PuzzleEditor::maxLength(k));
    return e;
}
} // namespace

TForm4::TForm4(PuzzleEditor& editor, QWidget* parent)
    : FixedDialog(parent, "Form4", QStringLiteral("Lisää tehtävä"), ClientSize, colour::Face), editor_(editor)
{
    // FormShow places the window itself, at ScreenPlace.
    centreOnShow = false;
    auto* group = new QGroupBox(QStringLiteral(" Tehtävä: "), this);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    group->setGeometry(6, 0, 277, 35);
    // Ids 0 and 1 are what RadioGroup1Click receives and what sync expects back from
    // editor_.RadioGroup1().
    kind_ = new QButtonGroup(group);
    const QString kinds[2] = {QStringLiteral("Tavallinen"), QStringLiteral("Bonus")};
    for (int k = 0; k < 2; ++k) {
        auto* b = new QRadioButton(kinds[k], group);
        b->setObjectName(kinds[k]);
        b->move(10 + 138 * k, 15);
        b->adjustSize();
        kind_->addButton(b, k);
    }
    connect(kind_, &QButtonGroup::idClicked, this, [this](int k) { perform([this, k] { editor_.RadioGroup1Click(k); }); });

    // Shape1 is 2 px larger than the row fields on every side (x 76 against 78, width 205 against
    // 201, y 42–172 against 44–170), and it is made before them, so it shows as a red border
    // around the four rows.
    auto* shape = new QFrame(this);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setGeometry(76, 42, 205, 130);
    paint(shape, colour::Red, colour::Red);
    buildFields();
    buildLists();
    buildButtons();

    boldLabel(this, "Label8", QPoint(293, 20), QStringLiteral("Näin se näkyy laudalla:"))->resize(270, 18);
    preview_ = new PreviewBoard(this);
    preview_->setGeometry(PreviewRect);
}

void TForm4::buildFields()
{
    const char* rowLabels[4] = {"Label1", "Label2", "Label3", "Label4"};
    for (int k = 1; k <= 4; ++k) {
        boldLabel(this, rowLabels[k - 1], QPoint(6, RowTops[k - 1] + 6), QStringLiteral("Rivi %1 :").arg(k));
        edits_[std::size_t(k - 1)] = makeField(this, k, QRect(78, RowTops[k - 1], 201, 30));
    }
    boldLabel(this, "Label6", QPoint(6, 186), QStringLiteral("Vastaus :"));
    // The answer field reaches under the preview to the dialog's right edge, in a face in which
    // the longest answer a record holds is seen whole, without scrolling.
    QLineEdit* answer = makeField(this, 5, QRect(76, 180, ClientSize.width() - 8 - 76, 30));
    // Courier is fixed-width, so AnswerFieldMax 'W's measure the longest answer; the face is
    // fitted to the field's width less 8 px.
    answer->setFont(fittedFont(answer->font(), QString(PuzzleEditor::AnswerFieldMax, u'W'), answer->width() - 8));
    edits_[4] = answer;
    for (int k = 1; k <= 5; ++k) {
        connect(edits_[std::size_t(k - 1)], &QLineEdit::textEdited, this,
                [this, k](const QString& text) { perform([this, k, text] { editor_.setEdit(k, text); }); });
    }
}

void TForm4::buildLists()
{
    boldLabel(this, "Label5", QPoint(6, 226), QStringLiteral("Aihe :"));
    auto* topics = new QComboBox(this);
    topics->setObjectName(QStringLiteral("ComboBox1"));
    topics->setGeometry(76, 220, 205, 31);
    topics->setFont(courier(20, true));
    topics->setStyleSheet(TopicStyle);
    keepEntriesWhole(topics);
    combos_[0] = topics;
    // Field 6 lies exactly over the topic list and, made after it, above it. sync shows it only
    // when editor_.Edit6Visible(), so the player either types a topic or picks one.
    edits_[5] = makeField(this, 6, QRect(76, 220, 205, 31));
    connect(edits_[5], &QLineEdit::textEdited, this,
            [this](const QString& text) { perform([this, text] { editor_.setEdit(6, text); }); });

    boldLabel(this, "Label7", QPoint(6, 266), QStringLiteral("Avut:"));
    const int lefts[3] = {76, 136, 231};
    for (int k = 2; k <= 4; ++k) {
        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("ComboBox%1").arg(k));
        list->setGeometry(lefts[k - 2], 264, 49, 24);
        list->setFont(courier(13, true));
        list->addItems(PuzzleEditor::comboItems(k));
        combos_[std::size_t(k - 1)] = list;
    }
    for (int k = 1; k <= 4; ++k) {
        connect(combos_[std::size_t(k - 1)], &QComboBox::activated, this,
                [this, k](int index) { perform([this, k, index] { editor_.setComboIndex(k, index); }); });
    }
}

void TForm4::buildButtons()
{
    auto* cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Peruuta"), this);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    cancel->setGeometry(96, 306, 91, 25);
    // Without this, a focused Peruuta would become the default and Enter would cancel; here Enter
    // stays with OK.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, [this] { perform([this] { editor_.BitBtn2Click(); }); });
    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setGeometry(192, 306, 89, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { perform([this] { editor_.BitBtn1Click(); }); });
}

void TForm4::perform(const std::function<void()>& action)
{
    // The editor acts first, then sync makes the widgets match it, and onChange runs last, so its
    // caller already sees a dialog in step with the editor.
    action();
    sync();
    if (onChange)
        onChange();
}

void TForm4::reject()
{
    // FixedDialog::reject is not called: Esc and the close box go to the editor's cancel, and the
    // dialog hides only once sync finds editor_.visible() false.
    perform([this] { editor_.BitBtn2Click(); });
}

void TForm4::sync()
{
    // seen_ starts at ~0, so the first sync runs in full.
    if (editor_.revision() == seen_)
        return;
    seen_ = editor_.revision();
    for (int k = 1; k <= 6; ++k) {
        QLineEdit* e = field(k);
        // Only fields that differ are rewritten, so the field being typed in, which already
        // matches, is left alone. A rewritten field gets its caret back at the old index, because
        // setText moves it to the end.
        if (e->text() != editor_.Edit(k)) {
            const int cursor = e->cursorPosition();
            e->setText(editor_.Edit(k));
            e->setCursorPosition(cursor);
        }
    }
    kind_->button(editor_.RadioGroup1())->setChecked(true);
    QComboBox* topics = combos_[0];
    // The topic entries are rebuilt only when they change, since clear and addItems would drop the
    // pick; the pick of all four lists is set just after.
    if (shownTopics_ != editor_.ComboBox1()) {
        shownTopics_ = editor_.ComboBox1();
        topics->clear();
        topics->addItems(shownTopics_);
    }
    for (int k = 1; k <= 4; ++k)
        combos_[std::size_t(k - 1)]->setCurrentIndex(editor_.comboIndex(k));
    topics->setEnabled(editor_.ComboBox1Enabled());
    field(6)->setVisible(editor_.Edit6Visible());
    for (int k = 2; k <= 4; ++k)
        combos_[std::size_t(k - 1)]->setEnabled(editor_.lettersEnabled());
    editor_.paintPreview(preview_->board);
    preview_->update();
    // FormShow runs only on the change from hidden to shown, so later syncs do not move the window
    // or take the focus again.
    if (editor_.visible() && !isVisible())
        FormShow();
    else if (!editor_.visible() && isVisible())
        hide();
}

// At its place on the screen, kept within the free area; the first row takes the keys. A window
// not yet shown is placed by its frame's corner; once the window manager has framed it, it is
// kept within the screen by its real frame.
void TForm4::FormShow()
{
    if (const QScreen* screen = this->screen())
        move(keptWithin(screen->availableGeometry(), ScreenPlace, size()));
    show();
    QTimer::singleShot(0, this, [this] { placeOnScreen(this, frameGeometry().topLeft()); });
    raise();
    activateWindow();
    field(1)->setFocus();
}

} // namespace kp

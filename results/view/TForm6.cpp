/*
 * Builds the ranking dialog: three rows of rank, name and points labels, a red highlight, a
 * countdown line, a clear button and a close button. The game sets its creation fields through
 * rankingDialogCreated() before the first sync(). After that, sync() copies the game's ranking
 * form into the widgets. The countdown line and the clear button share one place, and sync() shows
 * only the one the form allows.
 */
#include "results/view/TForm6.h"
#include "game/Colours.h"
#include "game/Game.h"
#include "view/TextFit.h"
#include "view/Widgets.h"
#include <QPushButton>

namespace kp {

namespace {
// Object names of one row's rank, name and points labels; entry k is row k+1.
struct RowSpec {
    const char *rank, *name, *points;
};
constexpr RowSpec Rows[RankingRows] = {{"Label2", "Label1", "Label3"}, {"Label5", "Label4", "Label6"}, {"Label8", "Label7", "Label9"}};

// Every ranking text is white on a transparent background and always vertically centred, whatever
// horizontal alignment is passed.
QLabel* text(QWidget* parent, const char* name, QRect place, const QFont& font, Qt::Alignment align)
{
    QLabel* l = makeLabel(parent, name, place, font, align | Qt::AlignVCenter);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAutoFillBackground(false);
    paintText(l, colour::White);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect place)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    b->setFont(courier(13, true));
    return b;
}
} // namespace

TForm6::TForm6(Game& game, QWidget* parent)
    : FixedDialog(parent, "Form6", QStringLiteral("Ranking lista"), QSize(320, 213), colour::Green), game_(game)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    Shape1_ = new QWidget(this);
    Shape1_->setObjectName(QStringLiteral("Shape1"));
    Shape1_->setStyleSheet(QStringLiteral("background: #ff0000; border: 1px solid black;"));
    // The highlight covers the first row (top 8, height 23) with a margin of two pixels; sync()
    // moves it to the marked row.
    Shape1_->setGeometry(6, 6, 309, 27);
    for (int k = 0; k < RankingRows; ++k) {
        // The rows are 40 pixels apart, so their tops are 8, 48 and 88.
        const int top = 8 + 40 * k;
        text(this, Rows[k].rank, QRect(8, top, 30, 23), courier(20, true), Qt::AlignLeft)->setText(QStringLiteral("%1.").arg(k + 1));
        names_[std::size_t(k)] = text(this, Rows[k].name, QRect(40, top, 193, 23), courier(20, true), Qt::AlignLeft);
        points_[std::size_t(k)] = text(this, Rows[k].points, QRect(240, top, 71, 23), courier(20, true), Qt::AlignRight);
    }
    Label10_ = text(this, "Label10", QRect(8, 136, 246, 18), courier(13), Qt::AlignLeft);
    Label10_->setText(QStringLiteral("Päiviä jäljellä finaalipeliin:"));
    Label11_ = text(this, "Label11", QRect(256, 136, 56, 18), courier(13), Qt::AlignLeft);
    // The clear button lies over the countdown labels at y 136; rankingDialogCreated() sets the
    // two visibility flags opposite to each other, so only one of them is ever shown.
    SpeedButton1_ = button(this, "SpeedButton1", QStringLiteral("Tyhjennä ennätykset"), QRect(8, 136, 304, 25));
    // The click is handled by the game, then the widgets are refilled from its form.
    connect(SpeedButton1_, &QPushButton::clicked, this, [this] {
        game_.SpeedButton1Click();
        sync();
    });
    QPushButton* close = button(this, "BitBtn1", QStringLiteral("Sulje"), QRect(120, 176, 57, 25));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // This must come before sync(), which reads the countdown fields it sets.
    game_.rankingDialogCreated();
    sync();
}

void TForm6::sync()
{
    const RankingForm& f = game_.form6();
    for (std::size_t k = 0; k < names_.size(); ++k) {
        names_[k]->setText(f.rows[k].name);
        points_[k]->setText(f.rows[k].points);
        fitLabel(*points_[k], courier(20, true)); // a six-digit total is narrowed into its box
    }
    Shape1_->setVisible(f.Shape1Visible);
    // The game sets the top as rankmark*40-34: mark 1 gives 6 and mark 3 gives 86, two pixels
    // above row tops 8 and 88. The move happens even while the highlight is hidden.
    Shape1_->move(6, f.Shape1Top);
    Label10_->setVisible(f.countdownVisible);
    Label11_->setVisible(f.countdownVisible);
    Label11_->setText(f.Label11);
    SpeedButton1_->setVisible(f.SpeedButton1Visible);
}

} // namespace kp

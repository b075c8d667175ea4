#include "results/view/TForm7.h"
#include "game/Colours.h"
#include "results/ResultForm.h"
#include "stage/BoardGeometry.h"
#include "view/TextFit.h"
#include "view/Widgets.h"
#include <QPushButton>

namespace kp {

namespace {
struct RowSpec {
    const char* name;
    const char* total;
    int left, top;
};
// The third row stands in line with the other two (it was drawn two pixels to the right).
constexpr QSize Client{267, 295};
// The answer's strip under "what comes next", shown only where the dialog must cover the board.
constexpr QRect AnswerStrip{8, 258, 249, 34};
constexpr QPoint JatkaAt{96, 262};
constexpr RowSpec Rows[PlayerCount] = {{"Label1", "Label2", 8, 136}, {"Label3", "Label5", 8, 168}, {"Label33", "Label4", 8, 200}};

QLabel* wrapped(QWidget* parent, const char* name, QRect place, const QFont& font)
{
    QLabel* l = makeLabel(parent, name, place, font, Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
}
} // namespace

TForm7::TForm7(QWidget* parent, const std::function<void()>& created)
    : FixedDialog(parent, "Form7", QStringLiteral("Kiepura 2001"), Client, colour::Green)
{
    setFont(courier(11));
    paint(this, colour::Green, colour::Lime);
    Label9_ = wrapped(this, "Label9", QRect(8, 8, 238, 30), courier(11));
    paintText(Label9_, colour::White);
    makeLabel(this, "Label7", QRect(8, 44, 120, 16), courier(11), Qt::AlignLeft)->setText(QStringLiteral("Palkinto :"));
    Label8_ = wrapped(this, "Label8", QRect(8, 62, 249, 51), courier(16));
    paint(Label8_, colour::Navy, colour::White);
    Label8_->setMargin(2);
    makeLabel(this, "Label6", QRect(8, 117, 160, 16), courier(11), Qt::AlignLeft)->setText(QStringLiteral("Kokonaispisteet:"));
    for (int k = 0; k < PlayerCount; ++k) {
        const RowSpec& r = Rows[k];
        names_[std::size_t(k)] = makeLabel(this, r.name, QRect(r.left, r.top, 170, 20), courier(20, true), Qt::AlignLeft | Qt::AlignVCenter);
        totals_[std::size_t(k)] = makeLabel(this, r.total, QRect(r.left + 170, r.top, 80, 20), courier(20, true), Qt::AlignRight | Qt::AlignVCenter);
        paint(names_[std::size_t(k)], colour::Navy, colour::White);
        paint(totals_[std::size_t(k)], colour::Navy, colour::White);
    }
    Label34_ = wrapped(this, "Label34", QRect(8, 224, 249, 30), courier(11));
    answer_ = wrapped(this, "LabelAnswer", AnswerStrip, courier(11, true));
    paint(answer_, colour::Navy, colour::White);
    answer_->setMargin(2);
    answer_->setAlignment(Qt::AlignCenter);
    answer_->hide();
    auto* jatka = new QPushButton(QStringLiteral("Jatka"), this);
    jatka_ = jatka;
    jatka->setObjectName(QStringLiteral("Button1"));
    jatka->setGeometry(QRect(JatkaAt, QSize(75, 25)));
    jatka->setDefault(true);
    connect(jatka, &QPushButton::clicked, this, &QDialog::accept);
    created();
}

// Every text is shown whole: one that does not fit its box in the dialog's face is condensed,
// and only where that is not enough drawn smaller.
void TForm7::fill(const ResultForm& form)
{
    const auto show = [](QLabel* label, const QString& text, const QFont& face) {
        label->setText(text);
        fitLabel(*label, face);
    };
    show(Label9_, form.Label9, courier(11));
    show(Label8_, form.Label8, courier(16));
    show(Label34_, form.Label34, courier(11));
    show(answer_, form.answer, courier(11, true));
    showAnswer(false);
    for (std::size_t k = 0; k < names_.size(); ++k) {
        show(names_[k], form.rows[k].name, courier(20, true));
        show(totals_[k], form.rows[k].total, courier(20, true));
    }
}

void TForm7::showAnswer(bool shown)
{
    const int grow = shown ? AnswerStrip.height() + 4 : 0;
    answer_->setVisible(shown);
    jatka_->move(JatkaAt + QPoint(0, grow));
    setFixedSize(Client + QSize(0, grow));
}

// The foot of the lowest tiles may be covered (a fifth of a tile, under its letter); any more and
// the dialog grows by the answer's strip and is placed again, covering as little as before. It
// stays grown for the rest of this showing. Whether it has grown is the strip's own state, not
// whether it is on the screen: placed before the dialog shows, the strip is not visible yet.
void TForm7::placedOver(const QRect& covered)
{
    if (covered.height() <= CellSize.height() / 5 || !answer_->isHidden() || answer_->text().isEmpty())
        return;
    showAnswer(true);
    place();
}

} // namespace kp

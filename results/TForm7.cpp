/*
 * Builds the green puzzle-result dialog and fills it from a ResultForm. The constructor lays out
 * the fixed captions, then the wrapped texts for the top line, the prize and what comes next, and
 * three name/total rows. It calls created once every widget exists. fill later sets each text and
 * fits it to its label. Jatka accepts the dialog.
 */
#include "results/TForm7.h"
#include "game/Colours.h"
#include "results/ResultForm.h"
#include "view/TextFit.h"
#include "view/Widgets.h"
#include <QPushButton>

namespace kp {

namespace {
// A row's two label names and the top-left of its name label; the total stands 170 px to the
// right, at the name label's right edge.
struct RowSpec {
    const char* name;
    const char* total;
    int left, top;
};
// The third row stands in line with the other two (it was drawn two pixels to the right).
constexpr RowSpec Rows[3] = {{"Label1", "Label2", 8, 136}, {"Label3", "Label5", 8, 168}, {"Label33", "Label4", 8, 200}};

// Top-aligned and word-wrapped, so a long text runs onto a second line inside the box.
QLabel* wrapped(QWidget* parent, const char* name, QRect place, const QFont& font)
{
    QLabel* l = makeLabel(parent, name, place, font, Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
}
} // namespace

TForm7::TForm7(QWidget* parent, const std::function<void()>& created)
    : FixedDialog(parent, "Form7", QStringLiteral("Kiepura 2001"), QSize(267, 295), colour::Green)
{
    setFont(courier(11));
    paint(this, colour::Green, colour::Lime);
    Label9_ = wrapped(this, "Label9", QRect(8, 8, 238, 30), courier(11));
    paintText(Label9_, colour::White);
    makeLabel(this, "Label7", QRect(8, 44, 120, 16), courier(11), Qt::AlignLeft)->setText(QStringLiteral("Palkinto :"));
    Label8_ = wrapped(this, "Label8", QRect(8, 62, 249, 51), courier(16));
    paint(Label8_, colour::Navy, colour::White);
    // Keeps the prize text 2 px inside the navy box.
    Label8_->setMargin(2);
    makeLabel(this, "Label6", QRect(8, 117, 160, 16), courier(11), Qt::AlignLeft)->setText(QStringLiteral("Kokonaispisteet:"));
    for (int k = 0; k < 3; ++k) {
        const RowSpec& r = Rows[k];
        names_[std::size_t(k)] = makeLabel(this, r.name, QRect(r.left, r.top, 170, 20), courier(20, true), Qt::AlignLeft | Qt::AlignVCenter);
        totals_[std::size_t(k)] = makeLabel(this, r.total, QRect(r.left + 170, r.top, 80, 20), courier(20, true), Qt::AlignRight | Qt::AlignVCenter);
        paint(names_[std::size_t(k)], colour::Navy, colour::White);
        paint(totals_[std::size_t(k)], colour::Navy, colour::White);
    }
    Label34_ = wrapped(this, "Label34", QRect(8, 224, 249, 30), courier(11));
    auto* jatka = new QPushButton(QStringLiteral("Jatka"), this);
    jatka->setObjectName(QStringLiteral("Button1"));
    jatka->setGeometry(96, 262, 75, 25);
    jatka->setDefault(true);
    connect(jatka, &QPushButton::clicked, this, &QDialog::accept);
    // Runs last, when the whole dialog is built.
    created();
}

// Every text is shown whole: one that does not fit its box in the dialog's face is condensed,
// and only where that is not enough drawn smaller.
void TForm7::fill(const ResultForm& form)
{
    // Each label is fitted starting from the face it was built with, which is passed in rather
    // than read from the label.
    const auto show = [](QLabel* label, const QString& text, const QFont& face) {
        label->setText(text);
        fitLabel(*label, face);
    };
    show(Label9_, form.Label9, courier(11));
    show(Label8_, form.Label8, courier(16));
    show(Label34_, form.Label34, courier(11));
    // In a bonus round only rows[1] is filled, so the first and third rows show empty names and
    // totals.
    for (std::size_t k = 0; k < 3; ++k) {
        show(names_[k], form.rows[k].name, courier(20, true));
        show(totals_[k], form.rows[k].total, courier(20, true));
    }
}

} // namespace kp

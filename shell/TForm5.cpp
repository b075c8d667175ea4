/*
 * Builds the fixed-size "Tietoja Kiepurasta" dialog, with a logo on the left, a read-only green
 * pane of notes on the right, and a heading, a version label and two credit rows beneath. The
 * constructor places every child at fixed design coordinates. showEvent renders the logo picture
 * on the first show and sets the version text before letting the base class show the window.
 */
#include "game/Colours.h"
#include "shell/TForm5.h"
#include "view/Pictures.h"
#include "view/Widgets.h"
#include <QPlainTextEdit>

namespace kp {

namespace {
// The notes as the maker wrote them, trailing blanks included.
const char16_t* const Notes[] = {
    u"Uusimman pelin ", u"version saat ", u"netti sivuiltani, ", u"jos sellainen on ", u"ilmestynyt. ",
    u"Versio numero ", u"näkyy netissä ja ", u"sinulla oleva ", u"versio tästä ", u"ikkunasta. ",
    u"Ensimmäisessä ", u"versiossa ei näy ", u"versio numeroa ", u"ollenkaan.", u"", u"Ilmoittakaa ",
    u"kaikista ", u"löytämistänne ", u"bugeista minulle. ", u"Please!", u"", u"Kiepura 2001 (c) ",
    u"Kuurasoft, Routala.",
};
} // namespace

TForm5::TForm5(QWidget* parent)
    : FixedDialog(parent, "Form5", QStringLiteral("Tietoja Kiepurasta"), QSize(338, 265), colour::Green)
{
    // The dialog stays above the game's other windows while it is open.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFont(courier(27, true));
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setGeometry(2, 2, 197, 205);
    logo->setAlignment(Qt::AlignCenter);

    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(201, 2, 137, 205);
    memo->setReadOnly(true);
    memo->setFrameStyle(QFrame::NoFrame);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setFont(courier(11, true));
    QPalette pal = memo->palette();
    pal.setColor(QPalette::Base, QColor::fromRgb(colour::Green));
    pal.setColor(QPalette::Text, Qt::white);
    memo->setPalette(pal);
    // Each entry of Notes becomes one line, so the empty entries give blank lines between
    // paragraphs.
    QStringList lines;
    for (const char16_t* line : Notes)
        lines.append(QString::fromUtf16(line));
    memo->setPlainText(lines.join(u'\n'));

    QLabel* heading = makeLabel(this, "Label1", QRect(2, 208, 278, 18), courier(11, true), Qt::AlignLeft | Qt::AlignVCenter);
    heading->setText(QStringLiteral("Tehtäviä, vihjeitä ja testausta :"));
    paintText(heading, colour::White);
    Label2_ = makeLabel(this, "Label2", QRect(281, 208, 56, 18), courier(11, true), Qt::AlignLeft | Qt::AlignVCenter);
    paintText(Label2_, colour::Lime);
    const char* credits[] = {"Label3", "Label4"};
    const char16_t* names[] = {u"- Puzzle-Pekka", u"- Vihje-Vilma"};
    // The two credit rows sit 20 pixels apart, at y 228 and 248, below the heading at 208.
    for (int k = 0; k < 2; ++k) {
        QLabel* l = makeLabel(this, credits[k], QRect(2, 228 + 20 * k, 300, 18), courier(11, true), Qt::AlignLeft | Qt::AlignVCenter);
        l->setText(QString::fromUtf16(names[k]));
        paintText(l, colour::White);
    }
}

void TForm5::showEvent(QShowEvent* event)
{
    // The logo is drawn when it is first needed, not while the game starts.
    auto* logo = findChild<QLabel*>(QStringLiteral("Image1"));
    // Rendering only while the pixmap is null means later shows reuse the picture made at the
    // first one, drawn at the screen's pixel ratio of that moment.
    if (logo->pixmap().isNull())
        logo->setPixmap(Pictures::instance().svg(QStringLiteral("logo"), QSize(197, 205), devicePixelRatioF()));
    // Label2_ gets its text here rather than in the constructor, so it is empty until the dialog
    // is first shown.
    Label2_->setText(QStringLiteral("Ver:1.3"));
    FixedDialog::showEvent(event);
}

} // namespace kp

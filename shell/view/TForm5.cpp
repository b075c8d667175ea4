/*
 * Builds the about dialog at fixed pixel positions. The logo and the credit lines are clickable
 * labels, the maker's notes sit in a read-only text box, and the version goes in a label. Every
 * clickable label is recorded in links_ with its page, and a click goes through the caller's open
 * function, which may be empty. The logo picture, the version text and the link tooltips are set
 * when the dialog is shown, not in the constructor.
 */
#include "game/Colours.h"
#include "shell/Links.h"
#include "shell/view/PageOpener.h"
#include "shell/view/TForm5.h"
#include "view/ClickLabel.h"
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

TForm5::TForm5(QWidget* parent, std::function<void(const QString&)> open)
    : FixedDialog(parent, "Form5", QStringLiteral("Tietoja Kiepurasta"), QSize(338, 265), colour::Green),
      open_(std::move(open))
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFont(courier(27, true));
    auto* logo = new ClickLabel(this);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setGeometry(2, 2, 197, 205);
    logo->setAlignment(Qt::AlignCenter);
    link(logo, makerPage());

    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    // The box sits just right of the logo (2 + 197 = 199, plus two pixels) and reaches the
    // dialog's right edge: 201 + 137 = 338.
    memo->setGeometry(201, 2, 137, 205);
    memo->setReadOnly(true);
    memo->setFrameStyle(QFrame::NoFrame);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setFont(courier(11, true));
    QPalette pal = memo->palette();
    pal.setColor(QPalette::Base, QColor::fromRgb(colour::Green));
    pal.setColor(QPalette::Text, Qt::white);
    memo->setPalette(pal);
    QStringList lines;
    for (const char16_t* line : Notes)
        lines.append(QString::fromUtf16(line));
    memo->setPlainText(lines.join(u'\n'));

    QLabel* heading = makeLabel(this, "Label1", QRect(2, 208, 278, 18), courier(11, true), Qt::AlignLeft | Qt::AlignVCenter);
    heading->setText(QStringLiteral("Tehtäviä, vihjeitä ja testausta :"));
    paintText(heading, colour::White);
    Label2_ = makeLabel(this, "Label2", QRect(281, 208, 56, 18), courier(11, true), Qt::AlignLeft | Qt::AlignVCenter);
    paintText(Label2_, colour::Lime);
    // There are only two object names, so the loop relies on Credits having at most two entries.
    const char* names[] = {"Label3", "Label4"};
    for (std::size_t k = 0; k < Credits.size(); ++k) {
        auto* l = new ClickLabel(this);
        l->setObjectName(QString::fromLatin1(names[k]));
        // Each credit line sits 20 pixels below the one before, at y 228 and 248, under the
        // heading at 208.
        l->setGeometry(2, 228 + 20 * int(k), 200, 18);
        l->setFont(courier(11, true));
        l->setText(QString::fromUtf16(Credits[k].line));
        paintText(l, colour::White);
        link(l, QString::fromUtf16(Credits[k].page));
    }
}

void TForm5::link(ClickLabel* label, const QString& page)
{
    links_.append({label, page});
    // Capturing this is sound because the label is a child of the dialog and is destroyed with it.
    label->onClick = [this, page] {
        if (open_)
            open_(page);
    };
}

void TForm5::showEvent(QShowEvent* event)
{
    // The logo is drawn when it is first needed, not while the game starts.
    auto* logo = findChild<QLabel*>(QStringLiteral("Image1"));
    // Only the first show draws the logo; later shows keep that pixmap, drawn at the first show's
    // pixel ratio.
    if (logo->pixmap().isNull())
        logo->setPixmap(Pictures::instance().svg(QStringLiteral("logo"), QSize(197, 205), devicePixelRatioF()));
    Label2_->setText(QStringLiteral("Ver:1.3"));
    // The addresses are those of the data folder in use.
    for (const auto& [label, page] : links_)
        label->setToolTip(pageAddress(page).toString());
    FixedDialog::showEvent(event);
}

} // namespace kp

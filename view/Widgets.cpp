/*
 * Builds fonts by pixel size, recolours widget palettes and creates placed labels. paint and
 * paintText also write the text colour into the Disabled group, so disabled widgets keep the
 * chosen colour; only paint fills the background.
 */
#include "view/Widgets.h"

namespace kp {

namespace {
// The style hint lets Qt fall back to a generic face of that kind when the family is not
// installed.
QFont face(const QString& family, QFont::StyleHint hint, int pixels, bool bold)
{
    QFont f(family);
    f.setStyleHint(hint);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}
} // namespace

QFont courier(int pixels, bool bold)
{
    return face(QStringLiteral("Courier New"), QFont::TypeWriter, pixels, bold);
}

QFont arial(int pixels, bool bold)
{
    return face(QStringLiteral("Arial"), QFont::SansSerif, pixels, bold);
}

void paint(QWidget* w, quint32 background, quint32 text)
{
    QPalette pal = w->palette();
    // fromRgb ignores the top byte, so colours are given as 0xRRGGBB and always opaque.
    pal.setColor(QPalette::Window, QColor::fromRgb(background));
    pal.setColor(QPalette::WindowText, QColor::fromRgb(text));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor::fromRgb(text));
    w->setPalette(pal);
    // Without auto-fill a child widget does not draw its Window colour.
    w->setAutoFillBackground(true);
}

void paintText(QWidget* w, quint32 text)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgb(text));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor::fromRgb(text));
    w->setPalette(pal);
}

QLabel* makeLabel(QWidget* parent, const char* name, QRect geometry, const QFont& font, Qt::Alignment align)
{
    // The parent takes ownership; with a null parent the caller must delete the label.
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setFont(font);
    l->setAlignment(align);
    return l;
}

} // namespace kp

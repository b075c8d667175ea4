/*
 * Fits text into a fixed width by first condensing the face and then shrinking it. textWidth
 * measures a text by its advance or its ink, whichever reaches further. showsWhole uses it to
 * check a label. fitLabel and fittedFont both lower the stretch down to MinStretch, then shrink
 * step by step until the text fits or the face is as small as it goes.
 */
#include "view/TextFit.h"
#include <QFontMetricsF>
#include <QLabel>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace kp {

namespace {
constexpr qreal SmallestPixels = 6;

// One step smaller, in the unit the face was given in; false when it is as small as it goes.
bool shrink(QFont& face)
{
    if (face.pixelSize() > 0) {
        if (face.pixelSize() <= SmallestPixels)
            return false;
        face.setPixelSize(face.pixelSize() - 1);
        return true;
    }
    // For point sizes the floor is 6 * 0.75 = 4.5 points, and each step takes off half a point.
    if (face.pointSizeF() <= SmallestPixels * 0.75)
        return false;
    face.setPointSizeF(face.pointSizeF() - 0.5);
    return true;
}
// The room a label gives its text across: its box less frame, margins and indent.
qreal roomAcross(const QLabel& label)
{
    const int indent = label.indent() > 0 ? label.indent() : 0;
    return label.contentsRect().width() - 2 * label.margin() - indent;
}
} // namespace

bool showsWhole(const QLabel& label)
{
    const qreal room = roomAcross(label);
    if (!label.wordWrap())
        return textWidth(label.font(), label.text()) <= room;
    for (const QString& word : label.text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (textWidth(label.font(), word) > room)
            return false;
    return label.heightForWidth(label.width()) <= label.height();
}

void fitLabel(QLabel& label, const QFont& face)
{
    QFont fitted = face;
    label.setFont(fitted);
    if (showsWhole(label))
        return;
    const int stretch = face.stretch() == QFont::AnyStretch ? int(QFont::Unstretched) : face.stretch();
    // Condenses 5 percent at a time: from 100 it tries 95, 90, 85 and 80, then stops at
    // MinStretch.
    for (fitted.setStretch(stretch); !showsWhole(label) && fitted.stretch() > MinStretch;) {
        fitted.setStretch(std::max(MinStretch, fitted.stretch() - 5));
        label.setFont(fitted);
    }
    while (!showsWhole(label) && shrink(fitted))
        label.setFont(fitted);
}

qreal textWidth(const QFont& face, const QString& text)
{
    const QFontMetricsF metrics(face);
    const QRectF ink = metrics.tightBoundingRect(text);
    // Ink that starts left of the origin adds its overhang: advance 50 with ink from -2 to 53
    // gives 53 + 2 = 55.
    return std::max(metrics.horizontalAdvance(text), ink.right()) - std::min<qreal>(0, ink.left());
}

QFont fittedFont(const QFont& face, const QString& text, qreal room)
{
    const qreal need = textWidth(face, text);
    if (need <= room)
        return face;
    QFont fitted = face;
    const int stretch = face.stretch() == QFont::AnyStretch ? int(QFont::Unstretched) : face.stretch();
    // The first guess is scaled to the shortfall: stretch 100, need 120 and room 90 give 75, held
    // at 80. After that it steps by one percent.
    fitted.setStretch(std::max(MinStretch, int(std::floor(stretch * room / need))));
    while (textWidth(fitted, text) > room && fitted.stretch() > MinStretch)
        fitted.setStretch(fitted.stretch() - 1);
    while (textWidth(fitted, text) > room && shrink(fitted)) {
    }
    return fitted;
}

} // namespace kp

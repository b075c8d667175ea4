/*
 * Builds a fixed-size dialog in the game's font and colours, and positions it on each showing that
 * the program itself causes, as long as centreOnShow is set. place runs once at once, again after
 * the event loop turns, and once more on the first move after the window manager adds a frame. The
 * last pass uses the frame's real size.
 */
#include "game/Colours.h"
#include "view/FixedDialog.h"
#include "view/Placement.h"
#include "view/Widgets.h"
#include <QShowEvent>
#include <QTimer>

namespace kp {

FixedDialog::FixedDialog(QWidget* parent, const char* name, const QString& caption, QSize client, quint32 background)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setFixedSize(client);
    setFont(courier(11));
    paint(this, background, colour::Black);
}

void FixedDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous() || !centreOnShow)
        return;
    place();
    // The frame is known once the window manager has framed the dialog.
    placeOnFrame_ = true;
    QTimer::singleShot(0, this, [this] { place(); });
}

void FixedDialog::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (placeOnFrame_ && frameGeometry() != geometry()) {
        placeOnFrame_ = false;
        place();
    }
}

void FixedDialog::place()
{
    if (!keepVisible) {
        centreOnScreen(this);
        return;
    }
    const QList<QRect> keep = keepVisible();
    const QRect placed = placeClearOf(this, keep);
    // An empty list leaves nothing to cover, so subclasses are told an empty rectangle.
    placedOver(keep.isEmpty() ? QRect() : placed & keep.last());
}

} // namespace kp

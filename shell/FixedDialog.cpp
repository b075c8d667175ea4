/*
 * Base for the game's dialogs: a window of fixed client size with only a title and a close button,
 * given its object name, caption, Courier 11 font and background colour.
 */
#include "shell/FixedDialog.h"
#include "shell/Widgets.h"

namespace kp {

FixedDialog::FixedDialog(QWidget* parent, const char* name, const QString& caption, QSize client, quint32 background)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setFixedSize(client);
    setFont(courier(11));
    paint(this, background, 0x000000);
}

} // namespace kp

#pragma once
#include <QDialog>

namespace kp {

// A dialog of fixed client size with the game's look; the seven windows are made once and reused.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    FixedDialog(QWidget* parent, const char* name, const QString& caption, QSize client, quint32 background);
};

} // namespace kp

#pragma once
#include <QDialog>

namespace kp {

// A dialog of fixed client size with the game's look; the seven windows are made once and reused.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    FixedDialog(QWidget* parent, const char* name, const QString& caption, QSize client, quint32 background);

protected:
    // Each showing centres the dialog within the screen's free area, unless the dialog places itself.
    void showEvent(QShowEvent* event) override;
    bool centreOnShow = true;
};

} // namespace kp

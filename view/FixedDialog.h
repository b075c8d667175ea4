#pragma once
#include <QDialog>
#include <QList>
#include <QRect>
#include <functional>

namespace kp {

// A dialog of fixed client size with the game's look; the seven windows are made once and reused.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    FixedDialog(QWidget* parent, const char* name, const QString& caption, QSize client, quint32 background);

    // What the dialog must leave readable on the screen, the most worth keeping first: when set,
    // each showing places the dialog clear of it instead of centring it.
    std::function<QList<QRect>()> keepVisible;

protected:
    // Told after each placement clear of `keepVisible` what the dialog still covers of the last,
    // smallest rectangle to keep (no place on the screen had room for it elsewhere).
    virtual void placedOver(const QRect& covered) { Q_UNUSED(covered); }
    void place();
    // Each showing centres the dialog within the screen's free area (or places it clear of what
    // must stay readable), unless the dialog places itself.
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool centreOnShow = true;

private:
    bool placeOnFrame_ = false; // placed again once the window manager has framed the dialog
};

} // namespace kp

#pragma once
#include <QWidget>

namespace kp {

// A letter tile of the panels: 20 x 20, white bold letter on blue, centred on the letter's own
// outline so that the dots and the ring of Ä, Ö and Å stay inside the tile.
class LetterTile final : public QWidget {
    Q_OBJECT
public:
    LetterTile(const QString& letter, QWidget* parent);
    const QString& letter() const { return letter_; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override { Q_EMIT clicked(); }

private:
    QString letter_;
};

} // namespace kp

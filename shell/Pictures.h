#pragma once
#include <QHash>
#include <QPixmap>
#include <QString>
#include <functional>

class QPainter;

namespace kp {

// Every picture of the windows, rendered once per size and device pixel ratio from its vector
// source: the SVG files of the folder "kuvat" or the drawing code of the wheel and the stage.
class Pictures {
public:
    // A picture of "kuvat/<name>.svg" at its logical size; a missing file gives a transparent
    // picture and one line on stderr.
    QPixmap svg(const QString& name, QSize logical, qreal dpr);
    // A picture drawn in code, cached under `key`.
    QPixmap drawn(const QString& key, QSize logical, qreal dpr, const std::function<void(QPainter&)>& paint);

    static Pictures& instance();

private:
    QPixmap render(QSize logical, qreal dpr, const std::function<void(QPainter&)>& paint);
    QHash<QString, QPixmap> cache_;
};

} // namespace kp

#pragma once
#include <QHash>
#include <QPixmap>
#include <QString>
#include <functional>

class QPainter;
class QRegion;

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
    // The same picture as an image of its own, for a view that keeps it in a picture of its own
    // (the board): read back from the kept files each time rather than held in memory twice;
    // held in memory only where nothing is kept on disk.
    QImage image(const QString& key, QSize logical, qreal dpr, const std::function<void(QPainter&)>& paint);

    static Pictures& instance();

    // Pictures rendered in an earlier run are kept as files of raw pixels in `folder` and read back instead
    // of being drawn again; `version` names the program build that drew them (an empty folder
    // keeps them in memory only). Each build keeps its set, of every scale it drew, in a folder
    // of its own there, named after its version.
    void setDiskCache(const QString& folder, const QString& version);
    // The user's cache folder, with this program's own build as the version.
    void useCacheOfThisProgram();
    // Removes the kept pictures this build cannot use: those of other builds (a build reads only
    // its own set), and the folders they leave empty. The number of pictures removed.
    int removeOtherSets() const;

private:
    static QString id(const QString& key, QSize logical, qreal dpr);
    QImage readOrRender(const QString& id, QSize logical, qreal dpr, const std::function<void(QPainter&)>& paint);
    QImage render(QSize logical, qreal dpr, const std::function<void(QPainter&)>& paint);
    QString diskName(const QString& id) const;
    QHash<QString, QPixmap> cache_;
    QHash<QString, QString> svgKeys_;
    QString root_;   // the folder of every build's kept pictures
    QString folder_; // this build's own set in it
};

// Draws `picture` at `at`, inside `region` only, clipped to one rectangle of the region at a time
// (the region a widget is asked to paint may have many). A painter clipped to a single rectangle copies a picture straight onto the screen, where a clip of many
// rectangles makes it blend line by line, and at a high pixel ratio hand the lines to other
// threads and wait for them.
void drawPicture(QPainter& p, const QRegion& region, QPointF at, const QPixmap& picture);
void drawPicture(QPainter& p, const QRegion& region, QPointF at, const QImage& picture);

// The part of a picture that is not wholly transparent, in its logical pixels and rounded out to
// whole ones: drawing a mostly clear picture (a caption, the pointer) only there leaves the
// same pixels and blends far fewer.
QRect inkRect(const QPixmap& picture);

} // namespace kp

#include "stage/view/BoardView.h"
#include "stage/view/art/StageArt.h"
#include "view/Pictures.h"
#include "view/TextFit.h"
#include "view/Widgets.h"
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <cstring>

namespace kp {

namespace {
constexpr QSize HostessSize{97, 219};

QColor rgb(quint32 c)
{
    return QColor::fromRgb(c);
}

// "Courier New" 18 point bold, as a pixel size so it is the same at every screen resolution.
QFont boardFont()
{
    return courier(24, true);
}

// The topic in white on the blue banner, in the board's face where it fits and narrowed where not.
void paintBanner(QPainter& p, const QString& topic)
{
    p.fillRect(BannerRect, rgb(colour::Blue));
    p.setPen(Qt::white);
    const int x = bannerTextX(int(topic.size()));
    p.setFont(fittedFont(boardFont(), topic, bannerTextRoom(x)));
    p.drawText(QRect(x, BannerRect.top(), BoardSize.width() - x, BannerRect.height()), Qt::AlignLeft | Qt::AlignVCenter,
               topic);
}

const char* poseName(Pose pose)
{
    static const char* names[] = {"", "u1", "u2", "u3", "u4", "u5", "u6"};
    return names[static_cast<int>(pose)];
}

// One cell as the board picture shows it: its fill, and its text in the board's face.
void paintCell(QPainter& p, const QRect& r, const BoardCell& c)
{
    p.fillRect(r, rgb(c.fill));
    if (!c.text.isEmpty()) {
        p.setPen(rgb(colour::Blue));
        p.drawText(r, Qt::AlignCenter, c.text);
    }
}

QPixmap stagePicture(qreal dpr)
{
    return Pictures::instance().drawn(QStringLiteral("stage"), BoardSize, dpr, [](QPainter& q) { paintStage(q); });
}

bool same(const BoardCell& a, const BoardCell& b)
{
    return a.fill == b.fill && a.text == b.text;
}

// The pixels round a cell that painting it blends rather than covers, at a fractional pixel
// ratio where its edges fall inside pixels: a ring two pixels wide, the pixels the edges cut and
// one more outside, so that rounding never leaves one out. Inside the ring the cell covers every
// pixel; outside it lies the stage's own gap of three pixels between cells.
constexpr int RingWidth = 2;

std::array<QRect, 4> ringUnder(int i, qreal dpr)
{
    const QRectF r = cellRect(i);
    const QRect all = QRectF(r.topLeft() * dpr, r.size() * dpr).toAlignedRect().adjusted(-1, -1, 1, 1);
    const int middle = all.height() - 2 * RingWidth;
    return {QRect(all.left(), all.top(), all.width(), RingWidth),
            QRect(all.left(), all.bottom() - RingWidth + 1, all.width(), RingWidth),
            QRect(all.left(), all.top() + RingWidth, RingWidth, middle),
            QRect(all.right() - RingWidth + 1, all.top() + RingWidth, RingWidth, middle)};
}

bool fractional(qreal dpr)
{
    return dpr != std::floor(dpr);
}

void paintCellsAndBanner(QPainter& p, const Board& board)
{
    p.setFont(boardFont());
    for (int i = 0; i < BoardCells; ++i)
        paintCell(p, cellRect(i), board.cell(i));
    paintBanner(p, board.banner());
}

// At a fractional pixel ratio the edges of a cell or of the hostess fall inside pixels that the
// screen redraws only when asked for a rectangle a pixel larger.
constexpr int EdgeMargin = 1;
} // namespace

void paintBoardPicture(QPainter& p, const Board& board)
{
    p.drawPixmap(0, 0, stagePicture(p.device()->devicePixelRatioF()));
    paintCellsAndBanner(p, board);
}

BoardView::BoardView(const Board& board, QWidget* parent) : QWidget(parent), board_(board)
{
    setObjectName(QStringLiteral("teht"));
    setFixedSize(BoardSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QString BoardView::spriteName() const
{
    if (!board_.overlayVisible() || board_.pose() == Pose::None)
        return {};
    return (board_.alternateHostess() ? QStringLiteral("u") : QString()) + QString::fromLatin1(poseName(board_.pose()));
}

QRect BoardView::spriteRect() const
{
    if (spriteName().isEmpty())
        return {};
    return QRect(QPoint(board_.poseX(), 0), HostessSize).adjusted(-EdgeMargin, -EdgeMargin, EdgeMargin, EdgeMargin);
}

// Asks the screen for the parts that changed since the last call: where the hostess was and is,
// the cells painted anew, and the whole board when the banner changed.
void BoardView::sync()
{
    if (board_.revision() == seenRevision_)
        return;
    seenRevision_ = board_.revision();
    QRegion dirty;
    const QString name = spriteName();
    const QRect sprite = spriteRect();
    if (name != shownSpriteName_ || sprite != shownSprite_) {
        dirty += shownSprite_;
        dirty += sprite;
        shownSpriteName_ = name;
        shownSprite_ = sprite;
    }
    if (board_.pictureRevision() != seenPictureRevision_) {
        seenPictureRevision_ = board_.pictureRevision();
        if (board_.banner() != shownBanner_) {
            shownBanner_ = board_.banner();
            dirty = rect();
        }
        for (int i = 0; i < BoardCells; ++i) {
            if (same(board_.cell(i), shownCells_[i]))
                continue;
            shownCells_[i] = board_.cell(i);
            dirty += cellRect(i).adjusted(-EdgeMargin, -EdgeMargin, EdgeMargin, EdgeMargin);
        }
    }
    if (!dirty.isEmpty())
        update(dirty);
}

void BoardView::renderBoard(qreal dpr)
{
    if (drawnRevision_ == board_.pictureRevision() && picture_.devicePixelRatio() == dpr)
        return;
    if (picture_.size() == BoardSize * dpr && picture_.devicePixelRatio() == dpr && drawnBanner_ == board_.banner())
        repaintCells(dpr);
    else
        renderWhole(dpr);
    drawnRevision_ = board_.pictureRevision();
}

void BoardView::renderWhole(qreal dpr)
{
    // The stage is read back from the kept pictures rather than held in memory beside the board.
    QImage stage = Pictures::instance().image(QStringLiteral("stage"), BoardSize, dpr, [](QPainter& q) { paintStage(q); });
    if (fractional(dpr)) {
        // The stage covers its last row and column only in part; painted over black they come
        // out the same each time, whatever was there before.
        if (picture_.size() != BoardSize * dpr)
            picture_ = QImage(BoardSize * dpr, QImage::Format_RGB32);
        picture_.setDevicePixelRatio(dpr);
        picture_.fill(Qt::black);
    } else {
        // At a whole ratio the stage covers every pixel, and its pixels are the picture's first
        // layer as they are. Opaque premultiplied pixels are already the opaque format's, so the
        // format is only renamed: a conversion would hand a picture this large to a pool of
        // threads and wait for them, before the first paint.
        picture_ = std::move(stage);
        picture_.reinterpretAsFormat(QImage::Format_RGB32);
    }
    QPainter p(&picture_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (fractional(dpr))
        p.drawImage(QPointF(0, 0), stage);
    for (int i = 0; i < BoardCells; ++i) {
        const auto ring = ringUnder(i, dpr);
        for (std::size_t side = 0; side < ring.size(); ++side)
            under_[std::size_t(i)][side] = fractional(dpr) ? picture_.copy(ring[side]) : QImage();
    }
    paintCellsAndBanner(p, board_);
    for (int i = 0; i < BoardCells; ++i)
        drawnCells_[std::size_t(i)] = board_.cell(i);
    drawnBanner_ = board_.banner();
}

// Repaints only the cells that changed, each as in a picture painted whole. At a whole pixel
// ratio a cell covers its pixels exactly and hides what it is painted over; at a fractional one
// its edges are blended, so the stage's pixels round it, kept from the whole picture, go back
// first.
void BoardView::repaintCells(qreal dpr)
{
    for (int i = 0; i < BoardCells; ++i) {
        if (same(board_.cell(i), drawnCells_[std::size_t(i)]))
            continue;
        const auto ring = ringUnder(i, dpr);
        for (std::size_t side = 0; side < ring.size(); ++side) {
            const QImage& under = under_[std::size_t(i)][side];
            for (int y = 0; y < under.height(); ++y)
                std::memcpy(picture_.scanLine(ring[side].top() + y) + ring[side].left() * 4, under.constScanLine(y),
                            std::size_t(under.width()) * 4);
        }
    }
    QPainter p(&picture_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(boardFont());
    for (int i = 0; i < BoardCells; ++i) {
        if (same(board_.cell(i), drawnCells_[std::size_t(i)]))
            continue;
        paintCell(p, cellRect(i), board_.cell(i));
        drawnCells_[std::size_t(i)] = board_.cell(i);
    }
}

// The hostess's pictures in the poses and outfits shown, kept per pixel ratio, each with the
// part of it that is not clear: she is blended only there.
const BoardView::Sprite& BoardView::spriteFor(const QString& name, qreal dpr)
{
    if (spritesDpr_ != dpr) {
        sprites_.clear();
        spritesDpr_ = dpr;
    }
    auto it = sprites_.constFind(name);
    if (it == sprites_.constEnd()) {
        const QPixmap picture = Pictures::instance().svg(name, HostessSize, dpr);
        it = sprites_.insert(name, {picture, inkRect(picture)});
    }
    return *it;
}

void BoardView::paintEvent(QPaintEvent* event)
{
    const qreal dpr = devicePixelRatioF();
    renderBoard(dpr);
    QPainter p(this);
    const QRegion& region = event->region();
    drawPicture(p, region, QPointF(0, 0), picture_);
    const QString name = spriteName();
    if (name.isEmpty())
        return;
    const Sprite& sprite = spriteFor(name, dpr);
    const QPointF at(board_.poseX(), 0);
    drawPicture(p, region & sprite.ink.translated(at.toPoint()), at, sprite.picture);
}

} // namespace kp

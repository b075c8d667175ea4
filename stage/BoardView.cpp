/*
 * Paints the letter board widget, keeping a picture of the stage, cells and banner apart from the
 * hostess drawn over it. sync compares the board's revision with the last one seen and asks for a
 * repaint. paintEvent then redraws the kept picture through renderBoard only when the board's
 * picture revision or the pixel ratio has changed. After that it draws the hostess sprite straight
 * onto the widget whenever the overlay is visible and a pose is set.
 */
#include "stage/BoardView.h"
#include "view/Pictures.h"
#include "view/TextFit.h"
#include "view/Widgets.h"
#include "stage/art/StageArt.h"
#include <QPainter>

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
    // The text's start depends on the topic's length, and its rectangle runs from there to the
    // board's right edge.
    const int x = bannerTextX(int(topic.size()));
    p.setFont(fittedFont(boardFont(), topic, bannerTextRoom(x)));
    p.drawText(QRect(x, BannerRect.top(), BoardSize.width() - x, BannerRect.height()), Qt::AlignLeft | Qt::AlignVCenter,
               topic);
}

const char* poseName(Pose pose)
{
    // Indexed by the pose's integer value, with an empty name at index 0.
    static const char* names[] = {"", "u1", "u2", "u3", "u4", "u5", "u6"};
    return names[static_cast<int>(pose)];
}
} // namespace

void paintBoardPicture(QPainter& p, const Board& board)
{
    p.drawPixmap(0, 0, Pictures::instance().drawn(QStringLiteral("stage"), BoardSize, p.device()->devicePixelRatioF(),
                                                   [](QPainter& q) { paintStage(q); }));
    // The font is set once for every cell; paintBanner sets its own fitted font afterwards.
    p.setFont(boardFont());
    for (int i = 0; i < BoardCells; ++i) {
        const BoardCell& c = board.cell(i);
        const QRect r = cellRect(i);
        p.fillRect(r, rgb(c.fill));
        if (!c.text.isEmpty()) {
            p.setPen(rgb(colour::Blue));
            p.drawText(r, Qt::AlignCenter, c.text);
        }
    }
    // The banner goes last, so it lies over the stage and cells wherever they overlap.
    paintBanner(p, board.banner());
}

BoardView::BoardView(const Board& board, QWidget* parent) : QWidget(parent), board_(board)
{
    setObjectName(QStringLiteral("teht"));
    setFixedSize(BoardSize);
    // The kept picture covers the whole fixed size, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::sync()
{
    // Both revision counters start at ~0, so the first sync normally schedules a paint.
    if (board_.revision() != seenRevision_) {
        seenRevision_ = board_.revision();
        update();
    }
}

void BoardView::renderBoard(qreal dpr)
{
    // Nothing is redrawn unless the picture revision or the pixel ratio has changed.
    if (drawnRevision_ == board_.pictureRevision() && picture_.devicePixelRatio() == dpr)
        return;
    // The pixmap is reallocated only when its pixel size differs, e.g. doubled at ratio 2.
    if (picture_.size() != BoardSize * dpr) {
        picture_ = QPixmap(BoardSize * dpr);
        picture_.setDevicePixelRatio(dpr);
    }
    QPainter p(&picture_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintBoardPicture(p, board_);
    // Recorded only after painting, so an interrupted render repaints on the next event.
    drawnRevision_ = board_.pictureRevision();
}

void BoardView::paintEvent(QPaintEvent*)
{
    const qreal dpr = devicePixelRatioF();
    renderBoard(dpr);
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
    // The hostess never enters the kept picture, so a walking tick does not re-render the cells.
    if (board_.overlayVisible() && board_.pose() != Pose::None) {
        // The alternate hostess adds a "u" prefix: pose u3 becomes "uu3".
        const QString name = (board_.alternateHostess() ? QStringLiteral("u") : QString()) +
                             QString::fromLatin1(poseName(board_.pose()));
        const QPixmap sprite = Pictures::instance().svg(name, HostessSize, dpr);
        p.drawPixmap(board_.poseX(), 0, sprite);
    }
}

} // namespace kp

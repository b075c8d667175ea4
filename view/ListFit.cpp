#include "view/ListFit.h"
#include "view/TextFit.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>
#include <algorithm>
#include <cmath>

namespace kp {

namespace {
QStyleOptionComboBox comboOption(const QComboBox* box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    return option;
}

// The open list's width for an entry `text` pixels wide: an entry is drawn as a menu item where
// the style opens the list as a menu, and the list may need a scroll bar beside its entries.
int openListWidth(const QComboBox* box, const QFont& face, int text)
{
    QStyleOptionMenuItem item;
    item.initFrom(box);
    item.font = face;
    item.fontMetrics = QFontMetrics(face);
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.checkType = QStyleOptionMenuItem::NonExclusive;
    item.maxIconWidth = box->iconSize().width() + 4;
    QStyle* style = box->style();
    const QStyleOptionComboBox option = comboOption(box);
    int width = style->sizeFromContents(QStyle::CT_MenuItem, &item, QSize(text, item.fontMetrics.height()), box).width();
    width += 2 * box->view()->frameWidth();
    if (!style->styleHint(QStyle::SH_ComboBox_Popup, &option, box) && box->count() > box->maxVisibleItems())
        width += style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box->view());
    return width;
}

void fitOpenList(QComboBox* box, const QFont& face)
{
    qreal widest = 0;
    for (int i = 0; i < box->count(); ++i) {
        box->setItemData(i, face, Qt::FontRole);
        widest = std::max(widest, textWidth(face, box->itemText(i)));
    }
    box->view()->setMinimumWidth(openListWidth(box, face, int(std::ceil(widest))));
}
} // namespace

int closedTextRoom(const QComboBox* box)
{
    const QStyleOptionComboBox option = comboOption(box);
    // The label keeps a pixel clear on each side of the edit field.
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width() - 2;
}

void keepEntriesWhole(QComboBox* box)
{
    const QFont face = box->font();
    QObject::connect(box, &QComboBox::currentTextChanged, box,
                     [box, face](const QString& text) { box->setFont(fittedFont(face, text, closedTextRoom(box))); });
    const auto fitOpen = [box, face] { fitOpenList(box, face); };
    QObject::connect(box->model(), &QAbstractItemModel::rowsInserted, box, fitOpen);
    QObject::connect(box->model(), &QAbstractItemModel::modelReset, box, fitOpen);
    fitOpen();
}

} // namespace kp

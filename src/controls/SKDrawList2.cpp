#include "controls/SKDrawList2.h"

#include <QPainter>
#include <QStyledItemDelegate>

// Hands every row to the list, which draws it; the rows all have the list's item height.
class TSKDrawList2::RowPainter : public QStyledItemDelegate {
public:
    explicit RowPainter(TSKDrawList2* list)
        : QStyledItemDelegate(list)
        , m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        m_list->DrawRow(*painter, option.rect, index.row(),
                        option.state.testFlag(QStyle::State_Selected));
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), m_list->ItemHeight()};
    }

private:
    TSKDrawList2* m_list;
};

TSKDrawList2::TSKDrawList2(QWidget* parent)
    : QListWidget(parent) {
    setUniformItemSizes(true);
    setItemDelegate(new RowPainter(this));
}

void TSKDrawList2::SetImageList(const QList<QPixmap>* imageList) {
    m_imageList = imageList;
    viewport()->update();
}

void TSKDrawList2::SetItemHeight(int height) {
    m_itemHeight = height;
    // The delegate's size is only asked again after a layout.
    doItemsLayout();
}

int TSKDrawList2::ItemValue(int row) const {
    const QListWidgetItem* rowItem = item(row);
    return rowItem ? rowItem->data(Qt::UserRole).toInt() : 0;
}

void TSKDrawList2::SetItemValue(int row, int value) {
    if (QListWidgetItem* rowItem = item(row))
        SetItemValue(*rowItem, value);
}

void TSKDrawList2::SetItemValue(QListWidgetItem& rowItem, int value) {
    rowItem.setData(Qt::UserRole, value);
}

void TSKDrawList2::DrawRow(QPainter& painter, const QRect& rect, int row, bool selected) {
    Q_EMIT drawItem(row);

    // The icon column is as wide as the list's pictures even when the chosen number is not in
    // the list, so the texts stay aligned.
    QPixmap icon;
    int iconWidth = 0;
    if (m_imageList != nullptr && !m_imageList->isEmpty()) {
        iconWidth = m_imageList->first().width();
        if (m_currentImage >= 0 && m_currentImage < m_imageList->size())
            icon = m_imageList->at(m_currentImage);
    }

    painter.save();
    painter.fillRect(rect, palette().brush(selected ? QPalette::Highlight : QPalette::Base));
    if (!icon.isNull())
        painter.drawPixmap(rect.left() - 1, rect.top(), icon);
    painter.setFont(font());
    painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect textArea(QPoint(rect.left() + iconWidth + 2, rect.top() + 2), rect.bottomRight());
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     item(row)->text());
    painter.restore();
}

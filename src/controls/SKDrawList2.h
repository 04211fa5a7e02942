#pragma once

#include <QList>
#include <QListWidget>
#include <QPixmap>

// A list box whose rows show a small icon before their text. The screen picks each row's icon
// just before the row is drawn: drawItem(row) is emitted first and its handler calls
// SetCurrentImage and nothing else, since the list is in the middle of painting. A row whose
// handler picks nothing shows the icon of the row drawn before it.
class TSKDrawList2 : public QListWidget {
    Q_OBJECT

public:
    explicit TSKDrawList2(QWidget* parent = nullptr);

    // The icons: one picture size for the whole list. Not owned.
    const QList<QPixmap>* ImageList() const { return m_imageList; }
    void SetImageList(const QList<QPixmap>* imageList);

    int CurrentImage() const { return m_currentImage; }
    void SetCurrentImage(int index) { m_currentImage = index; }

    int ItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int height);

    // The integer kept beside a row's text; 0 for a row that has none or does not exist.
    int ItemValue(int row) const;
    // Ignored for a row that does not exist.
    void SetItemValue(int row, int value);
    // The same for a row not yet in the list: a long list is filled faster so.
    static void SetItemValue(QListWidgetItem& rowItem, int value);

Q_SIGNALS:
    void drawItem(int row);

private:
    class RowPainter;

    // Lets the screen choose the icon, then draws the row into rect.
    void DrawRow(QPainter& painter, const QRect& rect, int row, bool selected);

    const QList<QPixmap>* m_imageList = nullptr;
    int m_currentImage = 0;
    int m_itemHeight = 16;
};

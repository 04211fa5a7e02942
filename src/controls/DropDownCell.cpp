/*
 * Implements the drop-down cell and its list panel, both children of the same screen. The cell
 * paints its face, marker and text, and opens the panel on a left release inside itself while it
 * is openable. The panel fills up to nine reusable entries, sizes and places itself against the
 * cell's rectangle, and emits the 0-based index picked. The cell takes that entry's text, closes
 * the list and emits its own picked. The panel watches the screen's mouse moves and hides on any
 * that reach it, so the panel and the cell both accept their own moves.
 */
#include "controls/DropDownCell.h"

#include "controls/FreshOnMouse.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QColor Olive(128, 128, 0);
constexpr QColor HoverYellow(255, 255, 0);
// The marker picture is cut to this size from its top-left corner.
constexpr int MarkerWidth = 10;
constexpr int MarkerHeight = 9;
constexpr int TitleTop = 8;
constexpr int SeparatorTop = 20;
// The room the choice exercise's list leaves under its entries.
constexpr int ListBottomMargin = 16;

// Labels paint their text in WindowText; setting it without a colour group changes every group.
void SetTextColour(QWidget& label, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

} // namespace

DropDownPanel::DropDownPanel(QWidget* screen)
    : QWidget(screen)
    , lbl_Panel_Tyt(new QLabel(this))
    , Label1(new QLabel(this)) {
    hide();
    // Moves over the list stay here; those that reach the screen close it.
    setMouseTracking(true);
    // Without tracking, the screen gets moves only while a button is held, so hovering off the
    // list would not close it.
    screen->setMouseTracking(true);
    screen->installEventFilter(this);
    lbl_Panel_Tyt->move(EntryLeft, TitleTop);
    Label1->move(0, SeparatorTop);
    // Eighty characters; Open resizes it to the cell's width, which clips the rest.
    Label1->setText(QStringLiteral("- ").repeated(40));
    // All nine entries are made once and reused; Open shows only as many as it is given.
    for (int i = 0; i < MaxEntries; ++i) {
        auto* entry = new TFreshOnMouse(this);
        entry->setCursor(Qt::PointingHandCursor);
        entry->move(EntryLeft, FirstEntryTop + i * EntryPitch);
        entry->hide();
        connect(entry, &TFreshOnMouse::mouseEntered, this,
                [entry] { SetTextColour(*entry, HoverYellow); });
        connect(entry, &TFreshOnMouse::mouseLeft, this,
                [entry] { SetTextColour(*entry, Qt::black); });
        // Each lambda keeps its own i, so an entry reports its 0-based position.
        connect(entry, &TFreshOnMouse::clicked, this, [this, i] { Q_EMIT picked(i); });
        Entries[static_cast<std::size_t>(i)] = entry;
    }
}

void DropDownPanel::SetPicture(const QImage& picture) {
    m_picture = picture;
    update();
}

void DropDownPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The olive shows wherever the picture is missing or smaller than the inside.
    painter.fillRect(rect(), Olive);
    // The picture lies inside the panel's raised one-pixel bevel.
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    if (!m_picture.isNull())
        painter.drawImage(inside.topLeft(), m_picture, QRect(QPoint(0, 0), inside.size()));
    // White on the top and left, dark grey on the bottom and right, so the panel looks raised.
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
}

void DropDownPanel::mouseMoveEvent(QMouseEvent* event) {
    // Accepted, so the move is not passed on to the screen, whose filter would close the list.
    event->accept();
}

bool DropDownPanel::eventFilter(QObject* watched, QEvent* event) {
    // A false return lets the screen still handle the move itself.
    if (watched == parent() && event->type() == QEvent::MouseMove && isVisible())
        hide();
    return false;
}

void DropDownPanel::SetEntryFont(const QFont& font) {
    lbl_Panel_Tyt->setFont(font);
    Label1->setFont(font);
    for (TFreshOnMouse* entry : Entries)
        entry->setFont(font);
}

void DropDownPanel::Open(const QRect& cell, const QString& title, const QStringList& entries,
                         int entryWidth, int bottomMargin) {
    // Twelve entries give count 9; the rest are hidden.
    const int count = std::min(static_cast<int>(entries.size()), MaxEntries);
    // An entry is never lower than its row less the gap, so the last one is not cut off when
    // the font is a little lower than the one the rows were spaced for.
    const int entryHeight = std::max(QFontMetrics(Entries[0]->font()).height(), EntryPitch - 4);
    for (int i = 0; i < MaxEntries; ++i) {
        TFreshOnMouse* entry = Entries[static_cast<std::size_t>(i)];
        entry->setVisible(i < count);
        // Hidden entries are emptied so no earlier exercise's text lingers.
        if (i >= count) {
            entry->clear();
            continue;
        }
        entry->setText(entries[i]);
        entry->resize(entryWidth, entryHeight);
        SetTextColour(*entry, Qt::black);
    }
    lbl_Panel_Tyt->setText(title);
    lbl_Panel_Tyt->adjustSize();
    // As high as a line of its font even while the cell is still empty.
    const int titleHeight = QFontMetrics(lbl_Panel_Tyt->font()).height();
    // Entries sit at fixed rows 32 + 20·i. Example: titleHeight 16, entryHeight 16, count 3,
    // margin 16 gives 16 + 60 + 16 = 92.
    const int height = titleHeight + (entryHeight + 4) * count + bottomMargin;
    Label1->resize(cell.width(), Label1->sizeHint().height());
    // Example with height 92 and a cell 16 high: top 300 gives 392 < 475, so it opens downward at
    // 300. Top 400 gives 492, so top = 400 + 16 − 92 = 324.
    const int top =
        height + cell.top() < LowestBottom ? cell.top() : cell.top() + cell.height() - height;
    setGeometry(cell.left(), top, cell.width(), height);
    show();
    // Keeps the panel above the screen's other children, the cell included.
    raise();
}

DropDownCell::DropDownCell(QWidget* screen)
    : QWidget(screen)
    , m_panel(new DropDownPanel(screen)) {
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    connect(m_panel, &DropDownPanel::picked, this, [this](int index) {
        SetText(m_entries.value(index));
        CloseList();
        Q_EMIT picked(index);
    });
    // Both fonts start as the cell's own, so the entry width is measured from the start.
    SetFonts(font(), font());
}

void DropDownCell::SetFonts(const QFont& textFont, const QFont& entryFont) {
    m_textFont = textFont;
    m_panel->SetEntryFont(entryFont);
    // Measures the entry width again in the new entry font.
    SetEntries(m_entries);
    update();
}

void DropDownCell::SetTextColour(const QColor& colour) {
    m_textColour = colour;
    update();
}

void DropDownCell::SetFacePicture(const QImage& picture) {
    m_face = picture;
    update();
}

void DropDownCell::SetMarkerPicture(const QImage& picture) {
    m_marker = picture;
    update();
}

void DropDownCell::SetText(const QString& text) {
    m_text = text;
    update();
}

void DropDownCell::SetEntries(const QStringList& entries) {
    m_entries = entries.mid(0, DropDownPanel::MaxEntries);
    const QFontMetrics metrics(m_panel->Entries[0]->font());
    m_entryWidth = 0;
    for (const QString& entry : m_entries)
        m_entryWidth = std::max(m_entryWidth, metrics.horizontalAdvance(entry));
}

int DropDownCell::TextHeight() const {
    return QFontMetrics(m_textFont).height();
}

void DropDownCell::PlaceAtText(int textLeft, int top) {
    // Example: textLeft 100, top 50, width 65, text height 16 gives (92, 50, 81, 17).
    setGeometry(textLeft - TextInset, top, m_entryWidth + 2 * TextInset, TextHeight() + 1);
}

void DropDownCell::SetOpenable(bool openable) {
    m_openable = openable;
    setCursor(openable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // An open list closes, so none stays open after the exercise ends.
    if (!openable)
        CloseList();
}

void DropDownCell::OpenList() {
    // The current text becomes the title. The rectangle is one pixel lower than the cell
    // PlaceAtText makes.
    m_panel->Open(QRect(x(), y(), m_entryWidth + 2 * TextInset, TextHeight()), m_text, m_entries,
                  m_entryWidth, ListBottomMargin);
    Q_EMIT opened();
}

void DropDownCell::CloseList() {
    m_panel->hide();
}

void DropDownCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_face.isNull())
        painter.drawImage(QPoint(0, 0), m_face, QRect(0, 0, width(), height()));
    if (!m_marker.isNull())
        painter.drawImage(QPoint(width() - 13, height() - 12), m_marker,
                          QRect(0, 0, MarkerWidth, MarkerHeight));
    painter.setFont(m_textFont);
    painter.setPen(m_textColour);
    painter.drawText(QRect(TextInset, 0, width() - TextInset, TextHeight()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_text);
}

void DropDownCell::mousePressEvent(QMouseEvent* event) {
    // Accepting the press keeps the release coming to this widget rather than to the screen.
    event->accept();
}

void DropDownCell::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left release still inside the cell opens the list, so dragging off cancels.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        m_openable)
        OpenList();
}

void DropDownCell::mouseMoveEvent(QMouseEvent* event) {
    // Accepted so that hovering over the cell does not reach the screen and close its own list.
    event->accept();
}

/*
 * Paints the answer markers and drives the answer column's widgets and the passage view. Each
 * picture is drawn into a transparent 20-pixel pixmap. ChoiceColumn builds its label and marker
 * pairs hidden, and Place shows one pair per answer at the spots LayOutAnswerColumn gives.
 * ChoicePassageView keeps its last layout, so Paint can draw the words again without measuring
 * them.
 */
#include "ChoiceColumn.h"

#include "controls/AnswerBox.h"
#include "controls/FreshOnMouse.h"
#include "exercises/choice/ChoicePassage.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "platform/QtTextMeasure.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int PictureSize = 20;
constexpr int PassageFontPixels = 13; // 10 points
constexpr int BoxFontPixels = 11;     // the paint box's own 8 points

// Draws a 16-pixel ball inside the 20-pixel picture. The gradient makes it lightest near its upper
// left, and a translucent white spot adds a highlight.
void PaintRound(QPainter& p, const QColor& light, const QColor& dark) {
    QRadialGradient fill(QPointF(8, 7), 11);
    fill.setColorAt(0, light.lighter(140));
    fill.setColorAt(1, light);
    p.setPen(QPen(dark, 1.5));
    p.setBrush(fill);
    p.drawEllipse(QRectF(2, 2, 16, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QRectF(6, 5, 5, 4));
}

void PaintTick(QPainter& p, const QColor& colour) {
    QPainterPath tick;
    tick.moveTo(5, 10);
    tick.lineTo(9, 14);
    tick.lineTo(16, 5);
    p.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

void PaintBox(QPainter& p, bool hovered) {
    p.setPen(QPen(QColor(40, 80, 170), 1.5));
    p.setBrush(hovered ? QColor(255, 246, 170) : QColor(255, 255, 252));
    p.drawRoundedRect(QRectF(2.5, 2.5, 15, 15), 3, 3);
}

} // namespace

// Box and BoxHovered differ only in their fill. Each ticked look draws a PupilBlue tick over the
// same box.
QPixmap ChoiceMarkerPicture(MarkerLook look) {
    QPixmap picture(PictureSize, PictureSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    switch (look) {
    case MarkerLook::Round:
        PaintRound(p, QColor(110, 170, 240), QColor(30, 70, 150));
        break;
    case MarkerLook::RoundHovered:
        PaintRound(p, QColor(255, 200, 40), QColor(190, 110, 0));
        break;
    case MarkerLook::RoundGood:
        PaintRound(p, QColor(100, 200, 80), QColor(30, 110, 30));
        PaintTick(p, Qt::white);
        break;
    case MarkerLook::Box:
    case MarkerLook::BoxHovered:
        PaintBox(p, look == MarkerLook::BoxHovered);
        break;
    case MarkerLook::BoxTicked:
    case MarkerLook::BoxTickedHovered:
        PaintBox(p, look == MarkerLook::BoxTickedHovered);
        PaintTick(p, PupilBlue);
        break;
    }
    return picture;
}

// Each label and marker is made a child of `screen`, sized once and hidden. Names count from 1
// while the vectors count from 0, so IT_3 is Markers[2].
ChoiceColumn::ChoiceColumn(QWidget* screen, int capacity) {
    const QFont font = PixelFont(QStringLiteral("MS Sans Serif"), 13, true);
    for (int i = 0; i < capacity; ++i) {
        auto* marker = new TFreshOnMouseImage(screen);
        marker->setObjectName(QStringLiteral("IT_%1").arg(i + 1));
        marker->resize(MarkerWidth, MarkerHeight);
        marker->hide();
        auto* label = new TFreshOnMouse(screen);
        label->setObjectName(QStringLiteral("lbl_%1").arg(i + 1));
        label->setFont(font);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->hide();
        Labels.push_back(label);
        Markers.push_back(marker);
    }
    SetCursors(Qt::PointingHandCursor);
}

void ChoiceColumn::Place(const std::vector<ChoiceAnswer>& answers, const AnswerArea& area) {
    // Hiding everything first keeps the answers of an earlier, longer exercise from staying on
    // screen.
    HideAll();
    // Labels.front() needs a capacity of at least one. All labels share one font, so the first
    // label's height stands for every one.
    const int textHeight = QFontMetrics(Labels.front()->font()).height();
    const std::vector<AnswerPlace> places = LayOutAnswerColumn(answers, area, textHeight);
    // Answers beyond the column's capacity get no widgets and are left out.
    for (std::size_t i = 0; i < places.size() && i < Labels.size(); ++i) {
        TFreshOnMouse& label = *Labels[i];
        const AnswerPlace& place = places[i];
        const bool twoLine = answers[i].TwoLine;
        // A one-line label takes the width its text asks for; a TwoLine label wraps at the area's
        // width.
        label.setWordWrap(twoLine);
        label.setText(FromCp1250(answers[i].Text));
        const int width = twoLine ? place.Label.Width : label.sizeHint().width();
        label.setGeometry(place.Label.Left, place.Label.Top, width, place.Label.Height);
        Markers[i]->move(place.MarkerLeft, place.MarkerTop);
        SetAnswerShown(static_cast<int>(i), true);
    }
}

void ChoiceColumn::SetAnswerShown(int index, bool shown) {
    // at() makes an index outside the column throw std::out_of_range rather than reach another
    // widget.
    Labels.at(static_cast<std::size_t>(index))->setVisible(shown);
    Markers.at(static_cast<std::size_t>(index))->setVisible(shown);
}

void ChoiceColumn::SetCursors(Qt::CursorShape cursor) {
    for (std::size_t i = 0; i < Labels.size(); ++i) {
        Labels[i]->setCursor(cursor);
        Markers[i]->setCursor(cursor);
    }
}

void ChoiceColumn::HideAll() {
    for (std::size_t i = 0; i < Labels.size(); ++i)
        SetAnswerShown(static_cast<int>(i), false);
}

// Lines are spaced by the height of "Wy" in the smaller 11-pixel font plus 3 pixels, not by the
// 13-pixel passage font.
ChoicePassageView::ChoicePassageView()
    : m_fonts(PixelFont(QStringLiteral("MS Sans Serif"), PassageFontPixels))
    , m_lineHeight(
          QtTextMeasure(PixelFont(QStringLiteral("MS Sans Serif"), BoxFontPixels)).Height("Wy") +
          3) {}

void ChoicePassageView::LayOut(const std::vector<std::string>& words, int boxWidth) {
    m_placed = LayOutChoicePassage(words, boxWidth, m_lineHeight, m_fonts.Measures());
}

// Draws whatever the last LayOut placed; before any LayOut there is nothing to draw.
void ChoicePassageView::Paint(QPainter& painter) const {
    painter.setPen(Qt::black);
    m_fonts.Draw(painter, m_placed);
}

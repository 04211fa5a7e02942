#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

// What the painted backgrounds are made of: one friendly look shared by every screen.

// An opaque picture of the given size painted by `paint` with antialiasing on.
QImage PaintedPicture(QSize size, void (*paint)(QPainter&, QSize));

// The rounded bold face of the program's painted titles.
QFont TitleFont(int pixelSize);

// A top-to-bottom colour gradient filling the rectangle.
void FillGradient(QPainter& p, const QRectF& area, const QColor& top, const QColor& bottom);

// Text filled with a top-to-bottom gradient and ringed with an outline, placed in `box`
// according to `alignment` (by its ink, so it sits where the eye expects).
void DrawTitle(QPainter& p, const QRectF& box, Qt::Alignment alignment, const QString& text,
               const QFont& font, const QColor& top, const QColor& bottom, const QColor& outline,
               qreal outlineWidth);

// A puffy cloud `width` wide with its base centred on `base`.
void DrawCloud(QPainter& p, QPointF base, qreal width, const QColor& colour);

// A five-pointed star.
void DrawStar(QPainter& p, QPointF centre, qreal radius, const QColor& fill, const QColor& outline);

// A rolling hill whose top passes through `left` and `right` with a bulge of `height`, filled
// down to `bottom`.
void DrawHill(QPainter& p, QPointF left, QPointF right, qreal height, qreal bottom,
              const QColor& colour);

// A small flower: five petals round a yellow middle.
void DrawFlower(QPainter& p, QPointF centre, qreal radius, const QColor& petals);

// A toy letter block seen from the front, tilted by `angle` degrees.
void DrawLetterBlock(QPainter& p, QPointF centre, qreal size, qreal angle, const QString& letter,
                     const QColor& colour);

// A pencil `length` long lying at `angle` degrees, point to the left before turning.
void DrawPencil(QPainter& p, QPointF centre, qreal length, qreal angle, const QColor& body);

// A soft shadow falling down and to the right of a rectangle that is painted over it next.
void DrawSoftShadow(QPainter& p, const QRectF& area, qreal radius);

#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

// Small painted objects that decorate the corners of the exercise pages and the panels.

// A pile of closed books standing on `base` (the middle of the lowest book's bottom edge).
void DrawBookStack(QPainter& p, QPointF base, qreal width);

// A pair of quavers joined by a beam, the notes' heads resting near `base`.
void DrawMusicNotes(QPainter& p, QPointF base, qreal height, const QColor& colour);

// A jigsaw piece with a knob on its right side and a socket on its left, `size` square,
// turned by `angle` degrees round its centre.
void DrawPuzzlePiece(QPainter& p, QPointF centre, qreal size, qreal angle, const QColor& colour);

// A round speech bubble with its tail pointing down to the left.
void DrawSpeechBubble(QPainter& p, const QRectF& area, const QColor& fill, const QColor& edge);

// A glowing light bulb `height` tall standing on `base`.
void DrawLightBulb(QPainter& p, QPointF base, qreal height);

// A gold medal on a ribbon hanging from `top`.
void DrawMedal(QPainter& p, QPointF top, qreal radius);

// A little bar chart whose bars grow from left to right, standing on `base`.
void DrawGrowingBars(QPainter& p, QPointF base, qreal width, qreal height);

// A string of triangular flags hanging from `from` to `to`, sagging by `sag`.
void DrawBunting(QPainter& p, QPointF from, QPointF to, qreal sag, qreal flagSize);

// Confetti: short tilted strips and dots scattered over `area`, the same every time for the
// same `seed`.
void DrawConfetti(QPainter& p, const QRectF& area, int pieces, unsigned seed);

// The wire rings of a spiral-bound notebook along the sheet's top edge at `y`, from `left` to
// `right`.
void DrawSpiralBinding(QPainter& p, qreal left, qreal right, qreal y);

// A strip of see-through sticky tape `length` long centred on `centre`, turned by `angle`.
void DrawTape(QPainter& p, QPointF centre, qreal length, qreal angle, const QColor& colour);

// A book lying open, its spine's lower end at `base`, `width` across both pages.
void DrawOpenBook(QPainter& p, QPointF base, qreal width, const QColor& cover);

// A feather pen `length` long whose nib rests on `nib`, leaning by `angle` degrees (0 is
// upright).
void DrawQuill(QPainter& p, QPointF nib, qreal length, qreal angle, const QColor& colour);

// A small bottle of ink `width` wide standing on `base`.
void DrawInkPot(QPainter& p, QPointF base, qreal width);

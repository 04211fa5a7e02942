#pragma once

#include <QPainter>
#include <QSize>

// The small panels that close an exercise. The program writes their texts and places their
// O.K. button, so each picture keeps those places light and plain and decorates the rest.

// The summary (444×156): "Statystyka" at (185,8), the exercise's title and its score from
// (12,36) to about y 90, the O.K. button at (201,91).
void PaintSummaryPanel(QPainter& p, QSize size);

// The correct answer shown after the last attempt (352×115): a sentence centred at the top
// and the O.K. button under it.
void PaintAnswerPanel(QPainter& p, QSize size);

// The praise after a solved exercise of a test (280×76): one sentence centred.
void PaintPraisePanel(QPainter& p, QSize size);

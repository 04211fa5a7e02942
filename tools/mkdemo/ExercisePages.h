#pragma once

#include <QPainter>
#include <QSize>

// The 640×480 backgrounds of the exercise screens, one per area of the language and one for
// literature (the exercises' descriptors call them "tlo01" in each area folder). All share one
// layout: a light banner across the top for the instruction (drawn from x 20, y 20), a notebook
// sheet below it where the exercise draws its lines (from x 44, y 112, at most 540 wide), and a
// calm rail on the right for the column of buttons (x 573, y 52 to 425). Only the colours and the
// corner ornaments tell the areas apart.
namespace ExercisePage {
void PaintInflection(QPainter& p, QSize size);    // Fleksja, 1_FL
void PaintSyntax(QPainter& p, QSize size);        // Składnia, 2_SK
void PaintWordFormation(QPainter& p, QSize size); // Słowotwórstwo, 3_SL
void PaintSpelling(QPainter& p, QSize size);      // Fonetyka i ortografia, 4_FO
void PaintLiterature(QPainter& p, QSize size);    // literatura, 5_Lit
} // namespace ExercisePage

/*
 * Declares the symbol painters whose addresses fill the icon table. Each draws in the painter's
 * current transform, and most leave its pen and brush changed.
 */
#pragma once

#include <QPainter>

// The symbols of the button pictures, each drawn around the origin (see SymbolPainter).
namespace Symbol {
// Tick and Cross each paint two rows of the icon table.
void Tick(QPainter& p);
void Cross(QPainter& p);
void PersonPlus(QPainter& p);
void Door(QPainter& p);
void NextExercise(QPainter& p);
void ArrowLeft(QPainter& p);
void ArrowRight(QPainter& p);
void ArrowUp(QPainter& p);
void ArrowDown(QPainter& p);
void Clipboard(QPainter& p);
void PointingHand(QPainter& p);
void OpenBook(QPainter& p);
void LightBulb(QPainter& p);
void MagnifierTick(QPainter& p);
void Pencil(QPainter& p);
void QuestionMark(QPainter& p);
void BookQuill(QPainter& p);
void FilmNote(QPainter& p);
void Portrait(QPainter& p);
void DoubleChevronLeft(QPainter& p);
void DoubleChevronRight(QPainter& p);
void Magnifier(QPainter& p);
void BookBack(QPainter& p);
void NewPage(QPainter& p);
void Play(QPainter& p);
void Stop(QPainter& p);
void Undo(QPainter& p);
} // namespace Symbol

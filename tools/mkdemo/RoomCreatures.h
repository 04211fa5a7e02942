#pragma once

#include <QPainter>

// The main room's creatures, each painted in room coordinates at the moment given, over what
// lies behind it. Their places are those of the room's animation clips.

// The oval portrait of a ginger cat whose eyes (104,110, 21×14) look about and blink.
void PaintCatPortrait(QPainter& p, qreal look, qreal lids);

// A toy owl sitting on the bookshelf, its eyes at (453,128, 21×14).
void PaintOwl(QPainter& p, qreal look, qreal lids);

// A grey mouse running to the right along the rug, its nose at x.
void PaintRunningMouse(QPainter& p, qreal noseX, int step);

// A rag doll sitting on the toy chest, her eyes at (290,220, 21×14).
void PaintDoll(QPainter& p, qreal lids);

// A boy's face rising behind the hedge outside the window (284,132, 24×20).
void PaintWindowFace(QPainter& p, qreal peek, bool winks);

// A rabbit in its hutch (419,230, 48×48).
void PaintRabbit(QPainter& p, int pose);

// The mouse hole in the skirting (393,275, 20×17) and the mouse looking out of it.
void PaintMouseHole(QPainter& p, int stage);

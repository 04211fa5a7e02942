#pragma once

#include <QPainter>

// The moving things of the main room, each painted in room coordinates at the moment given,
// over what lies behind it. Their places are those of the room's animation clips.

// Flames over two logs inside the fireplace's opening (26,246, 54×95).
void PaintFire(QPainter& p, int phase);

// A red telephone on its table (126,286, 86×39); ring 1 and 2 lift the handset and sound.
void PaintTelephone(QPainter& p, int ring);

// The program's name plate on the desk (491,298, 65×43), with a shine crossing it.
void PaintLogoPlate(QPainter& p, int shine);

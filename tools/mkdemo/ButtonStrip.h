#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

// Paints a button's symbol with the origin at the centre of the button's round face, which has
// a radius of about 12 pixels; the symbol should stay within 10 pixels of the centre.
using SymbolPainter = void (*)(QPainter&);

// The colour every button picture leaves see-through. The program takes the colour of a
// picture's lower-left pixel as transparent, so each frame's background is filled with it and
// no other pixel of the picture comes near it.
inline constexpr QRgb ButtonKeyColour = qRgb(255, 0, 255);

inline constexpr int ButtonFrameSize = 33;
inline constexpr int ButtonFrameCount = 3;

// A button picture: three 33×33 frames side by side (normal; highlighted, brighter with a
// golden glow; pressed, darker and one pixel lower and to the right) of a round face in
// `colour` carrying the symbol, on the key colour. Edges are hard so that no half-blended
// pixel of the key colour shows as a fringe on the screen's background.
QImage ButtonStrip(const QColor& colour, SymbolPainter symbol);

// A button picture from a thing painted on transparency within one 33×33 frame, such as the
// things of a painted room: the thing itself; brighter, ringed with the golden glow; darker
// and one pixel lower and to the right. Coverage below half becomes the key colour.
QImage ButtonStripFromPicture(const QImage& picture);

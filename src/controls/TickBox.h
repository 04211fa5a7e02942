#pragma once

#include <QPixmap>

// The four looks of a tick box, as the program draws it wherever a pupil switches something on
// and off with a click.
enum class TickBoxLook {
    Empty,
    Ticked,
    EmptyUnderMouse,
    TickedUnderMouse,
};

// A tick box of 23 × 23 stage pixels, drawn at the given device pixel ratio so that it stays
// sharp on a scaled stage: a rounded white box, with a green tick when ticked; the forms under
// the mouse are lighter and warmer, so the pupil sees where a click would land.
inline constexpr int TickBoxSize = 23;
QPixmap DrawTickBox(TickBoxLook look, qreal devicePixelRatio);

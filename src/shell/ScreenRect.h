#pragma once

// A rectangle of the stage or of a work area, in stage pixels, as the exercise layouts place
// their texts, boxes and gaps.
struct ScreenRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

#pragma once

#include <string_view>

// Measures text in one font, so that the layout and hit-testing of exercises and panels can
// live in the model: the screens answer from the font's metrics, the tests from a stand-in.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;

    // The advance width of a Windows-1250 text in pixels; 0 for an empty text.
    virtual int Width(std::string_view cp1250Text) const = 0;

    // The height of a Windows-1250 text in pixels.
    virtual int Height(std::string_view cp1250Text) const = 0;
};

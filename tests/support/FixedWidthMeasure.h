#pragma once

#include "shell/TextMeasure.h"

// A stand-in font for layout tests: every byte is CharWidth pixels wide and every text
// TextHeight pixels high, so expected positions are easy to work out by hand.
class FixedWidthMeasure : public TextMeasure {
public:
    static constexpr int CharWidth = 7;
    static constexpr int TextHeight = 13;

    int Width(std::string_view cp1250Text) const override {
        return CharWidth * static_cast<int>(cp1250Text.size());
    }
    int Height(std::string_view) const override { return TextHeight; }
};

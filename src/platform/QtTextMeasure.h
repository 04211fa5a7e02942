#pragma once

#include "shell/TextMeasure.h"

#include <QFontMetrics>

// Measures Windows-1250 texts in the font a screen draws them with.
class QtTextMeasure final : public TextMeasure {
public:
    explicit QtTextMeasure(const QFont& font)
        : m_metrics(font) {}

    int Width(std::string_view cp1250Text) const override;
    int Height(std::string_view cp1250Text) const override;

private:
    QFontMetrics m_metrics;
};

#pragma once

#include "guidance/PanelMarkup.h"
#include "platform/QtTextMeasure.h"

#include <QFont>

#include <vector>

class QPainter;

// A panel's drawing font in its normal, bold and italic styles: measures the words for the
// layout and draws them where it placed them, black on the transparent box. The passages of
// the exercises draw with it too, in colours of their own.
class PanelFontSet {
public:
    PanelFontSet(const QString& family, int pointSize);
    // The styles of a font given whole, such as a passage's font set in pixels.
    explicit PanelFontSet(const QFont& normal);

    PanelFonts Measures() const { return {m_normalMeasure, m_boldMeasure, m_italicMeasure}; }
    void Draw(QPainter& painter, const std::vector<PlacedWord>& words) const;
    const QFont& In(WordStyle style) const;

private:
    QFont m_normal;
    QFont m_bold;
    QFont m_italic;
    QtTextMeasure m_normalMeasure;
    QtTextMeasure m_boldMeasure;
    QtTextMeasure m_italicMeasure;
};

// The height of "Wy" in the given font, from which the panels space their lines.
int LineHeightOf(const QString& family, int pointSize);

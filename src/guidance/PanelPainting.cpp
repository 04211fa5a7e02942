/*
 * Makes a font's normal, bold and italic variants once, each with its own text measurer, so that
 * layout measures words with the same fonts that later draw them. Draw picks the variant for each
 * placed word's style and draws its Windows-1250 text decoded through FromCp1250.
 */
#include "PanelPainting.h"

#include "platform/Codec.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
// Bold and italic exclude each other: Normal clears both, even on a font that arrived bold or
// italic.
QFont Styled(QFont font, WordStyle style) {
    font.setBold(style == WordStyle::Bold);
    font.setItalic(style == WordStyle::Italic);
    return font;
}
} // namespace

PanelFontSet::PanelFontSet(const QString& family, int pointSize)
    : PanelFontSet(QFont(family, pointSize)) {}

// The initialisation order relies on declaration order: m_bold and m_italic derive from m_normal,
// and each measurer is built from a font declared before it.
PanelFontSet::PanelFontSet(const QFont& normal)
    : m_normal(normal)
    , m_bold(Styled(m_normal, WordStyle::Bold))
    , m_italic(Styled(m_normal, WordStyle::Italic))
    , m_normalMeasure(m_normal)
    , m_boldMeasure(m_bold)
    , m_italicMeasure(m_italic) {}

const QFont& PanelFontSet::In(WordStyle style) const {
    switch (style) {
    case WordStyle::Bold:
        return m_bold;
    case WordStyle::Italic:
        return m_italic;
    case WordStyle::Normal:
        break;
    }
    return m_normal;
}

void PanelFontSet::Draw(QPainter& painter, const std::vector<PlacedWord>& words) const {
    painter.setPen(Qt::black);
    for (const PlacedWord& word : words) {
        const QFont& font = In(word.Style);
        painter.setFont(font);
        // The word's Y is its top, but drawText places text by its baseline, so the ascent is
        // added: with an ascent of 12, a word at Y 30 is drawn on baseline 42.
        painter.drawText(QPoint(word.X, word.Y + QFontMetrics(font).ascent()),
                         FromCp1250(word.Text));
    }
}

int LineHeightOf(const QString& family, int pointSize) {
    // "Wy" takes in a capital and a descender, so the measured height spans a whole line.
    return QtTextMeasure(QFont(family, pointSize)).Height("Wy");
}

/*
 * Draws one caption block over a multimedia page as a see-through widget. SetBlock stores the font
 * and words and lays them out at once. resizeEvent repeats the layout because wrapping depends on
 * width(), and paintEvent only draws what m_placed already holds.
 */
#include "MultimediaLayer.h"

#include "guidance/PanelPainting.h"
#include "platform/Codec.h"
#include "reference/MultimediaPage.h"

#include <QPainter>

MultimediaLayer::MultimediaLayer(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void MultimediaLayer::SetBlock(const QString& fontName, int fontSize,
                               std::vector<std::string> words) {
    m_fontName = fontName;
    m_fontSize = fontSize;
    m_words = std::move(words);
    LayOut();
}

void MultimediaLayer::Clear() {
    m_words.clear();
    m_placed.clear();
    update();
}

QFont MultimediaLayer::BlockFont() const {
    // Sizes below 1 are raised to 1, so a block left at size 0 still builds a usable font.
    return QFont(m_fontName, std::max(m_fontSize, 1));
}

void MultimediaLayer::LayOut() {
    m_placed.clear();
    // With no words the layout stays empty and m_lineHeight keeps its last value.
    if (!m_words.empty()) {
        const PanelFontSet fonts(BlockFont());
        // The line height is measured on MultimediaLineSample in the normal style and kept for
        // LineHeight().
        m_lineHeight = fonts.Measures().Normal.Height(MultimediaLineSample);
        m_placed = LayOutMultimediaBlock(m_words, fonts.Measures(), width(), m_lineHeight);
    }
    update();
}

void MultimediaLayer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void MultimediaLayer::paintEvent(QPaintEvent*) {
    if (m_placed.empty())
        return;
    QPainter painter(this);
    PanelFontSet(BlockFont()).Draw(painter, m_placed);
}

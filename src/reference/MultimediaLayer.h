#pragma once

#include "guidance/PanelMarkup.h"

#include <QWidget>

#include <string>
#include <vector>

// One caption block of a multimedia page, drawn as a transparent layer: its words in its font
// with the page markup (new lines, bold and italic words), wrapped at the layer's width. The
// layer lets the mouse through to what lies beneath.
class MultimediaLayer : public QWidget {
    Q_OBJECT

public:
    explicit MultimediaLayer(QWidget* parent = nullptr);

    // The block's words (Windows-1250) in the given font; point sizes as the page gives them.
    void SetBlock(const QString& fontName, int fontSize, std::vector<std::string> words);
    void Clear();

    // The words as they are drawn, with their places in the layer.
    const std::vector<PlacedWord>& Placed() const { return m_placed; }
    // The distance between the layer's lines.
    int LineHeight() const { return m_lineHeight; }
    QFont BlockFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_fontName;
    int m_fontSize = 0;
    std::vector<std::string> m_words;
    std::vector<PlacedWord> m_placed;
    int m_lineHeight = 0;

    void LayOut();
};

#include "ZazBlokiLayout.h"

#include "shell/FlowingText.h"

namespace {

constexpr std::string_view LineBreak = "@";
// The sample whose height spaces the lines: a capital and a descender.
constexpr std::string_view LineHeightSample = "Wy";

WordStyle StyleOf(const ZazBlokiWord& word) {
    if (word.Italic)
        return WordStyle::Italic;
    return word.Clickable ? WordStyle::Normal : WordStyle::Bold;
}

} // namespace

ZazBlokiLayout::ZazBlokiLayout(const ZazBlokiExercise& exercise, const PanelFonts& fonts, int width)
    : m_exercise(exercise)
    , m_lineHeight(fonts.Normal.Height(LineHeightSample)) {
    m_words.reserve(static_cast<std::size_t>(exercise.WordCount()));
    int x = 0;
    int y = 0;
    for (int i = 0; i < exercise.WordCount(); ++i) {
        const ZazBlokiWord& word = exercise.Word(i);
        PlacedBlockWord placed;
        if (word.Text == LineBreak) {
            // A break of its own: were it measured first, a nearly full line would end twice.
            x = 0;
            y += m_lineHeight;
            m_words.push_back(std::move(placed));
            continue;
        }
        placed.Text = word.Text + ' ';
        // The wrap is decided on the text as stored, indent marks and plain style included, so
        // the indent is added only on the line the word lands on. A word too wide for any line
        // stays on the line it starts rather than leaving that one empty.
        if (x > 0 && x + fonts.Normal.Width(placed.Text) > width) {
            x = 0;
            y += m_lineHeight;
        }
        x += IndentWidth * TakeIndentMarks(placed.Text);
        placed.Style = StyleOf(word);
        placed.X = x;
        placed.Y = y;
        placed.Width = fonts.In(placed.Style).Width(placed.Text);
        placed.Drawn = true;
        x += placed.Width;
        m_words.push_back(std::move(placed));
    }
}

std::optional<int> ZazBlokiLayout::WordAt(int x, int y) const {
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        const PlacedBlockWord& word = m_words[i];
        if (!word.Drawn || !m_exercise.Word(static_cast<int>(i)).Hittable())
            continue;
        if (y >= word.Y && y <= word.Y + m_lineHeight && x >= word.X && x <= word.X + word.Width)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

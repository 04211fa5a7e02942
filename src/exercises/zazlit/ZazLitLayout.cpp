#include "ZazLitLayout.h"

#include "ZazLitFile.h"

#include <algorithm>
#include <array>

namespace {

// Capitals, an ascender and descenders: the height a line break steps by.
constexpr std::string_view LineBreakSample = "Qwyr";

// Line breaks and empty words cost no letters, so a file may hold any number of them; the
// lines they open stop going down here, far below any work area, rather than overflow.
constexpr int LowestLine = 1 << 24;

int NextLine(int y, int lineHeight) {
    return std::min(y + lineHeight, LowestLine);
}

// A passage measures the same few letters thousands of times; each is asked of the font once.
class LetterMetrics {
public:
    explicit LetterMetrics(const TextMeasure& measure)
        : m_measure(measure) {
        m_width.fill(-1);
        m_height.fill(-1);
    }

    int Width(char letter) { return Cached(m_width, letter, &TextMeasure::Width); }
    int Width(std::string_view text) {
        int width = 0;
        for (const char letter : text)
            width += Width(letter);
        return width;
    }
    int Height(char letter) { return Cached(m_height, letter, &TextMeasure::Height); }

private:
    const TextMeasure& m_measure;
    std::array<int, 256> m_width;
    std::array<int, 256> m_height;

    int Cached(std::array<int, 256>& cache, char letter,
               int (TextMeasure::*measure)(std::string_view) const) {
        int& value = cache[static_cast<unsigned char>(letter)];
        if (value < 0)
            value = (m_measure.*measure)(std::string_view(&letter, 1));
        return value;
    }
};

} // namespace

ZazLitLayout::ZazLitLayout(std::string_view passage, const TextMeasure& measure, int areaWidth) {
    using Kind = ZazLitStep::Kind;
    LetterMetrics letters(measure);
    const int spaceWidth = letters.Width(' ');
    const int lineBreakHeight = measure.Height(LineBreakSample);
    int x = 0;
    int y = 0;
    bool inWord = false;
    WalkZazLitPassage(passage, [&](const ZazLitStep& step) {
        switch (step.Type) {
        case Kind::LineBreak:
            inWord = false;
            x = 0;
            y = NextLine(y, lineBreakHeight);
            break;
        case Kind::Word:
            // The space after the previous word, which only a following word can need.
            if (inWord)
                x += spaceWidth;
            inWord = true;
            // Measured as stored, the markers that take no room included, and letter by
            // letter, as the letters are drawn: a word found to fit does fit.
            if (x + letters.Width(step.Text) > areaWidth) {
                x = 0;
                y = NextLine(y, measure.Height(step.Text));
            }
            break;
        case Kind::Marker:
            break;
        case Kind::Letter: {
            const char letter = step.Text.front();
            const int width = letters.Width(letter);
            m_letters.push_back({x, y, width, letters.Height(letter), letter});
            x += width;
            break;
        }
        }
        return true;
    });
}

std::optional<int> ZazLitLayout::LetterAt(int x, int y) const {
    for (std::size_t i = 0; i < m_letters.size(); ++i) {
        const ZazLitBox& box = m_letters[i];
        if (x >= box.Left && x <= box.Left + box.Width && y >= box.Top && y <= box.Top + box.Height)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

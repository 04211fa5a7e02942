#pragma once

#include "PrzecinkiExercise.h"
#include "shell/TextMeasure.h"

#include <optional>
#include <vector>

// Where one word lands in the paint box: its group is the word, its slot mark and three spaces.
struct PrzecinkiPlace {
    int X = 0;
    int Y = 0;
    int Width = 0; // of word + mark + three spaces, measured plain

    friend bool operator==(const PrzecinkiPlace&, const PrzecinkiPlace&) = default;
};

// A point of the screen, for the comma cursor.
struct PrzecinkiPoint {
    int Left = 0;
    int Top = 0;

    friend bool operator==(const PrzecinkiPoint&, const PrzecinkiPoint&) = default;
};

inline constexpr int PrzecinkiMaxLines = 50;

// The widths wrapping needs of every word, with either mark behind it, measured once for an
// exercise in the fonts it is drawn with: the words plain, the slot marks bold. A layout then
// costs no measuring, however often the pupil's commas make it wrap anew.
class PrzecinkiMeasures {
public:
    PrzecinkiMeasures(const std::vector<PrzecinkiWord>& words, const TextMeasure& plain,
                      const TextMeasure& bold);

    struct Piece {
        int GroupWidth = 0; // word + mark + three spaces, plain
        int Advance = 0;    // how far the next word starts: the drawn widths less two pixels
    };
    int WordCount() const { return static_cast<int>(m_words.size()); }
    int WordWidth(int word) const { return m_words.at(static_cast<std::size_t>(word)).Width; }
    Piece PieceOf(int word, bool comma) const;
    int LineHeight() const { return m_lineHeight; }
    int GapWidth() const { return m_gapWidth; }

private:
    struct WordWidths {
        int Width = 0;
        Piece WithComma;
        Piece Empty;
    };
    std::vector<WordWidths> m_words;
    int m_lineHeight = 0;
    int m_gapWidth = 0;
};

// The text of a comma exercise wrapped into the paint box. The marks change the widths, so the
// layout is built anew whenever a mark changes.
class PrzecinkiLayout {
public:
    static constexpr std::string_view Gap = "   ";
    static constexpr std::string_view LineHeightSample = "Qyqypj";
    // The comma cursor stands this far left of a group's end, over the slot mark.
    static constexpr int CursorInset = 12;
    // A click counts for a slot from this far left of its group's end, across the gap.
    static constexpr int ZoneInset = 10;

    // `measures` of the exercise's words.
    PrzecinkiLayout(const PrzecinkiExercise& exercise, const PrzecinkiMeasures& measures,
                    int boxWidth);

    // How many lines the words could take at most, whichever marks the pupil sets: what the
    // reader holds against PrzecinkiMaxLines. Also answers the word that opens the first line
    // beyond that limit, if any.
    struct Extent {
        int Lines = 0;
        std::optional<int> FirstWordBeyondLimit;
    };
    static Extent MostLines(const PrzecinkiMeasures& measures, int boxWidth);

    int LineHeight() const { return m_lineHeight; }
    const std::vector<PrzecinkiPlace>& Places() const { return m_places; }
    const std::vector<int>& LineStarts() const { return m_lineStarts; }

    // The slot whose zone holds the point: the first in text order, so a point on the border
    // of two lines belongs to the upper one. Also decides where the hand cursor shows.
    std::optional<int> SlotAt(int x, int y) const;
    // The comma cursor's place over a slot, for a paint box placed at the given point.
    PrzecinkiPoint CursorPlace(int slot, int paintBoxLeft, int paintBoxTop) const;

private:
    int m_lineHeight = 0;
    int m_gapWidth = 0;
    std::vector<PrzecinkiPlace> m_places;
    std::vector<int> m_lineStarts;
};

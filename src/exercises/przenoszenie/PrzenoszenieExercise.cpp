/*
 * Holds the state of a running drag-to-definition exercise. The constructor checks the parsed
 * file, shuffles the expressions, measures each one and lays out their homes and the definition
 * rows once. Field, picture and label rectangles are later derived from those rows and from the
 * widest expression. Lift, Place, Drop, Check and ShowSolution keep each expression's Placed value
 * and the per-field occupant list in step. Lift always frees a field before any new placement is
 * made.
 */
#include "PrzenoszenieExercise.h"

#include "exercises/SwapShuffle.h"
#include "shell/TextMeasure.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// Row height indexed by a definition's size code 0, 1 or 2; `.at` throws on any other code.
constexpr std::array<int, 3> DefinitionHeights{21, 41, 61};
constexpr int RowSpacing = 3;

// Inclusive on all four edges, so a point lying exactly on Right() or Bottom() counts as inside.
bool Holds(const ScreenRect& r, int x, int y) {
    return x >= r.Left && x <= r.Right() && y >= r.Top && y <= r.Bottom();
}

} // namespace

PrzenoszenieExercise::PrzenoszenieExercise(PrzenoszenieFile file, int left, int top,
                                           const TextMeasure& measure, RandomSource& random)
    : m_file(std::move(file))
    , m_left(left)
    , m_top(top) {
    // The parser reads the same count for both lists, so this only trips for a file built some
    // other way.
    if (m_file.Expressions.empty() || m_file.Definitions.size() != m_file.Expressions.size())
        throw std::invalid_argument(
            "PrzenoszenieExercise: as many definitions as expressions, at least one");
    // Each expression carries its own Definition number, so shuffling changes only the home order,
    // not the answer key.
    ShuffleBySwaps(m_file.Expressions, static_cast<int>(m_file.Expressions.size()), random);
    for (const PrzenoszenieExpression& source : m_file.Expressions) {
        Expression expression;
        expression.Text = source.Text;
        expression.Definition = source.Definition;
        expression.Width = measure.Width(source.Text);
        expression.Height = measure.Height(source.Text);
        // m_widest sets the width of the field column and pushes the definitions right, so it must
        // be final before PlaceDefinitions runs.
        m_widest = std::max(m_widest, expression.Width);
        m_expressions.push_back(std::move(expression));
    }
    // There is one occupant slot per field, and the guard above makes the field count equal the
    // expression count.
    m_occupant.assign(m_expressions.size(), -1);
    PlaceHomes();
    PlaceDefinitions();
}

void PrzenoszenieExercise::PlaceHomes() {
    // First pass: one row, left to right, with Gap before each expression. Example: left 10 and
    // widths 100 and 200 give x 25, then 140.
    int x = m_left + Gap;
    for (Expression& expression : m_expressions) {
        expression.HomeRect = {x, m_top, expression.Width, expression.Height};
        x += expression.Width + Gap;
    }
    int secondRowX = m_left + Gap;
    for (Expression& expression : m_expressions) {
        ScreenRect& home = expression.HomeRect;
        // An expression whose end plus Gap passes RowEnd moves to the second row. Example: Left
        // 460 and width 100 give 575 > 560. First-pass x only grows, so once one overflows every
        // later one does too, and the second row keeps the shuffled order. The second row is never
        // wrapped again.
        if (home.Left + home.Width + Gap <= RowEnd)
            continue;
        home.Left = secondRowX;
        home.Top = m_top + SecondRowDrop;
        secondRowX += home.Width + Gap;
    }
}

void PrzenoszenieExercise::PlaceDefinitions() {
    // Each row's rect starts one pixel below `top`. Example: DefinitionsTop 100 with size codes 0
    // then 1 gives rect tops 101 and 125 (100 + 21 + 3 + 1).
    int top = m_file.DefinitionsTop;
    for (const PrzenoszenieDefinition& definition : m_file.Definitions) {
        const int height = DefinitionHeights.at(static_cast<std::size_t>(definition.SizeCode));
        m_definitionRects.push_back(
            {m_file.DefinitionLeftOffset + m_widest, top + 1, m_file.DefinitionWidth, height});
        top += height + RowSpacing;
    }
}

const std::string& PrzenoszenieExercise::Definition(int field) const {
    return m_file.Definitions.at(static_cast<std::size_t>(field)).Text;
}

// Only size code 0, the single-line row, is left unwrapped.
bool PrzenoszenieExercise::WordWrap(int field) const {
    return m_file.Definitions.at(static_cast<std::size_t>(field)).SizeCode != 0;
}

ScreenRect PrzenoszenieExercise::DefinitionRect(int field) const {
    return m_definitionRects.at(static_cast<std::size_t>(field));
}

ScreenRect PrzenoszenieExercise::FieldRect(int field) const {
    const ScreenRect definition = DefinitionRect(field);
    // The field sits 5 px left of the work area's left edge and is 4 px wider than the widest
    // expression. Its top is the row's top before the definition's 1 px drop. Example: definition
    // Top 101 and Height 41 give a field from y 100, 41 high.
    return {m_left - 5, definition.Top - 1, m_widest + 4, definition.Height};
}

ScreenRect PrzenoszenieExercise::PictureRect(int field) const {
    ScreenRect picture = FieldRect(field);
    picture.Height -= 1;
    return picture;
}

ScreenRect PrzenoszenieExercise::ExpressionRect(int e) const {
    const Expression& expression = At(e);
    // An unplaced expression lies at its home.
    if (expression.Placed < 0)
        return expression.HomeRect;
    const ScreenRect definition = DefinitionRect(expression.Placed);
    // The label is centred in the widest-expression column and on the row's middle. Example:
    // m_left 50, widest 120 and width 80 give x 87 for a pupil's drop and 90 for a solution.
    const int left = expression.Solution ? m_left : m_left - 3;
    return {left + (m_widest - expression.Width) / 2,
            definition.Top + definition.Height / 2 - expression.Height / 2, expression.Width,
            expression.Height};
}

void PrzenoszenieExercise::Lift(int e) {
    Expression& expression = At(e);
    // The field is freed before Placed is cleared, since the old field is known only through
    // Placed.
    if (expression.Placed >= 0)
        m_occupant[static_cast<std::size_t>(expression.Placed)] = -1;
    expression.Placed = -1;
    expression.Solution = false;
}

void PrzenoszenieExercise::SendHome(int e) {
    Lift(e);
}

void PrzenoszenieExercise::Place(int e, int field) {
    // This does no occupancy test: Drop checks Occupied first, and ShowSolution lifts everything
    // beforehand.
    At(e).Placed = field;
    m_occupant[static_cast<std::size_t>(field)] = e;
}

bool PrzenoszenieExercise::Drop(int e, int x, int y) {
    // Lifting first frees the expression's own field, so dropping it back where it was succeeds.
    Lift(e);
    // Definition text wins over any field it overlaps: the expression goes home.
    for (const ScreenRect& definition : m_definitionRects) {
        if (Holds(definition, x, y))
            return false;
    }
    // The first free field holding the point takes it; an occupied field sends the expression
    // home.
    for (int field = 0; field < Count(); ++field) {
        if (!Occupied(field) && Holds(FieldRect(field), x, y)) {
            Place(e, field);
            return true;
        }
    }
    return false;
}

bool PrzenoszenieExercise::Check() {
    bool allRight = true;
    for (int e = 0; e < Count(); ++e) {
        // The second test matters when CorrectField is -1 (Definition 0). An unplaced expression
        // then has Placed -1 equal to it and would otherwise pass.
        if (PlacedField(e) != CorrectField(e) || PlacedField(e) < 0) {
            Lift(e);
            allRight = false;
        }
    }
    return allRight;
}

void PrzenoszenieExercise::ShowSolution() {
    // Clearing every field first leaves no pupil placement standing in a field that Place then
    // overwrites.
    for (int e = 0; e < Count(); ++e)
        Lift(e);
    for (int e = 0; e < Count(); ++e) {
        const int field = CorrectField(e);
        // An expression whose definition the file lacks has no field to go to.
        if (field < 0 || field >= Count())
            continue;
        Place(e, field);
        // Set after Place, because ExpressionRect uses it to drop the 3 px offset. Lift resets it.
        At(e).Solution = true;
    }
}

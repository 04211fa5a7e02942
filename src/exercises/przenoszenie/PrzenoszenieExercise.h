#pragma once

#include "PrzenoszenieFile.h"
#include "shell/ScreenRect.h"

#include <vector>

class RandomSource;
class TextMeasure;

// A running drag-to-definition exercise: the shuffled expressions with their homes at the top,
// the definitions below with a field beside each, and which field each expression lies in.
// Expressions and fields are numbered from 0; a placed field of -1 means at home. Whether the
// exercise is finished belongs to the common exercise frame.
class PrzenoszenieExercise {
public:
    // Expressions that would end beyond this x open a second row.
    static constexpr int RowEnd = 560;
    static constexpr int Gap = 15;
    static constexpr int SecondRowDrop = 20;

    // The expressions start at (left, top); they are measured in their bold font and shuffled
    // with `random`.
    PrzenoszenieExercise(PrzenoszenieFile file, int left, int top, const TextMeasure& measure,
                         RandomSource& random);

    int Count() const { return static_cast<int>(m_expressions.size()); }
    const std::string& Text(int expression) const { return At(expression).Text; }
    // The definition (0-based) the expression belongs to; may lie outside the definitions.
    int CorrectField(int expression) const { return At(expression).Definition - 1; }
    int PlacedField(int expression) const { return At(expression).Placed; }
    bool Occupied(int field) const { return m_occupant.at(static_cast<std::size_t>(field)) >= 0; }
    const std::string& Definition(int field) const;
    bool WordWrap(int field) const;
    int WidestExpression() const { return m_widest; }

    ScreenRect Home(int expression) const { return At(expression).HomeRect; }
    // Where the expression's label lies when no drag moves it: in its field or at home.
    ScreenRect ExpressionRect(int expression) const;
    ScreenRect DefinitionRect(int field) const;
    ScreenRect FieldRect(int field) const;
    // The field picture: the field one pixel lower.
    ScreenRect PictureRect(int field) const;

    // A drag starts: the expression leaves its field at once.
    void Lift(int expression);
    // Drops an expression with the pointer at (x, y): over a definition's text it goes home,
    // over a free field it lands there, anywhere else it goes home. Answers whether it landed.
    bool Drop(int expression, int x, int y);
    void SendHome(int expression);
    // Sends every expression not in its own field home; answers whether all are in theirs.
    bool Check();
    // Every expression into the field of its definition.
    void ShowSolution();

private:
    struct Expression {
        std::string Text;
        int Definition = 0;
        int Placed = -1;
        bool Solution = false; // placed by ShowSolution, centred on the work area's left
        int Width = 0;
        int Height = 0;
        ScreenRect HomeRect;
    };

    PrzenoszenieFile m_file;
    int m_left;
    int m_top;
    int m_widest = 0;
    std::vector<Expression> m_expressions;
    std::vector<ScreenRect> m_definitionRects;
    std::vector<int> m_occupant; // per field: the expression in it, or -1

    const Expression& At(int e) const { return m_expressions.at(static_cast<std::size_t>(e)); }
    Expression& At(int e) { return m_expressions.at(static_cast<std::size_t>(e)); }
    void PlaceHomes();
    void PlaceDefinitions();
    void Place(int expression, int field);
};

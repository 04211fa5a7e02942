/*
 * Holds the fixed table of the nineteen exercise kinds, which can be reached by number or by name.
 * It also turns a descriptor's work-area values into the geometry that a kind's rule gives. The
 * rows stand in kind-number order, so a lookup by number indexes the table directly, while a
 * lookup by name walks it.
 */
#include "ExerciseKinds.h"

#include <array>
#include <stdexcept>

namespace {

using enum WorkAreaRule;
using enum ShowOrder;

// One row a kind, one column a field of ExerciseKind, in its order.
// clang-format off
constexpr std::array<ExerciseKind, KindCount> Kinds{{
    {1, "Zaznaczanie", "\\Info\\Zaznacz.txt", ".zaz", NarrowTo540, true, true, ShowThenLoad, false},
    {2, "DragDrop", "\\Info\\DragDrop.txt", ".ddr", Untouched, false, false, ShowThenLoad, false},
    {3, "Listy", "\\Info\\Listy.txt", ".lst", Untouched, false, true, LoadThenShow, false},
    {4, "Wpisywanie", "\\Info\\Wpis.txt", ".wpi", Untouched, false, true, LoadThenShow, false},
    {5, "TrueFalse", "\\Info\\TrueF.txt", ".tf", Untouched, false, true, LoadThenShow, false},
    {6, "Przenoszenie", "\\Info\\Przen.txt", ".prz", Untouched, false, true, LoadThenShow, false},
    {7, "Wybor", "\\Info\\Wybor.txt", ".wyb", Untouched, false, false, LoadThenShowIfHidden, false},
    {8, "WpisywanieWyr", "\\Info\\WpisWyr.txt", ".wp1", Untouched, false, true, LoadThenShow, false},
    {9, "WpisywanieWyr2", "\\Info\\WpisWyr2.txt", ".wp2", NarrowTo550, true, true, LoadThenShow, false},
    {10, "Przypadki", "\\Info\\Przypad.txt", ".mdc", FixedWidth650, false, true, LoadThenShow, false},
    {11, "WpisywanieCB", "\\Info\\WpisCB.txt", ".wcb", NarrowTo540, false, true, LoadThenShow, false},
    {12, "Spacje", "\\Info\\Spacje.txt", ".spc", NarrowTo540, false, true, LoadThenShow, false},
    {13, "ZazBloki", "\\Info\\Zazblok.txt", ".zab", NarrowTo540, false, true, LoadThenShow, false},
    {14, "Ustawianie", "\\Info\\Ustawia.txt", ".ust", Untouched, false, true, LoadThenShow, false},
    {15, "WpisywanieEdit", "\\Info\\WpisEdit.txt", ".wpe", Untouched, false, true, LoadThenShow, false},
    {16, "ZazLit", "\\Info\\Zazlit.txt", ".zal", NarrowTo540, true, true, LoadThenShow, false},
    {17, "Przecinki", "\\Info\\Przecin.txt", ".znk", NarrowTo540, true, true, LoadThenShow, false},
    {18, "Cofanie", "\\Info\\Cofanie.txt", ".cof", NarrowTo540, true, true, LoadThenShow, false},
    {19, "Wybor2", "\\Info\\Wybor2.txt", ".wyb", Untouched, false, true, LoadThenShowIfHidden, true},
}};
// clang-format on

} // namespace

// Kind n sits at index n-1, so kind 12 is Kinds[11], Spacje. A number outside 1..19, 0 included,
// throws std::out_of_range and reads nothing.
const ExerciseKind& KindByNumber(int kindNumber) {
    if (kindNumber < 1 || kindNumber > KindCount)
        throw std::out_of_range("exercise kind number " + std::to_string(kindNumber));
    return Kinds[static_cast<std::size_t>(kindNumber - 1)];
}

const ExerciseKind* KindByName(std::string_view kindName) {
    // Walks the rows in table order and returns the first exact, case-sensitive match, so "listy"
    // finds nothing and gives null. Two kinds share the extension .wyb, but their names differ.
    for (const ExerciseKind& kind : Kinds) {
        if (kindName == kind.KindName)
            return &kind;
    }
    return nullptr;
}

WorkAreaGeometry PlaceWorkArea(WorkAreaRule rule, int left, int top, int width, int height) {
    switch (rule) {
    case NarrowTo540:
        // The width is cut so the area ends at 540. With left 100 and width 500 the area reaches
        // 600, so the width becomes 440. With left 100 and width 300 it reaches 400 and stays 300.
        return {left, top, left + width >= 540 ? 540 - left : width, height};
    case NarrowTo550:
        return {left, top, left + width >= 550 ? 550 - left : width, height};
    case FixedWidth650:
        // The descriptor's width is ignored here; only its left, top and height pass through.
        return {left, top, 650, height};
    case Untouched:
        break;
    }
    // Untouched, and any rule the switch does not list, keep the descriptor's four values as they
    // are.
    return {left, top, width, height};
}

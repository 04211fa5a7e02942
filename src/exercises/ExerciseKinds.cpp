#include "ExerciseKinds.h"

#include <array>
#include <stdexcept>

namespace {

using enum WorkAreaRule;
using enum ShowOrder;

constexpr std::array<ExerciseKind, KindCount> Kinds{{
    {1, "Zaznaczanie", "\\Info\\Zaznacz.txt", ".zaz", NarrowTo540, true, true, ShowThenLoad},
    {2, "DragDrop", "\\Info\\DragDrop.txt", ".ddr", Untouched, false, false, ShowThenLoad},
    {3, "Listy", "\\Info\\Listy.txt", ".lst", Untouched, false, true, LoadThenShow},
    {4, "Wpisywanie", "\\Info\\Wpis.txt", ".wpi", Untouched, false, true, LoadThenShow},
    {5, "TrueFalse", "\\Info\\TrueF.txt", ".tf", Untouched, false, true, LoadThenShow},
    {6, "Przenoszenie", "\\Info\\Przen.txt", ".prz", Untouched, false, true, LoadThenShow},
    {7, "Wybor", "\\Info\\Wybor.txt", ".wyb", Untouched, false, false, LoadThenShowIfHidden},
    {8, "WpisywanieWyr", "\\Info\\WpisWyr.txt", ".wp1", Untouched, false, true, LoadThenShow},
    {9, "WpisywanieWyr2", "\\Info\\WpisWyr2.txt", ".wp2", NarrowTo550, true, true, LoadThenShow},
    {10, "Przypadki", "\\Info\\Przypad.txt", ".mdc", FixedWidth650, false, true, LoadThenShow},
    {11, "WpisywanieCB", "\\Info\\WpisCB.txt", ".wcb", NarrowTo540, false, true, LoadThenShow},
    {12, "Spacje", "\\Info\\Spacje.txt", ".spc", NarrowTo540, false, true, LoadThenShow},
    {13, "ZazBloki", "\\Info\\Zazblok.txt", ".zab", NarrowTo540, false, true, LoadThenShow},
    {14, "Ustawianie", "\\Info\\Ustawia.txt", ".ust", Untouched, false, true, LoadThenShow},
    {15, "WpisywanieEdit", "\\Info\\WpisEdit.txt", ".wpe", Untouched, false, true, LoadThenShow},
    {16, "ZazLit", "\\Info\\Zazlit.txt", ".zal", NarrowTo540, true, true, LoadThenShow},
    {17, "Przecinki", "\\Info\\Przecin.txt", ".znk", NarrowTo540, true, true, LoadThenShow},
    {18, "Cofanie", "\\Info\\Cofanie.txt", ".cof", NarrowTo540, true, true, LoadThenShow},
    {19, "Wybor2", "\\Info\\Wybor2.txt", ".wyb", Untouched, false, true, LoadThenShowIfHidden},
}};

} // namespace

const ExerciseKind& KindByNumber(int kindNumber) {
    if (kindNumber < 1 || kindNumber > KindCount)
        throw std::out_of_range("exercise kind number " + std::to_string(kindNumber));
    return Kinds[static_cast<std::size_t>(kindNumber - 1)];
}

const ExerciseKind* KindByName(std::string_view kindName) {
    for (const ExerciseKind& kind : Kinds) {
        if (kindName == kind.KindName)
            return &kind;
    }
    return nullptr;
}

WorkAreaGeometry PlaceWorkArea(WorkAreaRule rule, int left, int top, int width, int height) {
    switch (rule) {
    case NarrowTo540:
        return {left, top, left + width >= 540 ? 540 - left : width, height};
    case NarrowTo550:
        return {left, top, left + width >= 550 ? 550 - left : width, height};
    case FixedWidth650:
        return {left, top, 650, height};
    case Untouched:
        break;
    }
    return {left, top, width, height};
}

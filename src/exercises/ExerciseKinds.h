#pragma once

#include <string_view>

// How the launcher places a kind's work area from the descriptor.
enum class WorkAreaRule {
    Untouched,     // the kind reads the values itself
    NarrowTo540,   // left, top, width; the width ends at 540 at the latest
    NarrowTo550,   // the same, ending at 550
    FixedWidth650, // left and top; the width is always 650
};

// Whether the screen is shown before its exercise is loaded or after.
enum class ShowOrder {
    ShowThenLoad,
    LoadThenShow,
    LoadThenShowIfHidden,
};

// One of the nineteen exercise kinds.
struct ExerciseKind {
    int KindNumber;
    const char* KindName;        // the word on the descriptor's last line
    const char* InstructionFile; // below InstallRoot
    const char* Extension;       // of the exercise file beside the descriptor
    WorkAreaRule WorkArea;
    bool WorkAreaHeight;   // the descriptor's height is taken as well
    bool ShowsCheckButton; // false: the launcher leaves the check button as it is
    ShowOrder Order;
    // The handbook and how-to buttons follow neither the exercise's area nor the setting.
    bool KeepsGuideButtons;
};

inline constexpr int KindCount = 19;

// The kind of the given number, 1..19.
const ExerciseKind& KindByNumber(int kindNumber);

// The kind named on a descriptor's last line (exact, case-sensitive), or null.
const ExerciseKind* KindByName(std::string_view kindName);

// Where the work area lands: the rule applied to the descriptor's values.
struct WorkAreaGeometry {
    int Left;
    int Top;
    int Width;
    int Height; // meaningful only for kinds that take the height
};
WorkAreaGeometry PlaceWorkArea(WorkAreaRule rule, int left, int top, int width, int height);

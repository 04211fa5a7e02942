#pragma once

#include <optional>
#include <string_view>

// The descriptor folders below InstallRoot, one per area. The end of an exercise's name tells
// its area, but each screen that starts exercises tests the name in its own way; the tests
// are kept here together so that those screens and the content checker agree on them.

inline constexpr std::string_view FleksjaFolder = "\\1_FL\\";
inline constexpr std::string_view SkladniaFolder = "\\2_SK\\";
inline constexpr std::string_view SlowotworstwoFolder = "\\3_SL\\";
inline constexpr std::string_view FonetykaFolder = "\\4_FO\\";
inline constexpr std::string_view LiteraturaFolder = "\\5_Lit\\";

// The exercise chooser: "_F" anywhere in the name gives Fleksja, then "_S" Składnia, "_SL"
// Słowotwórstwo and "_FO" Fonetyka, a later hit winning (so "_SL" beats "_S" and "_FO" beats
// "_F"). A name holding none of them has no folder there.
std::optional<std::string_view> ExerciseChooserFolder(std::string_view name);

// The test chooser, which also sorts entries into areas by this test: a name ending in "_F"
// or "_S", or containing "_SL" or "_FO", in this order, a later hit winning. A name that
// meets none belongs to no area, and the test chooser never lists it.
std::optional<std::string_view> TestChooserFolder(std::string_view name);

// The Next button of a test, for its components: as the exercise chooser, but a name holding
// none of the markers belongs to literature.
std::string_view ComponentFolder(std::string_view name);

// An entry titled with "Test" is a test: the exercise chooser leaves it out and the test
// choosers list it.
bool IsTestTitle(std::string_view title);

// A test titled with "Test sprawdzający - literatura" is listed by the literature test
// chooser, which starts it from the literature folder.
bool IsLiteratureTestTitle(std::string_view title);

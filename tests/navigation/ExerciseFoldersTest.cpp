/*
 * Checks how an exercise name picks a folder for three callers: the exercise chooser, the test
 * chooser and the component loader. Each one tests the name's markers in its own way. Only
 * ComponentFolder always yields a folder; the two choosers return an optional. The title checks
 * decide from a title's text whether it marks a test and whether it marks a literature test.
 */
#include "navigation/ExerciseFolders.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An empty optional prints as "none", so the cases can list a missing folder as text.
std::string Shown(std::optional<std::string_view> folder) {
    return folder ? std::string(*folder) : "none";
}

TEST(ExerciseFolders, EachStarterTestsTheNameItsOwnWay) {
    const struct {
        const char* name;
        const char* exerciseChooser; // "none": the name gives this starter no folder
        const char* testChooser;
        const char* component;
    } cases[] = {
        {"odmiana_F", "\\1_FL\\", "\\1_FL\\", "\\1_FL\\"},
        {"zdanie_S", "\\2_SK\\", "\\2_SK\\", "\\2_SK\\"},
        {"wyraz_SL", "\\3_SL\\", "\\3_SL\\", "\\3_SL\\"},
        {"gloska_FO", "\\4_FO\\", "\\4_FO\\", "\\4_FO\\"},
        {"wiersz", "none", "none", "\\5_Lit\\"},
        // "_S" and "_F" both inside: the later test, "_S", wins where markers are searched.
        {"a_S_F", "\\2_SK\\", "\\1_FL\\", "\\2_SK\\"},
        {"a_F_S", "\\2_SK\\", "\\2_SK\\", "\\2_SK\\"},
        // A marker inside the name but not at its end: the test chooser sees no area.
        {"a_Fx", "\\1_FL\\", "none", "\\1_FL\\"},
        {"a_SLx", "\\3_SL\\", "\\3_SL\\", "\\3_SL\\"},
        {"a_FOx", "\\4_FO\\", "\\4_FO\\", "\\4_FO\\"},
        {"a_f", "none", "none", "\\5_Lit\\"},
    };
    // The exercise chooser finds a marker anywhere in the name. When both "_S" and "_F" occur,
    // "_S" wins, as in "a_S_F".
    for (const auto& c : cases) {
        EXPECT_EQ(Shown(ExerciseChooserFolder(c.name)), c.exerciseChooser) << c.name;
        // The test chooser counts "_F" only at the end of the name: "a_Fx" gives none and "a_S_F"
        // gives \1_FL\. "a_SLx" and "a_FOx" still find their folders.
        EXPECT_EQ(Shown(TestChooserFolder(c.name)), c.testChooser) << c.name;
        // Names with no known marker, including the lowercase "a_f", go to \5_Lit\.
        EXPECT_EQ(std::string(ComponentFolder(c.name)), c.component) << c.name;
    }
}

TEST(ExerciseFolders, TitlesMarkTestsAndLiteratureTests) {
    const struct {
        const char* title;
        bool test;
        bool literature;
    } cases[] = {
        {"Odmiana rzeczownika", false, false},
        {"Test z fleksji", true, false},
        {"Test sprawdzaj\xB9"
         "cy - literatura 01",
         true, true},
        {"test sprawdzaj\xB9"
         "cy - literatura",
         false, false},
        {"Test sprawdzajacy - literatura", true, false},
    };
    for (const auto& c : cases) {
        // Both checks are case-sensitive, so a lowercase "test" is neither. The literature check
        // also needs the exact byte spelling of the second word; the plain-letter spelling counts
        // only as a test.
        EXPECT_EQ(IsTestTitle(c.title), c.test) << c.title;
        EXPECT_EQ(IsLiteratureTestTitle(c.title), c.literature) << c.title;
    }
}

} // namespace

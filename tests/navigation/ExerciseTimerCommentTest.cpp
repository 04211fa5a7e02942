/*
 * ExerciseTimerComment picks one narrator comment per exercise from a scripted draw and the
 * pupil's sex. It sets RunningExercise::TimerCommentGiven so that later ticks stay silent. It
 * returns nothing, and draws nothing, when animations are off or a comment was already given.
 */
#include "navigation/ExerciseTimerComment.h"
#include "users/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(ExerciseTimerComment, SpeaksOncePerExerciseAndOnlyWithTheNarratorsOn) {
    const struct {
        const char* name;
        bool animations;
        bool alreadyGiven;
        bool man;
        std::vector<int> draws;
        std::optional<std::string> comment;
        bool givenAfter;
    } cases[] = {
        {"narrators off", false, false, true, {}, std::nullopt, false},
        {"already said during this exercise", true, true, false, {}, std::nullopt, true},
        {"lowest draw: words for everyone", true, false, false, {1}, "M_WC_o01", true},
        {"last draw for everyone", true, false, true, {4}, "M_WC_o01", true},
        {"first draw for a boy", true, false, true, {5}, "M_WC_C02", true},
        {"first draw for a girl", true, false, false, {5}, "M_WC_D01", true},
        {"highest draw for a girl", true, false, false, {14}, "M_WC_D01", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunningExercise running;
        running.TimerCommentGiven = c.alreadyGiven;
        ScriptedRandom random;
        random.Script(c.draws);
        // Draws 1 to 4 give the comment meant for everyone. Draws 5 to 14 depend on sex: C02 for a
        // boy, D01 for a girl.
        EXPECT_EQ(ExerciseTimerComment(running, c.animations, c.man, random), c.comment);
        EXPECT_EQ(running.TimerCommentGiven, c.givenAfter);
        // Exhausted proves the function used exactly the scripted draws, and none at all when it
        // stays silent.
        EXPECT_TRUE(random.Exhausted());
    }
}

} // namespace

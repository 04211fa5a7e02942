#include "support/DemoProgram.h"

#include "exercises/ExerciseScreen.h"
#include "navigation/RunningExercise.h"

#include <gtest/gtest.h>

namespace {

// The demo's tables are laid out with the real fonts: each must fit beside the buttons and
// load, which the content checker, reading the files alone, cannot tell.
TEST(DemoTables, EveryDemoTableStarts) {
    DemoProgram demo;
    Program& program = demo.program;
    ASSERT_TRUE(demo.Start()) << demo.Messages();
    program.Running().CurrentEntry = 1;
    program.Running().TestPosition = 0;
    for (const char* name : {"PK001_F", "PK002_F", "PK003_F", "WC001_F", "WC002_F", "WC003_F"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(program.StartExercise(QStringLiteral("\\1_FL\\%1.fcs").arg(name)))
            << demo.Messages();
        EXPECT_EQ(program.Running().CurrentExerciseName, name);
        EXPECT_TRUE(program.ActiveExerciseForm()->isVisible());
    }
    EXPECT_TRUE(demo.messages.shown.isEmpty()) << demo.Messages();
}

} // namespace

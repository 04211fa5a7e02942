#pragma once

#include "shell/ContentError.h"

#include <gtest/gtest.h>

#include <string>

// Runs a reader that has to refuse its file with a ContentError naming the file, the line and,
// somewhere in its problem, the given text.
template <typename Read>
void ExpectRefusal(Read read, const std::string& file, int line, const std::string& problemPart) {
    try {
        read();
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), file);
        EXPECT_EQ(error.line(), line);
        EXPECT_NE(error.problem().find(problemPart), std::string::npos) << error.problem();
    }
}

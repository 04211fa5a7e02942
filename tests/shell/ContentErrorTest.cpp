#include "shell/ContentError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A NUL byte from a file would end the message wherever it is printed.
TEST(ContentError, AMessageNeverHoldsARawNul) {
    const ContentError error("dane.txt", 3, std::string("nazwa „a\0b” nie pasuje", 26));
    EXPECT_EQ(error.problem(), "nazwa „a\\0b” nie pasuje");
    EXPECT_EQ(std::string(error.what()), "dane.txt:3: nazwa „a\\0b” nie pasuje");
}

} // namespace

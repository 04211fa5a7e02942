#pragma once

#include <string>

struct NarratorLine {
    const char* comment;
    const char* text; // UTF-8
};

// The sentence a narrator speaks for a comment (its name compared without regard to case), or
// null when the demo has none.
const char* NarratorText(const std::string& comment);

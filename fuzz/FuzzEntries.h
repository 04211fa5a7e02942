#pragma once

#include <span>
#include <string_view>

// One family of readers fed with arbitrary bytes as if they were a file's content. A
// ContentError is a reader's proper answer to a bad file and is swallowed here; anything else
// (a crash, a sanitizer report, a hang, another exception) escapes and is a finding. The fuzz
// targets and the replay test call the same entries, so an input found by one is a test of the
// other.
struct FuzzEntry {
    std::string_view Name; // also the folder of the entry's seed and regression inputs
    void (*Feed)(std::string_view bytes);
};

std::span<const FuzzEntry> FuzzEntries();

// Nullptr for a name no entry has.
const FuzzEntry* FindFuzzEntry(std::string_view name);

#pragma once

#include <string>
#include <string_view>

// Content names become path fragments below a root (the installation or the content folder).
// A name that climbs out of that root with ".." components would let a catalogue or descriptor
// open any file of the machine, so every content-made fragment is held to this rule before it
// is opened.

// Whether the fragment, cut at backslashes and slashes, never climbs above where it starts.
bool StaysInsideRoot(std::string_view fragment);

// The message for a name that does not: what the name is for, and the name as it is shown.
std::string LeavesRootProblem(std::string_view what, std::string_view name);

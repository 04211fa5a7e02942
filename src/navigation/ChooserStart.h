#pragma once

#include <string_view>

class Program;

// Starts a catalogue entry as every chooser does: the entry becomes the running one from its
// own exercise (position 0), whose descriptor is `folder` (such as "\1_FL\") + its name +
// ".fcs" below InstallRoot; once the exercise is up, the start is recorded in the pupil's
// results with today's date (RecordStart). An exercise that cannot be started is reported by
// the launcher and changes nothing: neither the running position nor the pupil's results, so
// a broken file never costs the pupil the points of an earlier run.
bool StartFromChooser(Program& program, int entry, std::string_view folder);

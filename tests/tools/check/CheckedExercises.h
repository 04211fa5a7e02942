#pragma once

#include "support/MiniInstallation.h"

#include <string>
#include <vector>

// A spaces exercise for each descriptor path, with its exercise file and its area's background.
void AddDescriptors(const MiniInstallation& mini, const std::vector<std::string>& files);

// A catalogue of one plain exercise with everything it needs: an installation the checker
// passes clean, for cases that break something else.
void WriteOneExercise(const MiniInstallation& mini);

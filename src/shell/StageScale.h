#pragma once

#include <optional>

// The stage is the 640×480 area every full screen fills. It is drawn at the largest whole
// factor that fits the display, so that it is neither a stamp in the middle of a large
// display nor blurred by a fractional scale; never below 1.
int StageScaleFactor(int displayWidth, int displayHeight);

// A factor set by hand (the ZELMORA_SCALE environment variable): a whole number from 1 up;
// anything else is no setting.
std::optional<int> ForcedStageScale(const char* setting);

#pragma once

// Scales everything the program draws by the stage's factor for the primary display, or by
// the factor ZELMORA_SCALE sets: pictures sharply, text and lines at full resolution, while
// every position the program works with stays in stage pixels. Call once, after the
// application object is made and before any window is. Answers the factor.
int ScaleToDisplay();

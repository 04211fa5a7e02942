#pragma once

struct CheckContext;

// The how-to-solve texts of the exercise kinds in the Info folder, and the advice pages in the
// Ravozore folder that the exercise descriptors name, each with its reading in the content.
void CheckGuidanceTexts(const CheckContext& context);

#pragma once

struct CheckContext;

// The how-to-solve texts of the exercise kinds in Info\, and the advice pages in Ravozore\
// that the exercise descriptors name, each with the reading of it in the content's Sound\.
void CheckGuidanceTexts(const CheckContext& context);

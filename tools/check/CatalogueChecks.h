#pragma once

struct CheckContext;

// Weights that scoring cannot read, and entries whose points add up to nothing.
void CheckWeights(const CheckContext& context);

// More entries than a pupil's result file has rows for.

// Every entry and component has its descriptor in the folder the program will start it from.
void CheckDescriptors(const CheckContext& context);

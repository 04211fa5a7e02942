#pragma once

struct CheckContext;

// Every startable exercise's descriptor and exercise file, read with the program's own
// readers: the seven descriptor lines, the kind, the background picture, and the kind's file.
void CheckExerciseFiles(const CheckContext& context);

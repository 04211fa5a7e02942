#pragma once

#include <QString>

// Starts another program. When `wait` is true and it started, returns only once it has
// ended; meanwhile the program's windows keep painting, and the caller keeps its screen
// inert. Returns whether the program started. A program that cannot start is not reported.
bool RunAndWait(const QString& program, bool wait);

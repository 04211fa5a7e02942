#pragma once

#include <QFunctionPointer>

// A module of the program's own beside it (or, for the tests and benchmarks that run from
// elsewhere, in the build's installation folder), loaded once and kept: the address of its
// entry point, or null when it cannot be loaded.
QFunctionPointer ModuleEntry(const char* moduleName, const char* entryName);

#pragma once

#include "mkdemo/DemoTrees.h"

#include <QString>

// Brings both trees up to date: the demo's hand-written files (see CopyDemoSources), then the
// pictures and sounds the generator makes, where they are missing or older than `generator`
// (the mkdemo program file) or the sources they are made from. Returns how many generated files
// were written. Faults raise a ContentError naming the file.
int BuildDemo(const DemoTrees& trees, const QString& generator);

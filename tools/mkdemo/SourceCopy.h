#pragma once

#include "mkdemo/DemoTrees.h"

#include <QString>

// Copies the demo's hand-written files into the two trees, keeping their relative paths:
// source/install/… into the installation root, source/content/… into the content root. Texts
// (see IsTextFile) become Windows-1250 with CR LF line ends, other files are copied byte for
// byte. Existing folders are matched without regard to letter case, as the program does.
//
// The pupils' own data survives a rebuild: an existing file below Login/ and an existing
// Facjaty/spis.txt are never replaced, and an existing Dravik.ini keeps the pupils' choices
// while its content folder follows the build (see InstalledSettings).
//
// Every source is read and converted before anything is written, so a fault in any of them
// (a ContentError naming the source file and, where there is one, the line) leaves both trees
// as they were.
void CopyDemoSources(const DemoTrees& trees);

// Whether a path relative to the installation root holds data the pupils' work has created.
bool IsPupilData(const QString& installRelativePath);

#pragma once

#include <QString>

// The folders one run of the demo generator works on.
struct DemoTrees {
    QString source;  // the demo sources: install/ and content/ below it
    QString install; // the installation root, where the program file lives
    QString content; // the content root that Dravik.ini names
};

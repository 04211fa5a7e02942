#pragma once

#include <QString>

class Report;

// The checker's verdict, which is also its exit status.
enum class Verdict {
    Clean = 0,      // no errors (warnings may remain)
    Errors = 1,     // the program will refuse or misuse something
    Unreadable = 2, // no usable settings file, or no content folder: nothing else can be checked
};

// Reads the installation as the program does and runs every check over it.
Verdict CheckInstallation(const QString& installRoot, Report& report);

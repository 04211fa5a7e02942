#pragma once

#include "Installation.h"
#include "Report.h"

// What every check works on: the installation as the program reads it, and the report that
// collects what the check finds.
struct CheckContext {
    const Installation& installation;
    Report& report;
};

using Check = void (*)(const CheckContext&);

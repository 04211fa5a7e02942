#pragma once

#include <string>
#include <vector>

// Ravozore's advice pages for the running exercise or handbook page, and the page on show.
struct AdviceList {
    std::vector<std::string> Pages;
    int Current = 1;
};

/*
 * Checks that a path fragment never climbs above its start, and words the refusal.
 */
#include "RootedFragment.h"

#include <algorithm>

bool StaysInsideRoot(std::string_view fragment) {
    int depth = 0;
    std::size_t start = 0;
    // Running up to size inclusive also checks the last component, after the final separator. For
    // "a\..\..\b", "a" gives depth 1, the first ".." gives 0, and the second ".." fails.
    while (start <= fragment.size()) {
        const std::size_t end = std::min(fragment.find_first_of("\\/", start), fragment.size());
        const std::string_view component = fragment.substr(start, end - start);
        if (component == "..") {
            if (depth == 0)
                return false;
            --depth;
        } else if (!component.empty() && component != ".") {
            ++depth;
        }
        start = end + 1;
    }
    return true;
}

std::string LeavesRootProblem(std::string_view what, std::string_view name) {
    return std::string(what) + " „" + std::string(name) +
           "” wskazuje plik poza folderem programu (przez „..”); program go nie otworzy";
}

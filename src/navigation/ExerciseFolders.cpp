/*
 * Maps an exercise or test name to its area's descriptor folder using substring and suffix tests,
 * and recognises test titles by substrings. Each function here is a pure test of its argument.
 */
#include "ExerciseFolders.h"

namespace {

// The markers as the exercise chooser and the Next button test them, in their order.
struct Marker {
    std::string_view text;
    std::string_view folder;
};
// The order of this table decides which marker wins, not where the marker stands in the name:
// "A_FO_S" hits "_F", "_S" and "_FO", and so gets Fonetyka.
constexpr Marker ContainedMarkers[] = {
    {"_F", FleksjaFolder},
    {"_S", SkladniaFolder},
    {"_SL", SlowotworstwoFolder},
    {"_FO", FonetykaFolder},
};

} // namespace

std::optional<std::string_view> ExerciseChooserFolder(std::string_view name) {
    std::optional<std::string_view> folder;
    for (const Marker& marker : ContainedMarkers) {
        if (name.find(marker.text) != std::string_view::npos)
            folder = marker.folder;
    }
    return folder;
}

// Here "_F" and "_S" count only at the very end of the name. "A_SL" ends in "L", so it gets
// Słowotwórstwo only through its "_SL" hit, while "A_F1" gets no folder.
std::optional<std::string_view> TestChooserFolder(std::string_view name) {
    std::optional<std::string_view> folder;
    if (name.ends_with("_F"))
        folder = FleksjaFolder;
    if (name.ends_with("_S"))
        folder = SkladniaFolder;
    if (name.find("_SL") != std::string_view::npos)
        folder = SlowotworstwoFolder;
    if (name.find("_FO") != std::string_view::npos)
        folder = FonetykaFolder;
    return folder;
}

std::string_view ComponentFolder(std::string_view name) {
    return ExerciseChooserFolder(name).value_or(LiteraturaFolder);
}

bool IsTestTitle(std::string_view title) {
    return title.find("Test") != std::string_view::npos;
}

bool IsLiteratureTestTitle(std::string_view title) {
    // "sprawdzający" with the Windows-1250 byte of "ą".
    return title.find("Test sprawdzaj\xB9"
                      "cy - literatura") != std::string_view::npos;
}

#pragma once

#include <string>
#include <string_view>

class ExerciseCatalogue;
struct CheckContext;

// Calls `visit(folder, name, line, what)` for every descriptor the program can start: each
// entry from the folder its chooser uses, each test component from the folder the Next button
// uses; `what` names the start for messages.
template <typename Visit>
void ForEachStartableDescriptor(const ExerciseCatalogue& catalogue, Visit visit);

// Calls `visit(fragment)` once for every distinct descriptor (letter case aside) the program can
// start and may open: one whose name leads out of the installation is never opened, only
// reported with the catalogue.
template <typename Visit>
void ForEachOpenableDescriptor(const ExerciseCatalogue& catalogue, Visit visit);

// Weights that scoring cannot read, and entries whose points add up to nothing.
void CheckWeights(const CheckContext& context);

// Entries whose line in a pupil's dane.txt could grow until an "=" lands where the program's
// reader cannot see it.
void CheckResultLineLengths(const CheckContext& context);

// Every entry and component has its descriptor in the folder the program will start it from.
void CheckDescriptors(const CheckContext& context);

// The catalogue's text as a whole: saved in the wrong encoding, NUL bytes, no entry at all.
void CheckCatalogueText(const CheckContext& context);

#include "navigation/Catalogue.h"
#include "navigation/ExerciseFolders.h"
#include "platform/Codec.h"
#include "shell/RootedFragment.h"

#include <QString>

#include <set>

template <typename Visit>
void ForEachStartableDescriptor(const ExerciseCatalogue& catalogue, Visit visit) {
    for (const CatalogueEntry& entry : catalogue.Entries()) {
        if (!IsTestTitle(entry.EntryTitle)) {
            if (const auto folder = ExerciseChooserFolder(entry.EntryName))
                visit(*folder, entry.EntryName, entry.Line, "ćwiczenia");
        } else {
            if (IsLiteratureTestTitle(entry.EntryTitle))
                visit(LiteraturaFolder, entry.EntryName, entry.Line, "testu");
            if (const auto folder = TestChooserFolder(entry.EntryName))
                visit(*folder, entry.EntryName, entry.Line, "testu");
        }
        for (const CatalogueComponent& component : entry.Components)
            visit(ComponentFolder(component.ComponentName), component.ComponentName, component.Line,
                  "składnika testu");
    }
}

template <typename Visit>
void ForEachOpenableDescriptor(const ExerciseCatalogue& catalogue, Visit visit) {
    std::set<QString> seen;
    ForEachStartableDescriptor(
        catalogue, [&](std::string_view folder, const std::string& name, int, const char*) {
            const std::string descriptor = std::string(folder) + name + ".fcs";
            if (!StaysInsideRoot(descriptor))
                return;
            const QString fragment = FromCp1250(descriptor);
            if (seen.insert(fragment.toUpper()).second)
                visit(fragment);
        });
}

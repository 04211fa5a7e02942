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

// Weights that scoring cannot read, and entries whose points add up to nothing.
void CheckWeights(const CheckContext& context);

// Entries whose line in a pupil's dane.txt could grow until an "=" lands where the program's
// reader cannot see it.
void CheckResultLineLengths(const CheckContext& context);

// Every entry and component has its descriptor in the folder the program will start it from.
void CheckDescriptors(const CheckContext& context);

#include "navigation/Catalogue.h"
#include "navigation/ExerciseFolders.h"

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

/*
 * Starts a catalogue entry's exercise for a chooser and records the start, putting the running
 * entry and position back when the start fails.
 */
#include "ChooserStart.h"

#include "app/Program.h"
#include "navigation/EntryStart.h"
#include "navigation/Launcher.h"
#include "platform/Codec.h"

#include <QDate>

bool StartFromChooser(Program& program, int entry, std::string_view folder) {
    const CatalogueEntry& catalogueEntry = program.Catalogue().Entry(entry);
    RunningExercise& running = program.Running();
    // The old entry and position are kept so they can be restored. The new ones are set before
    // StartExercise runs.
    const int previousEntry = running.CurrentEntry;
    const int previousPosition = running.TestPosition;
    running.CurrentEntry = entry;
    running.TestPosition = 0;
    const QString descriptor =
        FromCp1250(folder) + FromCp1250(catalogueEntry.EntryName) + QStringLiteral(".fcs");
    if (!StartExercise(program, descriptor)) {
        running.CurrentEntry = previousEntry;
        running.TestPosition = previousPosition;
        return false;
    }
    // Recorded only after a successful start. ShortDate keeps the last two digits of the year.
    const QDate today = QDate::currentDate();
    RecordStart(program.Results(), entry, catalogueEntry,
                ShortDate(today.year(), today.month(), today.day()));
    return true;
}

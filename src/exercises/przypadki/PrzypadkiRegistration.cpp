/*
 * Registers the declension table as exercise kind 10, "Przypadki". The entry pairs a factory for
 * its Qt screen with a file check that the kind registry can run on a ".mdc" path. The check
 * parses the whole file, so any ContentError from ParsePrzypadkiFile escapes it unchanged. Only
 * marking-mode files are then searched for cells whose marks cannot be made.
 */
#include "PrzypadkiRegistration.h"

#include "exercises/lettermarks/LetterMarks.h"
#include "exercises/przypadki/FrmCw_Przypadki.h"
#include "exercises/przypadki/PrzypadkiFile.h"
#include "platform/Codec.h"
#include "platform/TextFiles.h"

#include <algorithm>

namespace {

std::unique_ptr<ExerciseScreen> CreateScreen(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage) {
    return std::make_unique<TCW_PrzypadkiForm>(kit, session, stage);
}

// In the marking mode a "$" that stands before no letter can never be matched by clicking;
// the cell is lost unless its other answer can be.
std::vector<ExerciseFileWarning> CheckFile(const QString& path) {
    // Parsing first means a malformed file is reported as a content error before any warnings are
    // built.
    const PrzypadkiFile file = ParsePrzypadkiFile(ReadTextLines(path), path.toStdString());
    std::vector<ExerciseFileWarning> warnings;
    // Marks are judged only in mode 2, so other files have nothing to warn about.
    if (file.Mode != 2)
        return warnings;
    for (std::size_t k = 0; k < file.Columns.size(); ++k) {
        for (const PrzypadkiCell& cell : file.Columns[k]) {
            // A cell passes if any one of its answers has marks that clicking can reproduce.
            if (std::ranges::any_of(cell.Answers, MarksCanMatch))
                continue;
            // There is one warning per failing cell, so a column's line can be named up to seven
            // times. The form is converted from Windows-1250 for the message.
            warnings.push_back({file.ColumnLines[k],
                                "w formie „" + FromCp1250(cell.Answers.front()).toStdString() +
                                    "” znak „$” nie stoi przed literą; tych zaznaczeń nie da się "
                                    "wykonać i ćwiczenia nie da się rozwiązać"});
        }
    }
    return warnings;
}

} // namespace

const KindRegistration PrzypadkiRegistration{PrzypadkiKindNumber, "Przypadki", &CreateScreen,
                                             &CheckFile};

/*
 * Registers the letter-marking kind with its screen factory and a file checker.
 */
#include "ZazLitRegistration.h"

#include "exercises/zazlit/FrmCw_ZazLit.h"
#include "exercises/zazlit/ZazLitFile.h"
#include "platform/TextFiles.h"

namespace {

std::unique_ptr<ExerciseScreen> CreateScreen(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage) {
    return std::make_unique<TCW_ZazLitForm>(kit, session, stage);
}

std::vector<ExerciseFileWarning> CheckFile(const QString& path) {
    const std::vector<std::string> lines = ReadTextLines(path);
    // The parsed passage is dropped: the call is there so that a file over the letter limit raises
    // its ContentError, as ZazLitWarnings expects only files the parser accepts.
    ParseZazLitFile(lines, path.toStdString());
    return ZazLitWarnings(lines);
}

} // namespace

const KindRegistration ZazLitRegistration{ZazLitKindNumber, "ZazLit", &CreateScreen, &CheckFile};

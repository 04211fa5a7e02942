#include "CheckInstallation.h"

#include "CatalogueChecks.h"
#include "CheckContext.h"
#include "DictionaryChecks.h"
#include "EssayChecks.h"
#include "ExerciseChecks.h"
#include "GuidanceChecks.h"
#include "HandbookChecks.h"
#include "ListLineChecks.h"
#include "MultimediaChecks.h"
#include "NarratorChecks.h"
#include "PupilChecks.h"
#include "ShellScreenChecks.h"

#include <QFileInfo>

namespace {

// Every check run over an installation that could be read, in report order. An exercise kind's
// files are read with the kind's own reader through its registration (CheckExerciseFiles).
constexpr Check Checks[] = {
    CheckCatalogueText, CheckCatalogueLines,    CheckReferenceListLines,
    CheckWeights,       CheckResultLineLengths, CheckDescriptors,
    CheckExerciseFiles, CheckGuidanceTexts,     CheckFaceList,
    CheckPupils,        CheckNarratorVoices,    CheckDictionaries,
    CheckHandbook,      CheckShellScreens,      CheckEssays,
    CheckMultimedia,
};

} // namespace

Verdict CheckInstallation(const QString& installRoot, Report& report) {
    if (!QFileInfo(installRoot).isDir()) {
        report.error(installRoot.toStdString(), 0, "folder instalacji nie istnieje");
        return Verdict::Unreadable;
    }
    const std::optional<Installation> installation = LoadInstallation(installRoot, report);
    if (!installation)
        return Verdict::Unreadable;
    const CheckContext context{*installation, report};
    for (const Check check : Checks)
        check(context);
    return report.hasErrors() ? Verdict::Errors : Verdict::Clean;
}

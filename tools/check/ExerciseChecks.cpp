/*
 * For each distinct openable descriptor, reads it, requires the background picture it names, and
 * runs its kind's own reader over the exercise file, turning that reader's warnings into report
 * warnings. Any ContentError raised while reading one exercise is reported as a refusal and ends
 * only that exercise's checks.
 */
#include "ExerciseChecks.h"

#include "CatalogueChecks.h"
#include "CheckContext.h"
#include "RequireFile.h"
#include "TextEncoding.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/KindRegistry.h"
#include "navigation/ExerciseDescriptor.h"
#include "platform/Codec.h"
#include "platform/TextFiles.h"
#include "shell/ContentError.h"

#include <QFileInfo>

namespace {

std::string Utf8(std::string_view cp1250) {
    return FromCp1250(cp1250).toStdString();
}

// The kind's own reader over its exercise file.
void CheckExerciseFile(const ExerciseKind& kind, const QString& path, Report& report) {
    // With no exercise file there is nothing for the kind's reader to read.
    if (!RequireFile(report, path, "brak pliku ćwiczenia"))
        return;
    CheckTextFileEncoding(report, path);
    for (const ExerciseFileWarning& warning : RegistrationOf(kind.KindNumber)->CheckFile(path))
        report.warning(path.toStdString(), warning.Line, warning.Message);
}

void CheckOneExercise(const CheckContext& context, const QString& fragment) {
    Report& report = context.report;
    const ExerciseFiles files(context.installation.installRoot, fragment);
    const QString descriptorPath = files.Descriptor();
    // A missing descriptor is already reported by CheckDescriptors, so it is skipped here and not
    // reported twice.
    if (!QFileInfo(descriptorPath).isFile())
        return; // reported with the catalogue's descriptors
    try {
        const std::vector<std::string> lines = ReadTextLines(descriptorPath);
        CheckTextEncoding(report, descriptorPath.toStdString(), lines);
        const ExerciseDescriptor descriptor =
            ExerciseDescriptor::Parse(lines, descriptorPath.toStdString());
        const ExerciseKind* kind = KindByName(descriptor.KindName);
        if (!kind) {
            report.error(descriptorPath.toStdString(), 7,
                         "nieznany rodzaj ćwiczenia „" + Utf8(descriptor.KindName) + "”");
            return;
        }
        const QString backgroundPath = files.Background(context.installation.contentRoot,
                                                        FromCp1250(descriptor.BackgroundName));
        RequireFile(report, backgroundPath, {descriptorPath.toStdString(), 3}, "brak obrazka tła");
        CheckExerciseFile(*kind, files.WithExtension(kind->Extension), report);
    } catch (const ContentError& refusal) {
        report.refusal(refusal);
    }
}

} // namespace

void CheckExerciseFiles(const CheckContext& context) {
    // Descriptors leading out of the installation are skipped, and names differing only in letter
    // case are visited once.
    ForEachOpenableDescriptor(context.installation.catalogue, [&context](const QString& fragment) {
        CheckOneExercise(context, fragment);
    });
}

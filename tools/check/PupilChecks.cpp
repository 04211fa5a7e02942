/*
 * Checks the pupils' part of the installation: the face list and its pictures, the user registry,
 * each pupil's folder and the result file inside it. CheckFaceList reports the face list's faults.
 * CheckPupils reads the list again quietly, only for its count, so those faults are not reported
 * twice, then walks the registry. Each record is checked for its sex value, a folder already
 * claimed by an earlier pupil and a missing folder. A duplicate or missing folder ends that
 * record's check before its result file is compared with the catalogue.
 */
#include "PupilChecks.h"

#include "CheckContext.h"
#include "RequireFile.h"
#include "platform/Codec.h"
#include "platform/Pictures.h"
#include "users/ResultFile.h"
#include "users/UserFiles.h"

#include <QFileInfo>

#include <algorithm>
#include <map>

namespace {

// Turns each refusal into an error, keeping the fault's file and line.
RefusalSink ReportAsError(Report& report) {
    return [&report](const ContentError& fault) {
        report.error(fault.file(), fault.line(), fault.problem());
    };
}

// Report texts are UTF-8, while names in the pupils' files are cp1250.
std::string Utf8(std::string_view cp1250) {
    return FromCp1250(cp1250).toStdString();
}

void CheckFacePictures(const CheckContext& context, const FaceList& faces) {
    const QString& root = context.installation.installRoot;
    const std::string listFile = FaceListPath(root).toStdString();
    // Faces are numbered from 1 to Count.
    for (int face = 1; face <= faces.Count(); ++face) {
        const QString picture = FacePicturePath(root, faces.Name(face));
        const std::string what =
            "podobizna nr " + std::to_string(face) + " „" + Utf8(faces.Name(face)) + "”: ";
        // The picture is loaded only when the file exists. A file that exists but does not load is
        // a separate error on the same list line.
        if (RequireFile(context.report, picture, {listFile, faces.FileLine(face)},
                        what + "brak obrazka") &&
            LoadPicture(picture).isNull())
            context.report.error(listFile, faces.FileLine(face),
                                 what + "obrazka " + picture.toStdString() + " nie da się wczytać");
    }
}

// Lines the program reads under another entry than they were written for, and lines or values
// it keeps without understanding them, because the catalogue changed after the pupil's file was
// written. A file shorter than the catalogue needs no word: its missing entries read as never
// started.
void CheckResultsMatchCatalogue(Report& report, const std::string& file,
                                const ExerciseCatalogue& catalogue, const ResultTable& results) {
    const int shared = std::min(results.FileLineCount(), catalogue.Count());
    for (int entry = 1; entry <= shared; ++entry) {
        const std::string& written = results.Row(entry).ResultName;
        const std::string& listed = catalogue.Entry(entry).EntryName;
        // Results are matched to entries by position, not by name, hence the warning when the
        // names differ.
        if (written != listed)
            report.warning(file, entry,
                           "wiersz zapisano dla „" + Utf8(written) + "”, a pozycja " +
                               std::to_string(entry) + " spisu ćwiczeń to „" + Utf8(listed) +
                               "”; program przypisze te wyniki pozycji ze spisu");
        // Values past the entry's components are counted, and the report gives them next to the
        // count the catalogue gives.
        if (const int beyond = results.ValuesBeyond(entry); beyond > 0)
            report.warning(file, entry,
                           "wiersz ma " + std::to_string(beyond) +
                               " wartości ponad składniki, które spis ćwiczeń podaje dla tej "
                               "pozycji (" +
                               std::to_string(catalogue.Entry(entry).ComponentCount()) +
                               "); program zachowa je bez zmian");
    }
    if (results.FileLineCount() > catalogue.Count())
        report.warning(file, catalogue.Count() + 1,
                       "plik ma " + std::to_string(results.FileLineCount()) +
                           " wierszy, a spis ćwiczeń " + std::to_string(catalogue.Count()) +
                           " pozycji; program zachowa wiersze ponad spis bez zmian");
}

// A result file that cannot be used is an error: the added text says this pupil cannot log in
// until it is corrected.
void CheckResultFile(const CheckContext& context, const std::string& folder) {
    const QString path = ResultFilePath(context.installation.installRoot, folder);
    try {
        CheckResultsMatchCatalogue(context.report, path.toStdString(),
                                   context.installation.catalogue,
                                   LoadResults(path, context.installation.catalogue));
    } catch (const ContentError& fault) {
        context.report.error(fault.file(), fault.line(),
                             fault.problem() + "; ten uczeń nie zaloguje się, dopóki plik nie "
                                               "zostanie poprawiony");
    }
}

} // namespace

void CheckFaceList(const CheckContext& context) {
    const FaceList faces =
        LoadFaceList(context.installation.installRoot, ReportAsError(context.report));
    CheckFacePictures(context, faces);
}

void CheckPupils(const CheckContext& context) {
    const QString& root = context.installation.installRoot;
    Report& report = context.report;
    // The empty sink drops faults here because CheckFaceList reports them; only Count is needed to
    // read the registry.
    const FaceList faces = LoadFaceList(root, [](const ContentError&) {});
    const UserRegistry users = LoadUserRegistry(root, faces.Count(), ReportAsError(report));
    const std::string registryFile = users.FileName();
    std::map<std::string, int> folderOwners; // folder → 1-based line of its first pupil
    for (int index = 0; index < users.Count(); ++index) {
        UserRecord record;
        try {
            // A record that cannot be read is skipped.
            record = users.Record(index);
        } catch (const ContentError&) {
            continue; // reported with the registry's reading
        }
        const int line = users.FileLine(index);
        // The match is exact, so any other value, including another case, gets the warning.
        if (record.UserSex != "man" && record.UserSex != "woman")
            report.warning(registryFile, line,
                           "płeć „" + Utf8(record.UserSex) +
                               "” to ani „man”, ani „woman”; program przyjmie „woman”");
        const auto [owner, first] = folderOwners.try_emplace(record.Folder, line);
        if (!first) {
            report.error(registryFile, line,
                         "folder " + record.Folder + " ma już uczeń z wiersza " +
                             std::to_string(owner->second) +
                             "; obaj zapisywaliby wyniki do jednego pliku");
            continue;
        }
        // Reached only for a folder's first owner. A missing folder skips the result file check.
        if (!QFileInfo(UserFolderPath(root, record.Folder)).isDir()) {
            report.error(registryFile, line,
                         "brak folderu ucznia " +
                             UserFolderPath(root, record.Folder).toStdString());
            continue;
        }
        CheckResultFile(context, record.Folder);
    }
}

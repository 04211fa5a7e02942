/*
 * Checks the per-kind how-to-solve texts and the advice pages that exercise descriptors name.
 * CheckGuidanceTexts first passes every openable descriptor through CollectUse, which records in a
 * GuidanceUse the first descriptor path that used each kind and each advice page. Only then do the
 * two checks run, because they need those paths to pin a missing file to a descriptor line.
 * Descriptors that are missing or refused are skipped here without a word, since other checks
 * report them.
 */
#include "GuidanceChecks.h"

#include "CatalogueChecks.h"
#include "CheckContext.h"
#include "RequireFile.h"
#include "TextEncoding.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "guidance/InstructionText.h"
#include "navigation/ExerciseDescriptor.h"
#include "platform/Codec.h"
#include "platform/ContentPath.h"
#include "platform/TextFiles.h"
#include "shell/ContentError.h"

#include <QFileInfo>

#include <map>

namespace {

// Where each used kind and each named advice page was first met, for the report.
struct GuidanceUse {
    // Keyed by kind number. emplace keeps the first descriptor met, so a later descriptor using
    // the same kind does not replace it.
    std::map<int, std::string> kinds;
    // Keyed by the page name as the descriptor holds it, in cp1250 bytes. It is converted only
    // when the paths are built.
    std::map<std::string, std::string> advicePages;
};

void CollectUse(const CheckContext& context, const QString& fragment, GuidanceUse& use) {
    const QString path = ExerciseFiles(context.installation.installRoot, fragment).Descriptor();
    if (!QFileInfo(path).isFile())
        return; // reported with the catalogue's descriptors
    try {
        const ExerciseDescriptor descriptor =
            ExerciseDescriptor::Parse(ReadTextLines(path), path.toStdString());
        // A kind name that KindByName does not know yields no kind and is simply not recorded.
        if (const ExerciseKind* kind = KindByName(descriptor.KindName))
            use.kinds.emplace(kind->KindNumber, path.toStdString());
        for (const std::string& page : descriptor.AdviceList)
            use.advicePages.emplace(page, path.toStdString());
    } catch (const ContentError&) {
        // reported with the exercise files
    }
}

void CheckInstructionTexts(const CheckContext& context, const GuidanceUse& use) {
    Report& report = context.report;
    for (int number = 1; number <= KindCount; ++number) {
        const ExerciseKind& kind = KindByNumber(number);
        const QString path = ResolvePath(context.installation.installRoot,
                                         QString::fromLatin1(kind.InstructionFile));
        if (!QFileInfo(path).isFile()) {
            if (const auto user = use.kinds.find(number); user != use.kinds.end())
                report.error(user->second, 7,
                             "brak tekstu „Jak rozwiązać ćwiczenie” " + path.toStdString());
            continue;
        }
        try {
            const std::vector<std::string> lines = ReadTextLines(path);
            CheckTextEncoding(report, path.toStdString(), lines);
            InstructionText text;
            text.Load(lines);
            if (text.Truncated())
                report.warning(path.toStdString(), 0,
                               "tekst ma więcej niż 300 wyrazów; panel pokaże tylko pierwsze 300");
        } catch (const ContentError& refusal) {
            // A ContentError from reading or loading goes to the report as a refusal, and the loop
            // goes on with the next kind.
            report.refusal(refusal);
        }
    }
}

void CheckAdvicePages(const CheckContext& context, const GuidanceUse& use) {
    Report& report = context.report;
    // Map order means pages are checked in name order, each once, however many descriptors name
    // it.
    for (const auto& [page, descriptor] : use.advicePages) {
        const QString name = FromCp1250(page);
        const QString text = ResolvePath(context.installation.installRoot,
                                         QStringLiteral("\\Ravozore\\") + name + ".txt");
        if (RequireFile(report, text, {descriptor, 6}, "brak strony dobrych rad"))
            CheckTextFileEncoding(report, text);
        // The recording is looked up under the content root, while the text above is looked up
        // under the install root.
        RequireFile(report,
                    ResolvePath(context.installation.contentRoot,
                                QStringLiteral("\\Sound\\") + name + ".wav"),
                    {descriptor, 6}, "brak nagrania strony dobrych rad");
    }
}

} // namespace

void CheckGuidanceTexts(const CheckContext& context) {
    GuidanceUse use;
    ForEachOpenableDescriptor(context.installation.catalogue,
                              [&](const QString& fragment) { CollectUse(context, fragment, use); });
    CheckInstructionTexts(context, use);
    CheckAdvicePages(context, use);
}

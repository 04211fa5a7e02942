#include "TrueFalseRegistration.h"

#include "exercises/truefalse/FrmCw_TrueFalse.h"
#include "exercises/truefalse/TrueFalseFile.h"
#include "exercises/truefalse/TrueFalseLayout.h"
#include "navigation/ExerciseDescriptor.h"
#include "platform/ContentPath.h"
#include "platform/Fonts.h"
#include "platform/QtTextMeasure.h"
#include "platform/TextFiles.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>

namespace {

std::unique_ptr<ExerciseScreen> CreateScreen(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage) {
    return std::make_unique<TCW_TrueFalseForm>(kit, session, stage);
}

// Laid out from the descriptor's work area with the headings measured in their font, the
// exercise must stay on the screen and clear of the button column. Measuring needs the fonts
// of a graphical application; without one the program itself refuses such a file when it is
// started.
void CheckPlacement(const QString& path, const TrueFalseFile& file) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QFileInfo info(path);
    const QString descriptorPath =
        ResolvePath(info.absolutePath() + QLatin1Char('/'),
                    QLatin1Char('\\') + info.completeBaseName() + QStringLiteral(".fcs"));
    if (!QFileInfo::exists(descriptorPath))
        return;
    const ExerciseDescriptor descriptor =
        ExerciseDescriptor::Parse(ReadTextLines(descriptorPath), descriptorPath.toStdString());
    const QtTextMeasure headingFont(PixelFont(QStringLiteral("MS Sans Serif"), 11, true));
    TrueFalseLayout(file, descriptor.WorkAreaLeft, descriptor.WorkAreaTop, headingFont)
        .RequireOnStage(file, path.toStdString());
}

std::vector<ExerciseFileWarning> CheckFile(const QString& path) {
    const std::vector<std::string> lines = ReadTextLines(path);
    const TrueFalseFile file = ParseTrueFalseFile(lines, path.toStdString());
    std::vector<ExerciseFileWarning> warnings;
    // The check wipes a set of answers that are all alike, so the right set would be wiped.
    const auto trueCount = std::ranges::count_if(
        file.Statements, [](const TrueFalseStatement& statement) { return statement.True; });
    if (trueCount == 0 || trueCount == std::ssize(file.Statements))
        warnings.push_back({file.Statements.front().Line,
                            trueCount == 0
                                ? "żadne zdanie nie jest oznaczone „P” (prawda); odpowiedzi "
                                  "wszystkie takie same program zawsze kasuje, więc ćwiczenia nie "
                                  "da się rozwiązać"
                                : "wszystkie zdania są oznaczone „P” (prawda); odpowiedzi "
                                  "wszystkie takie same program zawsze kasuje, więc ćwiczenia nie "
                                  "da się rozwiązać"});
    // Only a capital "P" marks a true statement.
    for (const TrueFalseStatement& statement : file.Statements) {
        const std::string& line = lines[static_cast<std::size_t>(statement.Line - 1)];
        if (line.size() > 2 && line[2] == 'p')
            warnings.push_back({statement.Line, "mała litera „p” znaczy fałsz; zdanie prawdziwe "
                                                "oznacza tylko wielka litera „P”"});
    }
    CheckPlacement(path, file);
    return warnings;
}

} // namespace

const KindRegistration TrueFalseRegistration{TrueFalseKindNumber, "TrueFalse", &CreateScreen,
                                             &CheckFile};

#include "TrueFalseRegistration.h"

#include "exercises/DescriptorBeside.h"
#include "exercises/truefalse/FrmCw_TrueFalse.h"
#include "exercises/truefalse/TrueFalseFile.h"
#include "exercises/truefalse/TrueFalseLayout.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "platform/QtTextMeasure.h"
#include "platform/TextFiles.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>

namespace {

std::unique_ptr<ExerciseScreen> CreateScreen(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage) {
    return std::make_unique<TCW_TrueFalseForm>(kit, session, stage);
}

// Statement labels have a fixed height: wrapped text beyond it is cut off on the screen.
void WarnOfCutStatements(const TrueFalseFile& file, std::vector<ExerciseFileWarning>& warnings) {
    const QFontMetrics metrics(PixelFont(QStringLiteral("MS Sans Serif"), 13));
    for (const TrueFalseStatement& statement : file.Statements) {
        const int height = RowHeight(statement.SizeCode);
        const QRect needed = metrics.boundingRect(QRect(0, 0, file.StatementWidth, 10000),
                                                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                                  FromCp1250(statement.Text));
        if (needed.height() > height)
            warnings.push_back(
                {statement.Line, "zdanie zajmuje " + std::to_string(needed.height()) +
                                     " pikseli wysokości, a jego wiersz ma tylko " +
                                     std::to_string(height) + " (cyfra " +
                                     std::to_string(statement.SizeCode) +
                                     "), więc koniec zdania zostanie ucięty; zwiększ cyfrę "
                                     "wysokości albo szerokość zdań"});
    }
}

// Laid out from the descriptor's work area with the headings measured in their font, the
// exercise must stay on the screen and clear of the button column. Measuring needs the fonts
// of a graphical application; without one the program itself refuses such a file when it is
// started.
void CheckPlacement(const QString& path, const TrueFalseFile& file,
                    std::vector<ExerciseFileWarning>& warnings) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    WarnOfCutStatements(file, warnings);
    const std::optional<ExerciseDescriptor> descriptor = DescriptorBeside(path);
    if (!descriptor)
        return;
    const QtTextMeasure headingFont(PixelFont(QStringLiteral("MS Sans Serif"), 11, true));
    TrueFalseLayout(file, descriptor->WorkAreaLeft, descriptor->WorkAreaTop, headingFont)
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
    CheckPlacement(path, file, warnings);
    return warnings;
}

} // namespace

const KindRegistration TrueFalseRegistration{TrueFalseKindNumber, "TrueFalse", &CreateScreen,
                                             &CheckFile};

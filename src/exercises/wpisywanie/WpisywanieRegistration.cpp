#include "WpisywanieRegistration.h"

#include "exercises/DescriptorBeside.h"
#include "exercises/wpisywanie/FrmCw_Wpisywanie.h"
#include "exercises/wpisywanie/WpisywanieFile.h"
#include "exercises/wpisywanie/WpisywanieLayout.h"
#include "navigation/ExerciseDescriptor.h"
#include "platform/ContentPath.h"
#include "platform/TextFiles.h"
#include "shell/ContentError.h"

#include <QFileInfo>

namespace {

std::unique_ptr<ExerciseScreen> CreateScreen(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage) {
    return std::make_unique<TCW_WpisywanieForm>(kit, session, stage);
}

// How far a question runs down the screen does not depend on the widths of its text, and no
// answer line is wider than its question: the screen's own refusal needs no font here.
class NoWidths final : public TextMeasure {
public:
    int Width(std::string_view) const override { return 0; }
    int Height(std::string_view) const override { return 0; }
};

// The screen refuses questions that would run off it; the descriptor beside the file says
// where they begin. A descriptor that cannot be read is reported with the descriptors.
void CheckFitsTheScreen(const QString& path, const WpisywanieContents& contents) {
    std::optional<ExerciseDescriptor> descriptor;
    try {
        descriptor = DescriptorBeside(path);
    } catch (const ContentError&) {
        return;
    }
    if (!descriptor)
        return;
    const WpisywanieLayout layout(contents, descriptor->WorkAreaLeft, descriptor->WorkAreaTop,
                                  NoWidths());
    RefuseQuestionsOutsideStage(contents, layout, path.toStdString());
}

// A question without an accepted answer is read, but nothing typed is ever right on it.
std::vector<ExerciseFileWarning> CheckFile(const QString& path) {
    const WpisywanieContents contents =
        ParseWpisywanieFile(ReadTextLines(path), path.toStdString());
    CheckFitsTheScreen(path, contents);
    std::vector<ExerciseFileWarning> warnings;
    for (const WpisywanieQuestion& question : contents.Questions) {
        if (question.Answers.empty())
            warnings.push_back({question.Line, "pytanie nie ma żadnej poprawnej odpowiedzi "
                                               "(cyfra 0); ćwiczenia nie da się rozwiązać"});
    }
    return warnings;
}

} // namespace

const KindRegistration WpisywanieRegistration{WpisywanieKindNumber, "Wpisywanie", &CreateScreen,
                                              &CheckFile};

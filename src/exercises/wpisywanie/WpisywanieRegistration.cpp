#include "WpisywanieRegistration.h"

#include "exercises/wpisywanie/FrmCw_Wpisywanie.h"
#include "exercises/wpisywanie/WpisywanieFile.h"
#include "platform/TextFiles.h"

namespace {

std::unique_ptr<ExerciseScreen> CreateScreen(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage) {
    return std::make_unique<TCW_WpisywanieForm>(kit, session, stage);
}

// A question without an accepted answer is read, but nothing typed is ever right on it.
std::vector<ExerciseFileWarning> CheckFile(const QString& path) {
    const WpisywanieContents contents =
        ParseWpisywanieFile(ReadTextLines(path), path.toStdString());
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

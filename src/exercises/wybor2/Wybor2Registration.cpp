/*
 * Registers the multiple choice kind under Wybor2KindNumber with a factory for its screen and a
 * file checker. The checker warns about a file whose only right answer would be ticking
 * everything.
 */
#include "Wybor2Registration.h"

#include "exercises/wybor2/FrmCw_Wybor2.h"
#include "exercises/wybor2/Wybor2Exercise.h"
#include "platform/TextFiles.h"

#include <algorithm>

namespace {

std::unique_ptr<ExerciseScreen> CreateScreen(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage) {
    return std::make_unique<TCW_Wybor2Form>(kit, session, stage);
}

// Ticking all four answers is always wiped at the check, so four right answers can never be
// given.
std::vector<ExerciseFileWarning> CheckFile(const QString& path) {
    const Wybor2File file = ParseWybor2File(ReadTextLines(path), path.toStdString());
    std::vector<ExerciseFileWarning> warnings;
    if (static_cast<int>(file.Answers.size()) == Wybor2File::MaxAnswers &&
        std::ranges::all_of(file.Answers, &ChoiceAnswer::IsRight))
        warnings.push_back({2, "wszystkie cztery odpowiedzi są dobre, a zaznaczenie wszystkich "
                               "czterech program zawsze kasuje; ćwiczenia nie da się rozwiązać"});
    return warnings;
}

} // namespace

const KindRegistration Wybor2Registration{Wybor2KindNumber, "Wybor2", &CreateScreen, &CheckFile};

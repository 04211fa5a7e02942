/*
 * Registers the choice kind under WyborKindNumber with a factory for its screen and a file
 * checker. CheckFile parses the file and reports exercises that load but cannot be solved. A parse
 * failure leaves CheckFile as the ContentError from ParseWyborFile.
 */
#include "WyborRegistration.h"

#include "exercises/wybor/FrmCw_Wybor.h"
#include "exercises/wybor/WyborFile.h"
#include "platform/TextFiles.h"

#include <algorithm>

namespace {

std::unique_ptr<ExerciseScreen> CreateScreen(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage) {
    return std::make_unique<TCW_WyborForm>(kit, session, stage);
}

// What the program reads but a pupil could never solve.
std::vector<ExerciseFileWarning> CheckFile(const QString& path) {
    const WyborFile file = ParseWyborFile(ReadTextLines(path), path.toStdString());
    std::vector<ExerciseFileWarning> warnings;
    if (std::ranges::none_of(file.Answers, &ChoiceAnswer::IsRight))
        warnings.push_back({4, "żadna odpowiedź nie jest oznaczona jako dobra (*1); ćwiczenia "
                               "nie da się rozwiązać"});
    else if (file.Mode != 1 &&
             (file.RightChoice < 1 || file.RightChoice > static_cast<int>(file.Choices.size())))
        warnings.push_back({file.RightChoiceLine,
                            "numer dobrego słowa z listy (" + std::to_string(file.RightChoice) +
                                ") nie wskazuje żadnego z " + std::to_string(file.Choices.size()) +
                                " słów listy; ćwiczenia nie da się rozwiązać"});
    return warnings;
}

} // namespace

const KindRegistration WyborRegistration{WyborKindNumber, "Wybor", &CreateScreen, &CheckFile};

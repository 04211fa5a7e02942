#include "Narrators.h"

#include "shell/TextServices.h"
#include "users/CommentChoice.h"

#include <algorithm>

namespace {
constexpr int CommentBound = 2;

// Comments started by the exercises, the essays and the main room rather than by the results.
const char* const OtherComments[] = {
    // a wrong answer and a boy who ticked everything
    "C_WC_o02", "C_WC_o03", "C_PF_C01", "M_ZW_C01",
    // the top five
    "C_N_o01", "M_KC_o05", "D_N_o01",
    // the last tries of a test
    "D_T_o01", "D_T_o02", "D_T_o03", "M_T_o01", "M_t_o02", "C_kt_o01", "C_kt_o02",
    // the closing exercises done without a fault
    "M_KC_C03", "M_KC_D03", "M_KC_C04", "M_KC_D04", "M_KC_C05", "M_KC_D05",
    // a quarter of an hour on one exercise
    "M_WC_o01", "M_WC_C02", "M_WC_D01",
    // the model essays
    "M_W_C01", "M_W_D01", "M_W_O01"};
} // namespace

const std::vector<NarratorKind>& AllNarrators() {
    static const std::vector<NarratorKind> narrators{
        {'D',
         "\\Koment\\D\\",
         "D_kc_o06",
         "\\Back\\A_Dziew.bmp",
         331,
         436,
         {3, 2, 1, 2, 3},
         95,
         3,
         4,
         {1, 2, 3},
         3,
         6,
         {115, 148, 100, 36},
         {143, 208, 46, 26}},
        {'M',
         "\\Koment\\M\\",
         "M_kc_o09",
         "\\Back\\A_Sher.bmp",
         319,
         303,
         {4, 3, 2, 1, 2, 3, 4},
         100,
         3,
         4,
         {1, 2, 3, 4, 5, 4, 3, 2, 1},
         4,
         5,
         {110, 128, 100, 36},
         {137, 190, 46, 26}},
        {'C',
         "\\Koment\\C\\",
         "C_kc_o07",
         "\\Back\\A_Chlop.bmp",
         318,
         378,
         {3, 2, 1, 2, 3},
         80,
         2,
         5,
         {1, 2, 3, 4},
         3,
         4,
         {109, 140, 100, 36},
         {136, 200, 46, 26}},
    };
    return narrators;
}

const NarratorKind* NarratorFor(char letter) {
    for (const NarratorKind& narrator : AllNarrators())
        if (narrator.letter == letter)
            return &narrator;
    return nullptr;
}

std::string VoiceFragment(const NarratorKind& narrator, const std::string& comment) {
    return narrator.voiceFolder + comment + ".wav";
}

bool CommentAllowed(int commentCount) {
    return commentCount <= CommentBound;
}

int NextBlinkFrame(const NarratorKind& narrator, int frame) {
    return frame >= static_cast<int>(narrator.blink.size()) ? 1 : frame + 1;
}

int BlinkPauseMs(const NarratorKind& narrator, RandomSource& random) {
    return (narrator.pauseSteps + random.Draw(0, narrator.pauseExtraSteps)) * PauseStepMs;
}

int DrawMouth(const NarratorKind& narrator, RandomSource& random) {
    const int entry = random.Draw(0, static_cast<int>(narrator.mouth.size()) - 1);
    return narrator.mouth[static_cast<std::size_t>(entry)];
}

std::vector<std::string> AllCommentNames() {
    std::vector<std::string> names;
    auto add = [&names](const std::string& name) {
        // File names are matched without regard to case, so "M_kc_o09" and "M_KC_o09" are one.
        const bool known = std::any_of(names.begin(), names.end(), [&name](const std::string& n) {
            return UpperAscii(n) == UpperAscii(name);
        });
        if (!known)
            names.push_back(name);
    };
    for (const bool man : {true, false})
        for (const std::string& name : CommentNames(man))
            add(name);
    for (const char* name : OtherComments)
        add(name);
    for (const NarratorKind& narrator : AllNarrators())
        add(narrator.fallback);
    return names;
}

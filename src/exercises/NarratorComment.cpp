/*
 * Chooses with one draw whether the boy narrator or Ravozore speaks to a boy who marked
 * everything: draws below 4 pick the boy narrator.
 */
#include "NarratorComment.h"

#include "users/RandomSource.h"

std::optional<NarratorComment> ChooseAllMarkedComment(bool man, RandomSource& random) {
    if (!man)
        return std::nullopt;
    if (random.Draw(0, 9) < 4)
        return NarratorComment{'C', "C_PF_C01"};
    return NarratorComment{'M', "M_ZW_C01"};
}

#pragma once

#include "RandomSource.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which narrator comment the result recording starts, and when. The first letter of a name
// picks the narrator. Every choice draws from the given source.

// The praise comments in the order their positions are drawn: 54 for a boy, 49 for a girl.
const std::vector<std::string>& CommentNames(bool man);

// After a solved exercise: a comment in 8 draws of 20, never one of the narrators' three
// greetings (positions 1, 19 and 39 of the boys' list, 17, 33 and 49 of the girls').
std::optional<std::string> ChoosePraiseComment(bool man, RandomSource& random);

// When the praise was not spoken in a test: in 8 draws of 20, one of the first eight names.
std::optional<std::string> ChooseShortPraiseComment(bool man, RandomSource& random);

// After a check that found wrong answers: in 4 draws of 22, and only after the first check
// ("C_WC_o02") or the second ("C_WC_o03").
std::optional<std::string> ChooseWrongAnswerComment(int attempts, RandomSource& random);

// When the pupil's points first pass the top-ten threshold: one of three narrators.
std::string ChooseTopFiveComment(RandomSource& random);

// Whether an entry finished below 100 % is met with the "bad" sound: in 4 draws of 10.
bool ChooseBadSound(int percent, RandomSource& random);

// The comment that replaces the summary when one of a few closing exercises ends at 100 %;
// none for any other exercise. The name is compared without regard to ASCII case.
std::optional<std::string> SpecialEndingComment(std::string_view exerciseName, bool man);

/*
 * Picks which narrator comment, if any, follows an exercise event, drawing every choice from the
 * given RandomSource. The praise, short-praise and wrong-answer choosers first pass the Happens
 * chance test, and the praise choosers then pick by position from the boys' or girls' table that
 * CommentNames holds. The tables are built once on first use and handed out by reference, so
 * positions stay the same across calls.
 */
#include "CommentChoice.h"

#include "shell/TextServices.h"

#include <algorithm>
#include <array>

namespace {

// Positions (1-based) the praise never speaks: the narrators' greetings.
constexpr std::array<int, 3> BoysGreetings{1, 19, 39};
// 49 is the last position of the girls' 49 names.
constexpr std::array<int, 3> GirlsGreetings{17, 33, 49};

constexpr int ShortPraiseNames = 8;

// Whether a draw from 1..`outOf` falls among its first `chance` values.
bool Happens(RandomSource& random, int chance, int outOf) {
    // With chance 8 out of 20, the draws 1 through 8 pass.
    return random.Draw(1, outOf) <= chance;
}

} // namespace

const std::vector<std::string>& CommentNames(bool man) {
    // Static locals are built on the first call only, and the returned reference stays valid for
    // the rest of the program.
    static const std::vector<std::string> boys{
        "C_KC_o01", "C_KC_c01", "C_KC_o02", "C_KC_o03", "C_KC_c02", "C_KC_o04", "C_KC_o05",
        "C_KC_c03", "C_KC_c04", "C_KC_o06", "C_KC_c05", "C_KC_o07", "M_WC_c01", "C_KC_c06",
        "C_KC_o09", "C_KC_c07", "C_KC_o10", "C_KC_o11", "D_KC_o01", "D_KC_c01", "D_KC_o02",
        "D_KC_o03", "D_KC_c02", "D_KC_c03", "D_KC_o04", "D_KC_c04", "D_KC_c05", "D_KC_o05",
        "D_KC_c06", "D_KC_c07", "D_KC_o06", "D_KC_o07", "D_KC_c08", "D_KC_o08", "D_KC_o09",
        "D_KC_c09", "D_KC_c10", "D_KC_c11", "M_KC_o01", "M_KC_c01", "M_KC_o02", "M_KC_o03",
        "M_KC_o04", "M_KC_o06", "M_KC_o07", "M_KC_c02", "M_KC_o09", "M_KC_o10", "M_KC_o11",
        "M_KC_c06", "M_KC_o12", "M_KC_c07", "M_KC_o13", "M_KC_o14"};
    static const std::vector<std::string> girls{
        "C_KC_d06", "C_KC_o10", "C_KC_o11", "C_KC_o09", "C_KC_d05", "C_KC_o05", "C_KC_o07",
        "C_KC_d04", "C_KC_d03", "C_KC_o06", "C_KC_d02", "C_KC_o04", "C_KC_o05", "C_KC_d01",
        "C_KC_o02", "C_KC_o03", "C_KC_o01", "D_KC_o08", "D_KC_o09", "D_KC_d07", "D_KC_d06",
        "D_KC_o07", "D_KC_d05", "D_KC_o06", "D_KC_d04", "D_KC_d02", "D_KC_o05", "D_KC_d02",
        "D_KC_o04", "D_KC_o03", "D_KC_d01", "D_KC_o02", "D_KC_o01", "M_KC_d07", "M_KC_o13",
        "M_KC_o14", "M_KC_d06", "M_KC_o12", "M_KC_o11", "M_KC_o09", "M_KC_o10", "M_KC_d02",
        "M_KC_o06", "M_KC_o07", "M_KC_d01", "M_KC_o02", "M_KC_o03", "M_KC_o04", "M_KC_o01"};
    return man ? boys : girls;
}

std::optional<std::string> ChoosePraiseComment(bool man, RandomSource& random) {
    if (!Happens(random, 8, 20))
        return std::nullopt;
    const std::vector<std::string>& names = CommentNames(man);
    const std::array<int, 3>& greetings = man ? BoysGreetings : GirlsGreetings;
    // Drawing among the allowed positions alone gives each the same chance as drawing again
    // until a greeting is missed, and always ends.
    int allowed = random.Draw(1, static_cast<int>(names.size() - greetings.size()));
    // The loop walks positions, skips the greetings and counts the drawn rank down. For a boy the
    // allowed positions are 2 to 18, 20 to 38 and 40 to 54; a draw of 1 lands on position 2,
    // "C_KC_c01", and a draw of 18 skips 19 and lands on 20, "D_KC_c01".
    for (int position = 1;; ++position) {
        if (std::find(greetings.begin(), greetings.end(), position) != greetings.end())
            continue;
        if (--allowed == 0)
            return names[static_cast<std::size_t>(position - 1)];
    }
}

std::optional<std::string> ChooseShortPraiseComment(bool man, RandomSource& random) {
    if (!Happens(random, 8, 20))
        return std::nullopt;
    // Draw(1, 8) - 1 gives indexes 0 to 7; no greeting is skipped here.
    return CommentNames(man)[static_cast<std::size_t>(random.Draw(1, ShortPraiseNames) - 1)];
}

std::optional<std::string> ChooseWrongAnswerComment(int attempts, RandomSource& random) {
    // The chance is drawn before attempts is looked at, so a third or later check still uses up
    // one draw and then answers nothing.
    if (!Happens(random, 4, 22))
        return std::nullopt;
    if (attempts == 1)
        return "C_WC_o02";
    if (attempts == 2)
        return "C_WC_o03";
    return std::nullopt;
}

std::string ChooseTopFiveComment(RandomSource& random) {
    // Over 0 to 15, the six values 0 to 5 give the first comment, the five values 6 to 10 the
    // second and the five values 11 to 15 the third.
    const int r = random.Draw(0, 15);
    if (r <= 5)
        return "C_N_o01";
    if (r <= 10)
        return "M_KC_o05";
    return "D_N_o01";
}

bool ChooseBadSound(int percent, RandomSource& random) {
    // The draw comes first, so every call uses one draw, even at 100 %; the values 6 to 9 of 0 to
    // 9 pass, 4 in 10.
    return random.Draw(0, 9) > 5 && percent < 100;
}

std::optional<std::string> SpecialEndingComment(std::string_view exerciseName, bool man) {
    const struct {
        const char* first;
        const char* second;
        const char* boys;
        const char* girls;
    } endings[] = {
        {"WY099_F", "SP006_F", "M_KC_C03", "M_KC_D03"},
        {"WP016_S", "WP017_S", "M_KC_C04", "M_KC_D04"},
        {"1W013_SL", "1W013_SL", "M_KC_C05", "M_KC_D05"},
    };
    // Upper-casing lets "wy099_f" match "WY099_F", since every name in the table is stored in
    // upper case.
    const std::string name = UpperAscii(exerciseName);
    for (const auto& ending : endings)
        if (name == ending.first || name == ending.second)
            return man ? ending.boys : ending.girls;
    return std::nullopt;
}

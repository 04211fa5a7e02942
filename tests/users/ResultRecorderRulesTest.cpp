/*
 * Drives ResultRecorder through Recording, a fixture that builds a catalogue from the test's own
 * lines, a new pupil's results, settings, running-exercise and top-ten state, RecordedOutlets and
 * ScriptedRandom, and hands them all to the recorder. Each test sets fields of the fixture,
 * scripts the random draws, and solves or gives up positions of entry 1. It then compares the
 * ordered events, the stored points and percent, and whether every scripted draw was used. The
 * cases pin down how points follow the check, how percents round, when narrators, praise and the
 * bad sound come, and how catalogue faults are reported.
 */
#include "RecordedOutlets.h"
#include "ScriptedRandom.h"
#include "navigation/Catalogue.h"
#include "navigation/RunningExercise.h"
#include "shell/Settings.h"
#include "users/Pupil.h"
#include "users/ResultRecorder.h"
#include "users/ResultTable.h"
#include "users/TopTenState.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// Only the two flags these rules turn on are set, and the rest keep Settings' defaults; O_Animki
// governs wrong-answer comments, and O_Animki2 governs praise and, when off, the bad sound.
Settings Flags(bool animki, bool animki2) {
    Settings settings;
    settings.O_Animki = animki;
    settings.O_Animki2 = animki2;
    return settings;
}

// A pupil working through entry 1 of a catalogue of the test's own, with every outcome
// written down instead of shown.
struct Recording {
    // Entries are numbered from 1 here: CurrentEntry 1 and Row(1) both mean the first entry line
    // of `spis`. The sex given overwrites the one `pupil` starts with.
    explicit Recording(const std::vector<std::string>& spis, Settings flags = Flags(false, false),
                       std::string sex = "woman")
        : catalogue(ExerciseCatalogue::Parse(spis, "_Spis.txt"))
        , results(ResultTable::NewPupil(catalogue))
        , settings(std::move(flags)) {
        pupil.UserSex = std::move(sex);
        running.CurrentEntry = 1;
    }

    // Positions of entry 1 run from 0 to this count: a header with ".B" and ".C" components gives
    // 2, so positions 0, 1 and 2, and an entry with no components gives 0.
    int LastPosition() const { return catalogue.Entry(1).ComponentCount(); }

    // The exercise at `position` solved at check `check`, or given up with 0; the last one of
    // its entry also closes the entry, as the exercise screens do.
    void Solve(int position, int check) {
        running.TestPosition = position;
        running.AttemptNumber = check;
        // Check 0 records nothing for the position, but a last position still closes the entry,
        // which is how a given-up last position ends with 0 points.
        if (check > 0)
            recorder.RecordResult(false, true);
        if (position == LastPosition())
            recorder.RecordResult(true, false);
    }

    ExerciseCatalogue catalogue;
    ResultTable results;
    Settings settings;
    RunningExercise running;
    Pupil pupil{"Ola", "1", 1, "woman"};
    // A threshold of 1000 is above any total these catalogues reach, so only the top-five test,
    // which lowers it, hears that narrator.
    TopTenState topTen{1000, 0};
    RecordedOutlets outlets;
    ScriptedRandom random;
    // Declared last, so every member it is built from already exists; the one outlets object fills
    // all four outlet roles.
    ResultRecorder recorder{RecordingState{catalogue, running, results, pupil, topTen, settings},
                            RecordingOutlets{outlets, outlets, outlets, outlets, random}};
};

// One value per position of entry 1: LastPosition() + 1 of them, read from the start of the row.
std::vector<int> StoredPoints(const Recording& r) {
    const ResultRow& row = r.results.Row(1);
    return {row.ResultPoints.begin(), row.ResultPoints.begin() + r.LastPosition() + 1};
}

TEST(ResultRecorderRules, PointsByCheckAndThePercentageTheSummaryShows) {
    const std::vector<std::string> plain{"cw_F =Zdania=x=(s)= =3="};
    const std::vector<std::string> test{
        "zdanie_S =Test ze sk\xb3"
        "adni=x=(s)= =2=",
        "podmiot_S =.B Podmiot=x=(s)= =2=", "orzeczenie_S =.C Orzeczenie=x=(s)= =4="};
    const std::vector<std::string> pair{"para_F =Para=x=(s)= =1=", "druga_F =.B Druga=x=(s)= =1="};
    // Points are the weight times 4, 3, 2 or 1 for checks 1 to 4, so weight 3 gives 12, 9, 6, 3.
    // The test's weights 2, 2 and 4 at checks 1, 2, 1 give 8 + 6 + 16 = 30 of 32, 93.75 %, shown
    // as 94. The pair's 4 + 1 = 5 of 8 is 62.5 %, rounded to the even 62.
    const struct {
        const char* name;
        const std::vector<std::string>& spis;
        std::vector<int> checks; // per position; 0 gives the exercise up
        std::vector<int> points;
        int percent;
        std::string title;
    } cases[] = {
        {"solved at the first check", plain, {1}, {12}, 100, "Zdania"},
        {"at the second", plain, {2}, {9}, 75, "Zdania"},
        {"at the third", plain, {3}, {6}, 50, "Zdania"},
        {"at the fourth, as the choice exercise allows", plain, {4}, {3}, 25, "Zdania"},
        {"a test: 30 of 32 rounds to 94",
         test,
         {1, 2, 1},
         {8, 6, 16},
         94,
         "Test ze sk\xb3"
         "adni"},
        {"an exact half goes to the even neighbour", pair, {1, 4}, {4, 1}, 62, "Para"},
        {"a given-up last position adds nothing", pair, {1, 0}, {4, 0}, 50, "Para"},
    };
    for (const auto& c : cases) {
        Recording r(c.spis);
        // With the praise off, closing the entry draws once for the bad sound; 0 keeps it silent,
        // and Exhausted() then shows the draw was taken.
        r.random.Script({0}); // no "bad" sound
        for (int position = 0; position < static_cast<int>(c.checks.size()); ++position)
            r.Solve(position, c.checks[static_cast<std::size_t>(position)]);

        EXPECT_EQ(StoredPoints(r), c.points) << c.name;
        long long total = 0;
        for (int points : c.points)
            total += points;
        EXPECT_EQ(r.results.TotalPoints(), total) << c.name;
        EXPECT_EQ(r.results.Row(1).ResultPercent, c.percent) << c.name;
        // The save comes before the summary in every case.
        const Events shown{"save", "summary " + std::to_string(c.percent) + " % " + c.title};
        EXPECT_EQ(r.outlets.events, shown) << c.name;
        EXPECT_TRUE(r.random.Exhausted()) << c.name;
    }
}

TEST(ResultRecorderRules, ClosingExercisesSolvedWholeAreMetByANarratorInstead) {
    // With the praise allowed, so that its draws would show if a closing exercise had one.
    const struct {
        const char* exercise;
        const char* sex;
        int check;
        std::vector<int> draws;
        Events events;
    } cases[] = {
        {"wy099_F", "woman", 1, {}, {"save", "comment M_KC_D03"}},
        {"SP006_F", "man", 1, {}, {"save", "comment M_KC_C03"}},
        {"wp016_s", "woman", 1, {}, {"save", "comment M_KC_D04"}},
        {"WP017_S", "man", 1, {}, {"save", "comment M_KC_C04"}},
        {"1W013_SL", "woman", 1, {}, {"save", "comment M_KC_D05"}},
        {"1w013_sl", "man", 1, {}, {"save", "comment M_KC_C05"}},
        {"wy099_F", "woman", 2, {}, {"save", "summary 75 % Koniec"}},
        {"wy098_F", "woman", 1, {9}, {"save", "summary 100 % Koniec"}},
    };
    // Closing exercises are recognised regardless of case and take no draw; the narrator ends in
    // D0n for a woman and C0n for a man, with wy and SP names taking 03, wp 04 and 1w 05. At check
    // 2, or for wy098_F, the usual summary comes instead, the latter after one praise draw that
    // brings nothing.
    for (const auto& c : cases) {
        Recording r({"koniec_F =Koniec=x=(s)= =3="}, Flags(false, true), c.sex);
        r.running.CurrentExerciseName = c.exercise;
        r.random.Script(c.draws);
        r.Solve(0, c.check);
        EXPECT_EQ(r.outlets.events, c.events) << c.exercise << " " << c.sex << " " << c.check;
        EXPECT_TRUE(r.random.Exhausted()) << c.exercise;
    }

    // Before the end of its entry a closing exercise is praised like any other.
    Recording r({"zdanie_S =Test=x=(s)= =1=", "wy099_F =.B Koniec=x=(s)= =1="}, Flags(false, true));
    r.running.CurrentExerciseName = "wy099_F";
    // Position 0 of two does not close the entry, so no save or summary follows; both scripted
    // draws are used and yield the comment.
    r.random.Script({1, 1});
    r.Solve(0, 1);
    EXPECT_EQ(r.outlets.events, Events{"comment C_KC_d06"});
}

TEST(ResultRecorderRules, PraiseOnlyWhenTheSettingsAllowIt) {
    const std::vector<std::string> test{
        "zdanie_S =Test=x=(s)= =2=", "podmiot_S =.B Podmiot=x=(s)= =2=",
        "orzeczenie_S =.C Orzeczenie=x=(s)= =2="};
    const std::vector<std::string> shortTest{"para_F =Para=x=(s)= =1=",
                                             "druga_F =.B Druga=x=(s)= =1="};
    const struct {
        const char* name;
        const std::vector<std::string>& spis;
        bool animki2;
        std::vector<int> draws;
        Events events;
        bool commentShown;
    } cases[] = {
        {"praise off: nothing drawn, the praise panel's flag left alone",
         test,
         false,
         {},
         {},
         true},
        {"the praise spoken", test, true, {1, 46}, {"comment M_KC_o04"}, true},
        {"no praise, so the short one", test, true, {9, 2, 8}, {"comment C_KC_d04"}, false},
        {"neither", test, true, {9, 9}, {}, false},
        {"no short praise in a test of one component", shortTest, true, {9}, {}, false},
    };
    // Each case solves position 0 of a test at check 1 without closing it. In these cases, with
    // praise on, a first draw of 1 brings the spoken praise after a second draw, and a 9 passes it
    // over to one or two more draws for the short praise, which a test of one component never
    // gets.
    for (const auto& c : cases) {
        Recording r(c.spis, Flags(true, c.animki2));
        // Set beforehand to show when the recorder clears it: it stays set with praise off or
        // spoken, and is cleared otherwise.
        r.running.CommentShown = true;
        r.random.Script(c.draws);
        r.Solve(0, 1);
        EXPECT_EQ(r.outlets.events, c.events) << c.name;
        EXPECT_EQ(r.running.CommentShown, c.commentShown) << c.name;
        EXPECT_TRUE(r.random.Exhausted()) << c.name;
    }
}

TEST(ResultRecorderRules, TheBadSoundOnlyWithThePraiseOff) {
    const struct {
        const char* name;
        bool animki2;
        int check;
        std::vector<int> draws;
        Events events;
    } cases[] = {
        {"a weak result, drawn",
         false,
         2,
         {6},
         {"save", "summary 75 % Zdania", "forced sound \\Sound\\Bad.wav"}},
        {"a weak result, not drawn", false, 2, {5}, {"save", "summary 75 % Zdania"}},
        {"a whole result", false, 1, {9}, {"save", "summary 100 % Zdania"}},
        {"praise on: no draw", true, 2, {9}, {"save", "summary 75 % Zdania"}},
    };
    // Closing a weight-3 entry at check 2 gives 75 %. With praise off, a draw of 6 then plays the
    // bad sound, forced, after the summary, and 5 does not; a 100 % result still takes its draw.
    // With praise on, the one draw, 9, brings nothing.
    for (const auto& c : cases) {
        Recording r({"cw_F =Zdania=x=(s)= =3="}, Flags(false, c.animki2));
        r.random.Script(c.draws);
        r.Solve(0, c.check);
        EXPECT_EQ(r.outlets.events, c.events) << c.name;
        EXPECT_TRUE(r.random.Exhausted()) << c.name;
    }
}

TEST(ResultRecorderRules, TheWayIntoTheTopFiveIsToldOnce) {
    const struct {
        const char* name;
        long long threshold;
        int place;
        std::vector<int> draws; // the narrator's, then the "bad" sound's
        std::optional<std::string> comment;
        int placeAfter;
    } cases[] = {
        {"past the threshold: the boy", 11, 0, {5, 0}, "C_N_o01", 5},
        {"Ravozore from 6", 11, 0, {6, 0}, "M_KC_o05", 5},
        {"Ravozore to 10", 11, 0, {10, 0}, "M_KC_o05", 5},
        {"the girl from 11", 11, 0, {11, 0}, "D_N_o01", 5},
        {"on the threshold is not past it", 12, 0, {0}, std::nullopt, 0},
        {"already told", 11, 5, {0}, std::nullopt, 5},
    };
    // 12 points at check 1 pass a threshold of 11 but not 12. The narrator's draw picks C_N_o01 at
    // 5, M_KC_o05 from 6 to 10 and D_N_o01 at 11, heard between the save and the summary, and the
    // place becomes 5. A place already at 5 hears nothing, and the bad-sound draw follows in every
    // case.
    for (const auto& c : cases) {
        Recording r({"cw_F =Zdania=x=(s)= =3="});
        r.topTen = {c.threshold, c.place};
        r.random.Script(c.draws);
        r.Solve(0, 1);
        Events events{"save"};
        if (c.comment)
            events.push_back("comment " + *c.comment);
        events.push_back("summary 100 % Zdania");
        EXPECT_EQ(r.outlets.events, events) << c.name;
        EXPECT_EQ(r.topTen.TopTenPlace, c.placeAfter) << c.name;

        // Until the list is worked out again, a second run says nothing more.
        r.outlets.events.clear();
        r.random.Script({0});
        r.Solve(0, 1);
        EXPECT_EQ(r.outlets.events, (Events{"save", "summary 100 % Zdania"})) << c.name;
        EXPECT_TRUE(r.random.Exhausted()) << c.name;
    }
}

TEST(ResultRecorderRules, CatalogueFaultsAreReportedAndZeroWeightsWarned) {
    const struct {
        const char* name;
        std::vector<std::string> spis;
        std::vector<int> draws;
        Events events;
        std::vector<int> points;
    } cases[] = {
        {"a weight that is no number abandons the step",
         {"zly_F =Zly=x=(s)= =dwa="},
         {},
         {"error _Spis.txt:1", "error _Spis.txt:1"},
         {0}},
        {"a component's: the earlier points stay",
         {"zdanie_S =Test=x=(s)= =1=", "zly_S =.B Zly=x=(s)= =x="},
         {},
         {"error _Spis.txt:2", "error _Spis.txt:2"},
         {4, 0}},
        {"weight 0 everywhere: the warning first, then 0 %",
         {"zero_F =Zero=x=(s)= =0="},
         {0},
         {"problem Dzielenie przez 0", "save", "summary 0 % Zero"},
         {0}},
    };
    // A weight that is no number is reported against its _Spis.txt line twice, matching the two
    // RecordResult calls Solve makes at the last position, and stops before any save, summary or
    // draw; the weight-1 component's 4 points at position 0 stay. Weight 0 everywhere reports the
    // "Dzielenie przez 0" problem before the save and shows 0 %.
    for (const auto& c : cases) {
        Recording r(c.spis);
        r.random.Script(c.draws);
        // Every position at check 1, so the last one both records and closes.
        for (int position = 0; position <= r.LastPosition(); ++position)
            r.Solve(position, 1);
        EXPECT_EQ(r.outlets.events, c.events) << c.name;
        EXPECT_EQ(StoredPoints(r), c.points) << c.name;
        EXPECT_EQ(r.results.Row(1).ResultPercent, 0) << c.name;
        EXPECT_TRUE(r.random.Exhausted()) << c.name;
    }
}

TEST(ResultRecorderRules, WrongAnswersAreCommentedOnlyWhenTheSettingsAllowIt) {
    const struct {
        bool animki;
        int attempts;
        std::vector<int> draws;
        bool spoken;
        Events events;
    } cases[] = {
        {true, 1, {4}, true, {"comment C_WC_o02"}},
        {true, 2, {1}, true, {"comment C_WC_o03"}},
        {true, 1, {5}, false, {}},
        {true, 3, {1}, false, {}},
        {false, 1, {}, false, {}},
    };
    // With O_Animki on, WrongAnswerComment draws once, and with it off, not at all. A draw of 4 on
    // the first attempt or 1 on the second speaks a comment, while 5 on the first or any third
    // attempt stays silent. The returned value says whether one was spoken.
    for (const auto& c : cases) {
        Recording r({"cw_F =Zdania=x=(s)= =3="}, Flags(c.animki, true));
        r.random.Script(c.draws);
        EXPECT_EQ(r.recorder.WrongAnswerComment(c.attempts), c.spoken)
            << c.animki << " " << c.attempts;
        EXPECT_EQ(r.outlets.events, c.events) << c.animki << " " << c.attempts;
        EXPECT_TRUE(r.random.Exhausted()) << c.animki << " " << c.attempts;
    }
}

} // namespace

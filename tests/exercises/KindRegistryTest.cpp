/*
 * Checks the list of exercise-kind registrations three ways: the live list against the kind table,
 * the fault finder against broken lists made by hand, and a started test program against the list.
 * Faults turns a list into readable messages, so a failing expectation prints what is wrong and
 * not a bare count. The second test keeps the finder honest: the first test passes on an empty
 * fault list, and it would pass just as well if the finder missed faults.
 */
#include "exercises/KindRegistry.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/ExerciseScreen.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// What is wrong with a list of registrations, one message per fault.
std::vector<std::string> Faults(std::span<const KindRegistration* const> registrations) {
    // Faults come out in list order, and within one registration in the order of the checks below;
    // one registration can add several.
    std::vector<std::string> faults;
    std::set<int> seen;
    for (const KindRegistration* registration : registrations) {
        const int number = registration->KindNumber;
        const std::string name = registration->KindName;
        const std::string who = name + " (" + std::to_string(number) + "): ";
        // The else means KindByNumber is only asked for numbers in 1..KindCount; a number out of
        // range skips the name check but still goes through the three checks after it.
        if (number < 1 || number > KindCount)
            faults.push_back(who + "no row in the kind table");
        else if (name != KindByNumber(number).KindName)
            faults.push_back(who + "its row is of another kind");
        // insert reports false only on a repeat, so the first registration of a number passes and
        // each later one adds a message: Spaces, Lists, Spaces gives one fault.
        if (!seen.insert(number).second)
            faults.push_back(who + "registered twice");
        if (!registration->CreateScreen)
            faults.push_back(who + "no screen factory");
        if (!registration->CheckFile)
            faults.push_back(who + "no file check");
    }
    return faults;
}

// The launcher and the content checker rely on every kind of the table having its screen and
// its reader.
TEST(KindRegistry, ListsEveryKindOnceAsItsRowSaysWithAScreenAndAFileCheck) {
    // With the count equal to KindCount and no fault, the numbers are KindCount distinct values in
    // 1..KindCount, so each kind is there exactly once.
    EXPECT_EQ(RegisteredKinds().size(), static_cast<std::size_t>(KindCount));
    EXPECT_EQ(Faults(RegisteredKinds()), std::vector<std::string>{});
    for (int number = 1; number <= KindCount; ++number)
        EXPECT_NE(RegistrationOf(number), nullptr) << KindByNumber(number).KindName;
}

std::unique_ptr<ExerciseScreen> NoScreen(const ScreenKit&, ExerciseSession&, QWidget*) {
    return nullptr;
}

std::vector<ExerciseFileWarning> NoWarnings(const QString&) {
    return {};
}

// Spaces and Lists are expected to raise nothing; each of the four below breaks one rule of Faults
// and keeps its other fields valid.
const KindRegistration Spaces{12, "Spacje", &NoScreen, &NoWarnings};
const KindRegistration Lists{3, "Listy", &NoScreen, &NoWarnings};
const KindRegistration BeyondTheTable{20, "Spacje", &NoScreen, &NoWarnings};
const KindRegistration OtherRowsNumber{3, "Spacje", &NoScreen, &NoWarnings};
const KindRegistration WithoutFactory{12, "Spacje", nullptr, &NoWarnings};
const KindRegistration WithoutFileCheck{12, "Spacje", &NoScreen, nullptr};

struct FaultCase {
    const char* name;
    std::vector<const KindRegistration*> registrations;
    std::vector<std::string> faults;
};

// The rule the registry is held to must see every fault it is there for.
TEST(KindRegistry, FaultsOfABrokenListAreSeen) {
    const FaultCase cases[] = {
        {"two kinds in order", {&Spaces, &Lists}, {}},
        {"number beyond the table", {&BeyondTheTable}, {"Spacje (20): no row in the kind table"}},
        {"number of another kind", {&OtherRowsNumber}, {"Spacje (3): its row is of another kind"}},
        {"one kind twice", {&Spaces, &Lists, &Spaces}, {"Spacje (12): registered twice"}},
        {"no factory", {&WithoutFactory}, {"Spacje (12): no screen factory"}},
        {"no file check", {&WithoutFileCheck}, {"Spacje (12): no file check"}},
    };
    for (const FaultCase& c : cases)
        EXPECT_EQ(Faults(c.registrations), c.faults) << c.name;
}

// The launcher finds a kind's screen through the program, which makes exactly the registered
// ones.
TEST(KindRegistry, TheProgramMakesTheScreenOfEveryRegisteredKindAndOfNoOther) {
    TestProgram test;
    ASSERT_TRUE(test.CreateAndStart()) << test.messages.shown.join('\n').toStdString();
    for (int number = 1; number <= KindCount; ++number) {
        const ExerciseScreen* screen = test.program.ExerciseForm(number);
        // A number without a registration must give no screen, so the loop checks the match in
        // both directions.
        if (!RegistrationOf(number)) {
            EXPECT_EQ(screen, nullptr) << number;
            continue;
        }
        ASSERT_NE(screen, nullptr) << number;
        EXPECT_EQ(screen->Kind().KindNumber, number);
    }
}

} // namespace

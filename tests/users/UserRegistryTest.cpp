/*
 * Tests for reading, checking and editing the pupil registry, whose lines hold a name, folder,
 * face and sex separated by "=", and for the face list. Every parse gets a fixed file name and a
 * sink; Faults gathers what the sink reports, so tests can count refusals and check their file
 * lines and problem text. Malformed pupil lines are kept for listing and writing back but refused
 * when signed in through. New names, next folders, face changes and the capacity of both lists are
 * checked. The face list's browsing, which wraps round both ends, is covered too.
 */
#include "users/UserRegistry.h"
#include "users/FaceList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// Gathers every refusal in the order the parser reports it, so a test can assert how many there
// were, their file lines and the problem text.
struct Faults {
    std::vector<ContentError> seen;
    RefusalSink sink() {
        // The lambda captures this, so a Faults must outlive every call that may still invoke the
        // sink it handed out.
        return [this](const ContentError& fault) { seen.push_back(fault); };
    }
};

// The fixed file name is what later tests compare against error.file(). The default of 12 faces
// lets faces 1 to 12 pass in the cases.
UserRegistry Read(const std::vector<std::string>& lines, Faults& faults, int faceCount = 12) {
    return UserRegistry::Parse(lines, "Logosy.txt", faceCount, faults.sink());
}

TEST(UserRegistry, ReadsEachLineByItsFirstThreeSeparators) {
    const struct {
        const char* name;
        std::string line;
        std::string userName;
        std::string folder;
        std::optional<int> face;
        std::string sex;
    } cases[] = {
        {"a boy", "Kuba=1=2=man", "Kuba", "1", 2, "man"},
        {"a girl with a Polish name", "Ma\xb3gosia=12=7=woman", "Ma\xb3gosia", "12", 7, "woman"},
        {"blanks kept as the file holds them", " Ola =3=1=woman", " Ola ", "3", 1, "woman"},
        {"an empty sex reads as not a man", "Ala=4=1=", "Ala", "4", 1, ""},
        {"any other sex is kept", "Ewa=5=1=kobieta", "Ewa", "5", 1, "kobieta"},
        {"a face that is no number", "Jan=6=x=man", "Jan", "6", std::nullopt, "man"},
    };
    // A fresh Faults per case keeps one case's refusals from being counted in another.
    for (const auto& c : cases) {
        Faults faults;
        const UserRegistry registry = Read({c.line}, faults);
        // ASSERT leaves the whole test on failure, so a failing case hides the cases after it.
        ASSERT_EQ(registry.Count(), 1) << c.name;
        EXPECT_EQ(registry.Name(0), c.userName) << c.name;
        const UserRecord record = registry.Record(0);
        EXPECT_EQ(record.Name, c.userName) << c.name;
        EXPECT_EQ(record.Folder, c.folder) << c.name;
        // Face is optional: "x" reads as nullopt rather than as a number, while the rest of the
        // line still reads.
        EXPECT_EQ(record.Face, c.face) << c.name;
        EXPECT_EQ(record.UserSex, c.sex) << c.name;
    }
}

TEST(UserRegistry, LinesNobodyCanSignInThroughAreKeptAndNamed) {
    const struct {
        const char* name;
        std::string line;
        std::string listed; // what the login list shows
        const char* problem;
    } cases[] = {
        {"no separator at all", "Kuba", "Kuba", "brak znaku „=”"},
        {"no folder end", "Kuba=1", "Kuba", "numer folderu"},
        {"no face end", "Kuba=1=2", "Kuba", "numer podobizny"},
        {"a folder that is no number", "Kuba=..\\2=2=man", "Kuba", "folderu nie jest liczbą"},
        {"no name", "=1=2=man", "", "brak imienia"},
        // Made by a name that held "=": "A=1" of pupil 2 reads folder 1, pupil 1's.
        {"a name that held a separator", "A=1=2=5=man", "A", "więcej niż trzy znaki „=”"},
    };
    for (const auto& c : cases) {
        Faults faults;
        const UserRegistry registry = Read({"Ola=1=1=woman", c.line}, faults);
        ASSERT_EQ(registry.Count(), 2) << c.name;
        EXPECT_EQ(registry.Name(1), c.listed) << c.name;
        // Format returns both lines exactly as read, so writing the registry back neither drops
        // nor alters an unusable line.
        EXPECT_EQ(registry.Format(), (std::vector<std::string>{"Ola=1=1=woman", c.line})) << c.name;
        ASSERT_EQ(faults.seen.size(), 1u) << c.name;
        EXPECT_EQ(faults.seen[0].line(), 2) << c.name;
        // Only a substring of the problem is required, so the message may carry more context. On
        // failure the whole message is printed.
        EXPECT_NE(faults.seen[0].problem().find(c.problem), std::string::npos)
            << c.name << ": " << faults.seen[0].problem();
        try {
            registry.Record(1);
            ADD_FAILURE() << c.name << ": signed in";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), "Logosy.txt");
            EXPECT_EQ(error.line(), 2) << c.name;
        }
        EXPECT_EQ(registry.Record(0).Folder, "1") << c.name;
    }
}

TEST(UserRegistry, FacesOutsideTheListAreNamedButTheLineStaysUsable) {
    Faults faults;
    const UserRegistry registry =
        Read({"", "Ola=1=0=woman", "   ", "Kuba=2=4=man", "Ewa=3=x="}, faults, 3);
    ASSERT_EQ(registry.Count(), 3);
    ASSERT_EQ(faults.seen.size(), 3u);
    EXPECT_EQ(faults.seen[0].line(), 2);
    EXPECT_NE(faults.seen[0].problem().find("podobizna nr 0"), std::string::npos);
    EXPECT_EQ(faults.seen[1].line(), 4);
    EXPECT_NE(faults.seen[1].problem().find("podobizna nr 4"), std::string::npos);
    EXPECT_EQ(faults.seen[2].line(), 5);
    EXPECT_EQ(registry.FileLine(1), 4);
    EXPECT_EQ(registry.Record(1).Folder, "2");
}

// Find is exact and case-sensitive and returns the first index, so "Ola" at entries 0 and 2 gives
// 0.
TEST(UserRegistry, TheFirstOfTwoEqualNamesIsFoundAndCaseMatters) {
    Faults faults;
    const UserRegistry registry = Read({"Ola=1=1=woman", "ola=2=2=woman", "Ola=3=3=woman"}, faults);
    EXPECT_EQ(registry.Find("Ola"), 0);
    EXPECT_EQ(registry.Find("ola"), 1);
    EXPECT_EQ(registry.Find("OLA"), std::nullopt);
}

// A 12-character name passes and a 13-character one is TooLong. Case differences do not make a
// name Taken, which matches Find. Any "=" refuses the name, and a byte above 127 does not.
TEST(UserRegistry, NewNames) {
    Faults faults;
    const UserRegistry registry = Read({"Ola=1=1=woman"}, faults);
    const struct {
        std::string name;
        NameRefusal refusal;
    } cases[] = {
        {"", NameRefusal::Blank},
        {"Ola", NameRefusal::Taken},
        {"OLA", NameRefusal::None},
        {"Ala=1", NameRefusal::HoldsSeparator},
        {"=", NameRefusal::HoldsSeparator},
        {"\xa3ucja", NameRefusal::None},
        {"Aleksandrina", NameRefusal::None},
        {"Aleksandrinka", NameRefusal::TooLong},
    };
    for (const auto& c : cases)
        EXPECT_EQ(registry.CheckNewName(c.name), c.refusal) << c.name;
}

TEST(UserRegistry, ANewPupilGetsTheNextFolderAndAFaceChangeKeepsTheRest) {
    Faults faults;
    UserRegistry registry = Read({"Ola=1=1=woman", "Kuba=2=2=man"}, faults);
    // With folders 1 and 2 the next folder is "3".
    EXPECT_EQ(registry.NextFolder(), "3");
    // Add returns the new index. Its last argument chooses the sex written: true gives "woman" and
    // false gives "man", as the expected Format shows.
    EXPECT_EQ(registry.Add("Ewa", 5, true), 2);
    EXPECT_EQ(registry.Add("Jan", 7, false), 3);
    // SetFace rewrites only the face field, so Kuba keeps folder 2 and "man".
    registry.SetFace(1, 9);
    EXPECT_EQ(registry.Format(), (std::vector<std::string>{"Ola=1=1=woman", "Kuba=2=9=man",
                                                           "Ewa=3=5=woman", "Jan=4=7=man"}));
    // Removing the last pupil keeps the registry writable.
    registry.RemoveLast();
    EXPECT_EQ(registry.Count(), 3);
    EXPECT_TRUE(registry.Writable());
}

// A refused face change leaves the line's text untouched.
TEST(UserRegistry, AFaceChangeOfAnUnusableLineIsRefused) {
    Faults faults;
    UserRegistry registry = Read({"A=1=2=5=man"}, faults);
    EXPECT_THROW(registry.SetFace(0, 3), ContentError);
    EXPECT_EQ(registry.Line(0), "A=1=2=5=man");
}

// Cases: folders 1 and 3 give 4, not the free 2; folders 7 and 2 give 3. With one line and 2 and 3
// present on disk, the result is 4.
TEST(UserRegistry, ANewPupilsFolderIsOneNoLineAndNothingOnDiskHolds) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::vector<std::string> onDisk;
        std::string folder;
    } cases[] = {
        {"numbers in order", {"Ola=1=1=woman", "Kuba=2=2=man"}, {}, "3"},
        {"a gap", {"Ola=1=1=woman", "Ewa=3=1=woman"}, {}, "4"},
        {"a line beyond the count", {"Ola=7=1=woman", "Ewa=2=1=woman"}, {}, "3"},
        {"an unusable line still holds its folder", {"A=1=2=5=man", "B=2=1=man"}, {}, "3"},
        {"folders on disk", {"Ola=1=1=woman"}, {"2", "3"}, "4"},
    };
    for (const auto& c : cases) {
        Faults faults;
        UserRegistry registry = Read(c.lines, faults);
        const std::string folder = registry.NextFolder([&c](const std::string& number) {
            return std::find(c.onDisk.begin(), c.onDisk.end(), number) != c.onDisk.end();
        });
        EXPECT_EQ(folder, c.folder) << c.name;
    }
}

// Names nobody can type on the new-pupil screen reach the registry when it is edited by hand.
TEST(UserRegistry, AFaceChangeThatWouldHideAnEqualsSignIsRefused) {
    // With a 249-character name the separators stand at positions 250 and 252. A two-digit face
    // puts the third one at 255, and a one-digit face puts it at 254.
    const std::string name(249, 'a');
    Faults faults;
    UserRegistry registry = Read({name + "=1=10=man"}, faults);
    ASSERT_TRUE(faults.seen.empty());
    // With face 1 the third "=" would stand at position 254, where the reader cannot see it.
    EXPECT_THROW(registry.SetFace(0, 1), ContentError);
    // The refused SetFace left the line exactly as read.
    EXPECT_EQ(registry.Line(0), name + "=1=10=man");
    registry.SetFace(0, 11);
    EXPECT_EQ(registry.Record(0).Face, 11);

    // Whatever face a typed name is given, its line reads back.
    UserRegistry typed = Read({}, faults);
    const std::string longest(UserRegistry::MaxNameLength, 'z');
    // This overload also takes the folder. The name has the full allowed length and the face is
    // the largest of 350.
    typed.Add(longest, "1499", 350, false);
    typed.SetFace(0, 1);
    // Writing out and parsing again must give back every field, even with the shortest face.
    const UserRecord record =
        UserRegistry::Parse(typed.Format(), "Logosy.txt", 350, faults.sink()).Record(0);
    EXPECT_EQ(record.Name, longest);
    EXPECT_EQ(record.Folder, "1499");
    EXPECT_EQ(record.Face, 1);
    EXPECT_EQ(record.UserSex, "man");
}

TEST(UserRegistry, ItsCapacity) {
    std::vector<std::string> lines;
    for (int i = 1; i <= UserRegistry::MaxLines + 1; ++i)
        lines.push_back("u" + std::to_string(i) + "=" + std::to_string(i) + "=1=man");
    Faults faults;
    const UserRegistry over = Read(lines, faults);
    EXPECT_EQ(over.Count(), UserRegistry::MaxLines);
    EXPECT_FALSE(over.Writable());
    ASSERT_EQ(faults.seen.size(), 1u);
    EXPECT_EQ(faults.seen[0].line(), 1501);

    // The 1500th pupil would be given a wrong user count, so 1499 fill the registry.
    lines.resize(UserRegistry::MaxUsers - 1);
    UserRegistry nearlyFull = Read(lines, faults);
    EXPECT_FALSE(nearlyFull.Full());
    nearlyFull.Add("ostatni", 1, false);
    EXPECT_TRUE(nearlyFull.Full());
    EXPECT_TRUE(nearlyFull.Writable());
}

TEST(FaceList, ReadsTrimmedNonBlankLinesUpToItsLimit) {
    Faults faults;
    const FaceList faces =
        FaceList::Parse({"  Ola ", "", "\tKuba", "   ", "Zosia"}, "spis.txt", faults.sink());
    EXPECT_EQ(faces.Names(), (std::vector<std::string>{"Ola", "Kuba", "Zosia"}));
    EXPECT_EQ(faces.FileLine(2), 3);
    EXPECT_EQ(faces.Find("kuba"), 2);
    EXPECT_EQ(faces.Find("Kub"), 0);
    EXPECT_TRUE(faces.Writable());
    EXPECT_TRUE(faults.seen.empty());

    const std::vector<std::string> many(FaceList::MaxRead + 1, "twarz");
    const FaceList over = FaceList::Parse(many, "spis.txt", faults.sink());
    EXPECT_EQ(over.Count(), FaceList::MaxRead);
    EXPECT_FALSE(over.Writable());
    ASSERT_EQ(faults.seen.size(), 1u);
    EXPECT_EQ(faults.seen[0].line(), 300);
}

// A list filled by Add must read back whole, with no refusal and still writable, so a full list
// survives saving.
TEST(FaceList, AFullListIsOneItsNextReadingTakesWhole) {
    std::vector<std::string> lines;
    for (int i = 1; i < FaceList::MaxRead; ++i)
        lines.push_back("twarz" + std::to_string(i));
    Faults faults;
    FaceList faces = FaceList::Parse(lines, "spis.txt", faults.sink());
    EXPECT_FALSE(faces.Full());
    faces.Add("ostatnia");
    EXPECT_TRUE(faces.Full());

    const FaceList reread = FaceList::Parse(faces.Names(), "spis.txt", faults.sink());
    EXPECT_TRUE(faults.seen.empty());
    EXPECT_TRUE(reread.Writable());
    EXPECT_EQ(reread.Names(), faces.Names());
}

// Next and Previous wrap round 1-based positions. A single face leads to itself, and an empty list
// gives 0.
TEST(FaceList, BrowsingWrapsRoundBothEnds) {
    Faults faults;
    const FaceList three = FaceList::Parse({"a", "b", "c"}, "spis.txt", faults.sink());
    const FaceList one = FaceList::Parse({"a"}, "spis.txt", faults.sink());
    const FaceList none = FaceList::Parse({}, "spis.txt", faults.sink());
    const struct {
        const char* name;
        // A reference to the lists declared above, which outlive cases.
        const FaceList& faces;
        int from;
        int next;
        int previous;
    } cases[] = {
        {"first", three, 1, 2, 3},       {"middle", three, 2, 3, 1},  {"last", three, 3, 1, 2},
        {"the only face", one, 1, 1, 1}, {"no faces", none, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.faces.Next(c.from), c.next) << c.name;
        EXPECT_EQ(c.faces.Previous(c.from), c.previous) << c.name;
    }
}

} // namespace

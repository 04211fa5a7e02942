/*
 * Drives the comma exercise screen end to end inside a test program. The fixture writes a
 * catalogue entry, a descriptor and an exercise file into a temporary tree, starts that entry and
 * takes the form registered for kind 17. Tests then send keys to the one-character edit, mouse
 * events to the frame and check-button clicks. After each event they read the result back through
 * the exercise model (commas, current slot and line) and through the layout's cursor places, so
 * screen and model must agree at every step. The last test calls the registration's file checker
 * directly, outside the fixture.
 */
#include "controls/PaintBox.h"
#include "controls/TransparentButton.h"
#include "exercises/przecinki/FrmCw_Przecinki.h"
#include "exercises/przecinki/PrzecinkiRegistration.h"
#include "shell/ContentError.h"
#include "support/ExerciseStart.h"
#include "support/TempTree.h"
#include "support/TestProgram.h"
#include "users/FrmPodsumowanie.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Commas belong behind "Wiem" (slot 0) and "kot" (slot 2).
const char* const PrzecinkiFile = "Wiem, \xbf"
                                  "e kot, pies i chomik\r\n"
                                  "to przyjaciele.\r\n";
// Slot k is the gap after word k, so the eight words give eight slots and true marks slots 0 and
// 2.
const std::vector<bool> Solution{true, false, true, false, false, false, false, false};

// Only the frame width varies, so a narrow frame can force more lines than a file may have; the
// Ramka line gives left, top, width and height, as the frame geometry checked below shows.
std::string Descriptor(int workAreaWidth) {
    return "Polecenie:20,20,500,MS Sans Serif,10,Wstaw przecinki.\r\n"
           "Ramka:30,120," +
           std::to_string(workAreaWidth) +
           ",300\r\n"
           "Tlo:tlo01\r\n"
           "Obrazki:   aaa\r\n"
           "Nieuzywany\r\n"
           "Dobre rady: 0\r\n"
           "R: Przecinki\r\n";
}

// Each test gets a fresh program and tree, and screen stays null until SetUp has started the
// entry.
struct PrzecinkiFixture : ::testing::Test {
    TestProgram test;
    Program& program = test.program;
    TCW_PrzecinkiForm* screen = nullptr;

    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        // The single catalogue line gives StartFirstEntry exactly one entry, przec_S, to start.
        tree.write("Zelmora/_Spis.txt", "przec_S =Przecinki=x=(x)= =2=\r\n");
        tree.write("Zelmora/2_SK/przec_S.fcs", Descriptor(500));
        tree.write("Zelmora/2_SK/przec_S.znk", PrzecinkiFile);
        WritePlainBackground(tree, "2_SK");
        // A failed ASSERT here ends SetUp before screen is set; gtest still runs TearDown.
        ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\2_SK\\przec_S.fcs")));
        // The cast relies on kind 17's form being the comma screen; the first test confirms the
        // running kind number is 17.
        screen = static_cast<TCW_PrzecinkiForm*>(program.ExerciseForm(17));
    }

    void TearDown() override { program.EndProgram(); }

    const PrzecinkiExercise& exercise() const { return *screen->Exercise(); }

    // Takes the edit's expected position from the layout for the frame's origin, so expectations
    // follow the layout instead of fixed pixels.
    QPoint cursorPlace(int slot) const {
        const PrzecinkiPoint place =
            screen->Layout()->CursorPlace(slot, screen->DXRamka->x(), screen->DXRamka->y());
        return {place.Left, place.Top};
    }

    void key(Qt::Key key) { QTest::keyClick(screen->Edit1, key); }
    void typeComma() { QTest::keyClick(screen->Edit1, ','); }
    // Emits the check button's clicked signal directly instead of simulating a mouse click on it.
    void check() { screen->btn_sprawdz->clicked(); }
    // Sends a buttonless move in frame coordinates and reads back the cursor shape that the frame
    // set in response to it.
    Qt::CursorShape cursorOver(QPoint point) {
        QMouseEvent move(QEvent::MouseMove, point, screen->DXRamka->mapToGlobal(point),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(screen->DXRamka, &move);
        return screen->DXRamka->cursor().shape();
    }
};

TEST_F(PrzecinkiFixture, StartsWithTheCursorOnTheFirstSlot) {
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(program.Running().KindNumber, 17);
    EXPECT_EQ(exercise().WordCount(), 8);
    EXPECT_EQ(exercise().Word(0).Text, "Wiem");
    EXPECT_TRUE(screen->Edit1->isVisible());
    EXPECT_EQ(screen->focusWidget(), screen->Edit1);
    EXPECT_EQ(screen->Edit1->text(), QString());
    // A single character fits in each slot's box.
    EXPECT_EQ(screen->Edit1->maxLength(), 1);
    EXPECT_EQ(screen->Edit1->pos(), cursorPlace(0));
    EXPECT_EQ(screen->Edit1->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(screen->DXRamka->geometry(), QRect(30, 120, 500, 300));
}

// A comma at slot 0 moves the cursor to 1; Tab skips slot 1 without a comma; a comma at 2 moves it
// to 3, and the commas now equal Solution.
TEST_F(PrzecinkiFixture, TypedCommasMoveOnAtOnceAndARightAnswerIsSolved) {
    typeComma();
    EXPECT_TRUE(exercise().HasComma(0));
    EXPECT_EQ(exercise().CurrentSlot(), 1);
    EXPECT_EQ(screen->Edit1->pos(), cursorPlace(1));
    key(Qt::Key_Tab);
    typeComma();
    EXPECT_EQ(exercise().CurrentSlot(), 3);
    EXPECT_EQ(exercise().Commas(), Solution);

    // A right first check counts one attempt and opens the summary with Tag 0.
    check();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(screen->Attempts, 1);
    EXPECT_FALSE(screen->Edit1->isVisible());
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());
    EXPECT_TRUE(program.PodsumowanieForm().isVisible());
    EXPECT_EQ(program.PodsumowanieForm().Tag, 0);
}

// The second comma lands on slot 1 because the first one moved the cursor there.
TEST_F(PrzecinkiFixture, ThreeWrongChecksGiveUpAndTheSolutionShowsEveryComma) {
    typeComma();
    typeComma(); // behind "że", where none belongs; the one behind "kot" is missing
    check();
    EXPECT_FALSE(screen->Finished);
    // The check removed the comma at slot 1 and did not add the missing one at slot 2.
    EXPECT_EQ(exercise().Commas(),
              (std::vector<bool>{true, false, false, false, false, false, false, false}));
    check();
    check();
    EXPECT_TRUE(screen->Finished);
    // After the third check the screen is finished with Attempts at 4, and the summary carries the
    // kind number as its Tag.
    EXPECT_EQ(screen->Attempts, 4);
    EXPECT_FALSE(screen->Edit1->isVisible());
    TPodsumowanieForm& summary = program.PodsumowanieForm();
    ASSERT_TRUE(summary.isVisible());
    EXPECT_EQ(summary.Tag, 17);
    QTest::mouseClick(summary.btn_OK_True, Qt::LeftButton);
    // Confirming the summary puts the solution into the model.
    EXPECT_EQ(exercise().Commas(), Solution);
}

// Left brings the cursor back onto the comma just typed; Backspace clears it, and leaving with Tab
// must not bring it back.
TEST_F(PrzecinkiFixture, ACommaDeletedOnTheCursorIsGoneWhetherItMovesOnOrNot) {
    typeComma();
    key(Qt::Key_Left);
    EXPECT_EQ(screen->Edit1->text(), QStringLiteral(","));
    key(Qt::Key_Backspace);
    key(Qt::Key_Tab);
    EXPECT_FALSE(exercise().HasComma(0));

    key(Qt::Key_Left);
    typeComma();
    key(Qt::Key_Left);
    key(Qt::Key_Backspace);
    // Checked at once: the cursor's empty box is the answer, not the comma under it.
    check();
    EXPECT_FALSE(exercise().HasComma(0));
}

// Left from slot 0 wraps to the last slot and Right wraps back; Up from the first line goes to the
// last line and Down wraps back to slot 0; Return moves on like typing a comma does.
TEST_F(PrzecinkiFixture, KeysWrapAroundTheText) {
    key(Qt::Key_Left);
    EXPECT_EQ(exercise().CurrentSlot(), 7);
    key(Qt::Key_Right);
    EXPECT_EQ(exercise().CurrentSlot(), 0);
    key(Qt::Key_Up);
    EXPECT_EQ(exercise().CurrentLine(), exercise().LineCount() - 1);
    key(Qt::Key_Down);
    EXPECT_EQ(exercise().CurrentSlot(), 0);
    key(Qt::Key_Return);
    EXPECT_EQ(exercise().CurrentSlot(), 1);
}

TEST_F(PrzecinkiFixture, AClickOnASlotZoneMovesTheCursorAndTheHandShowsOverIt) {
    const PrzecinkiPlace& kot = screen->Layout()->Places()[2];
    // One pixel right of where kot's zone starts, ZoneInset pixels before the end of kot's group.
    const QPoint zone(kot.X + kot.Width - PrzecinkiLayout::ZoneInset + 1, kot.Y + 2);
    EXPECT_EQ(cursorOver(zone), Qt::PointingHandCursor);
    // Inside the word, clear of the zones before and after it.
    const QPoint inWord(kot.X + 10, kot.Y + 2);
    ASSERT_FALSE(screen->Layout()->SlotAt(inWord.x(), inWord.y()));
    EXPECT_EQ(cursorOver(inWord), Qt::ArrowCursor);

    QTest::mouseClick(screen->DXRamka, Qt::LeftButton, {}, zone);
    EXPECT_EQ(exercise().CurrentSlot(), 2);
    EXPECT_EQ(screen->Edit1->pos(), cursorPlace(2));
    EXPECT_EQ(screen->focusWidget(), screen->Edit1);
    typeComma();
    EXPECT_TRUE(exercise().HasComma(2));

    // Once the exercise is over the zones take no click and show no hand.
    for (int step = 0; step < 3; ++step)
        key(Qt::Key_Left);
    typeComma();
    check();
    ASSERT_TRUE(screen->Finished);
    EXPECT_EQ(cursorOver(zone), Qt::ArrowCursor);
}

// Joins count copies with single spaces and ends with CRLF: count 3 of "kot" gives "kot kot
// kot\r\n".
std::string ManyWords(int count, const char* word) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::string(i ? " " : "") + word;
    return text + "\r\n";
}

// Each case writes its own descriptor, and maybe its file, and must be refused with exactly one
// message naming both the exceeded limit and the exercise, while przec_S stays running with its
// frame and edit.
TEST_F(PrzecinkiFixture, FilesBeyondTheLimitsAreRefusedAndTheExerciseOnShowGoesOn) {
    const TempTree& tree = test.installation.tree();
    // Typed first so the end of the test can show the answer survived the refusals.
    typeComma();
    const struct {
        const char* name;
        const char* exerciseName;
        int workAreaWidth;
        std::optional<std::string> file; // nothing: no exercise file at all
        QString shown;
    } cases[] = {
        {"more than 300 words", "slowa_S", 500, ManyWords(301, "kot"), QStringLiteral("300")},
        {"no word at all", "pusty_S", 500, std::string("\r\n\r\n"),
         QStringLiteral("co najmniej 1 wyraz")},
        {"more than 50 lines", "wiersze_S", 40, ManyWords(51, "wyraz"),
         QStringLiteral("najwyżej 50")},
        {"no exercise file", "brak_S", 500, std::nullopt, QStringLiteral("brak_S.znk")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string base = std::string("Zelmora/2_SK/") + c.exerciseName;
        tree.write(base + ".fcs", Descriptor(c.workAreaWidth));
        if (c.file)
            tree.write(base + ".znk", *c.file);
        // Cleared per case so each refusal is counted on its own.
        test.messages.shown.clear();
        EXPECT_FALSE(program.StartExercise(
            QStringLiteral("\\2_SK\\%1.fcs").arg(QLatin1String(c.exerciseName))));
        ASSERT_EQ(test.messages.shown.size(), 1);
        const QString& message = test.messages.shown.front();
        EXPECT_TRUE(message.contains(c.shown)) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.exerciseName))) << message.toStdString();
        EXPECT_EQ(program.Running().CurrentExerciseName, "przec_S");
        EXPECT_EQ(screen->DXRamka->width(), 500);
        EXPECT_TRUE(screen->Edit1->isVisible());
    }
    // The exercise on show kept its answer and still takes commas.
    EXPECT_EQ(exercise().WordCount(), 8);
    EXPECT_TRUE(exercise().HasComma(0));
    // The cursor still sits on slot 1, so Tab and a comma complete the solution.
    key(Qt::Key_Tab);
    typeComma();
    EXPECT_EQ(exercise().Commas(), Solution);
}

struct WarningCase {
    const char* name;
    const char* file;
    std::vector<int> lines;   // of the warnings, in order
    const char* firstMessage; // part of the first warning
};

// What the pupil would meet otherwise than the file reads to its author.
const WarningCase WarningCases[] = {
    {"a sound text",
     "Wiem, \xbf"
     "e tak.\r\n",
     {},
     ""},
    {"no comma at all", "Ala ma kota.\r\n", {1}, "nie ma ani jednego przecinka"},
    {"a comma standing alone", "Ala ma\r\nkota , psa\r\n", {2}, "przecinek stoi sam"},
    {"two spaces", "Ala,  ma\r\n", {1}, "dwie spacje"},
    {"a comma inside a word",
     "tak,\xbf"
     "e\r\n",
     {1},
     "wewn\xc4\x85trz wyrazu \xe2\x80\x9etak\xc5\xbc"
     "e"},
    {"a word with two commas", "a,, b\r\n", {1}, "drugi przecinek"},
    {"quotation signs", "Ala, <ma>\r\n", {1}, "cudzys\xc5\x82\xc3\xb3w"},
};

// Every case is written to the same path, overwriting the previous one; the warnings' line numbers
// are compared in order and only the first message's text is checked.
TEST(PrzecinkiCheck, TheCheckerWarnsOfWhatATeacherCannotSeeInTheFile) {
    const TempTree tree;
    for (const WarningCase& c : WarningCases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = tree.write("x.znk", c.file);
        const std::vector<ExerciseFileWarning> warnings =
            PrzecinkiRegistration.CheckFile(QString::fromStdString(path.string()));
        std::vector<int> lines;
        for (const ExerciseFileWarning& warning : warnings)
            lines.push_back(warning.Line);
        EXPECT_EQ(lines, c.lines);
        if (!warnings.empty()) {
            EXPECT_NE(warnings.front().Message.find(c.firstMessage), std::string::npos)
                << warnings.front().Message;
        }
    }
    // A file of one blank line has no word at all and is refused with ContentError instead of a
    // warning list.
    EXPECT_THROW(PrzecinkiRegistration.CheckFile(
                     QString::fromStdString(tree.write("pusty.znk", "\r\n").string())),
                 ContentError);
}

} // namespace

/*
 * Drives the login screen and the screens it opens through a started test program over a small
 * installation written into a temporary tree. The tests check what the screens show, what they
 * write to the registry Logosy.txt and to each pupil's dane.txt, and which messages they raise.
 * LoginScreens gathers the file access and widget lookups the tests need. Each test writes its
 * files first and then calls Start, which adds the catalogue and starts the program, before it
 * touches any screen. A modal screen is answered from a zero-delay timer queued before it opens,
 * and table tests build a fresh LoginScreens per case so no files or messages carry over.
 */
#include "users/FrmLogin.h"
#include "controls/FreshOnMouse.h"
#include "controls/TransparentButton.h"
#include "platform/Codec.h"
#include "platform/MediaPlayer.h"
#include "shell/SharedServices.h"
#include "support/FileSizeLimit.h"
#include "support/SilentWave.h"
#include "support/TestProgram.h"
#include "users/CreateUser.h"
#include "users/FaceFromDisk.h"
#include "users/FrmChangeFace.h"
#include "users/FrmNewLogin.h"
#include "users/PupilResultFile.h"
#include "users/ResultFile.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

// A plain exercise and a test of one component: dane.txt lines of five and six values.
const std::string Catalogue = "rzeczownik_F =Rzeczownik=x=(s)= =2=\r\n"
                              "zdanie_S =Test ze skladni=x=(s)= =2=\r\n"
                              "podmiot_S =.B Podmiot=x=(s)= =2=\r\n";
// Kuba's results for the two catalogue entries. The plain line ends in 8 and the test line in 4
// and 6, and a sign-in with them expects TotalPoints 18, which is 8 + 4 + 6.
const std::string KubaResults = "rzeczownik_F=50=01-02-03=1=8=\r\n"
                                "zdanie_S=0=00-00-00=0=4=6=\r\n";

// The login screens of a started program over an installation of three faces (Kot, Pies,
// Mis) and the pupils the test registers.
struct LoginScreens {
    void Write(const std::string& relative, const std::string& bytes) {
        test.installation.tree().write(relative, bytes);
    }
    std::string Read(const std::string& relative) const {
        // Opened in binary so \r\n line ends come back unchanged and compare byte for byte with
        // what was written. A file that is missing reads as an empty string.
        std::ifstream in(test.installation.tree().path() / relative, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    bool Exists(const std::string& relative) const {
        return std::filesystem::exists(test.installation.tree().path() / relative);
    }
    // Registers Ola (folder 1, face 2) and Kuba (folder 2, face 3) with their results.
    void RegisterOlaAndKuba() {
        // Ola's file holds only a zeroed plain line, so the two pupils sign in with different
        // totals.
        Write("Zelmora/Login/Logosy.txt", "Ola=1=2=woman\r\nKuba=2=3=man\r\n");
        Write("Zelmora/Login/1/dane.txt", "rzeczownik_F=0=00-00-00=0=0=\r\n");
        Write("Zelmora/Login/2/dane.txt", KubaResults);
    }
    void Start() {
        // The catalogue must be written before CreateAndStart, because new pupils' files get one
        // line per catalogue entry. A failed ASSERT inside this void helper returns only from
        // Start, so the calling test goes on.
        Write("Zelmora/_Spis.txt", Catalogue);
        ASSERT_TRUE(test.CreateAndStart());
    }
    // Joins every message shown so far, for use in failure output.
    QString Shown() const { return test.messages.shown.join('\n'); }

    // The colour in the middle of a face picture; 0 when none is shown.
    static QRgb FaceColour(const QLabel* picture) {
        const QPixmap face = picture->pixmap();
        // (40, 45) is the middle of an 80 by 90 face, the size the login picture is checked to
        // have. A picture with no pixmap gives 0.
        return face.isNull() ? 0 : face.toImage().pixel(40, 45);
    }
    // The colour the mini installation paints the given face number with, for comparison with
    // FaceColour.
    static QRgb Colour(int face) { return MiniInstallation::faceColour(face); }

    // visualItemRect is in viewport coordinates, so clicks at the row's centre must go to the
    // list's viewport and not to the list itself.
    QRect RowRect(int row) {
        QListWidget* list = login().ListBox1;
        return list->visualItemRect(list->item(row));
    }
    TLoginForm& login() { return test.program.LoginForm(); }
    // Runs `answer` once the modal screen opened by `open` is up.
    void WhileModal(QWidget& screen, const std::function<void()>& answer,
                    const std::function<void()>& open) {
        // Queued before open() because open() blocks in the modal loop, and the zero-delay timer
        // then fires from inside that loop. answer must close the screen, or open() never returns.
        // Using screen as the timer's context drops the call if the screen is destroyed first.
        QTimer::singleShot(0, &screen, [&screen, answer] {
            ASSERT_TRUE(screen.isVisible());
            answer();
        });
        open();
    }

    // Owns the program and its temporary installation, and every helper reaches files through it.
    TestProgram test;
};

// Rows follow the registry's order and row 0 is current at start. Clicking row 1 switches the
// picture from face 2, Ola's, to face 3, Kuba's.
TEST(Login, ListsThePupilsAndShowsTheFaceOfTheOneChosen) {
    LoginScreens t;
    t.RegisterOlaAndKuba();
    t.Start();
    QListWidget* list = t.login().ListBox1;
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Ola"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Kuba"));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(t.FaceColour(t.login().img_face), t.Colour(2));
    EXPECT_EQ(t.login().img_face->size(), QSize(80, 90));

    // Sent to the viewport at the centre of Kuba's row, so the list's own click handling chooses
    // it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, t.RowRect(1).center());
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(t.FaceColour(t.login().img_face), t.Colour(3));
    EXPECT_TRUE(t.test.messages.shown.isEmpty()) << t.Shown().toStdString();
}

// Each way of signing in runs on its own fresh installation with Kuba preselected, and each must
// give the same pupil, result file and totals.
TEST(Login, OkADoubleClickAndEnterSignInWithTheResults) {
    const struct {
        const char* name;
        std::function<void(LoginScreens&)> signIn;
    } ways[] = {
        {"O.K.", [](LoginScreens& t) { QTest::mouseClick(t.login().btn_OK, Qt::LeftButton); }},
        {"a double-click",
         [](LoginScreens& t) {
             // The window system sends the first click of a double-click as a click.
             QWidget* rows = t.login().ListBox1->viewport();
             // The test sends the lone click first because the window system does so before a
             // double-click.
             QTest::mouseClick(rows, Qt::LeftButton, {}, t.RowRect(1).center());
             QTest::mouseDClick(rows, Qt::LeftButton, {}, t.RowRect(1).center());
         }},
        {"Enter", [](LoginScreens& t) { QTest::keyClick(t.login().ListBox1, Qt::Key_Return); }},
    };
    for (const auto& way : ways) {
        LoginScreens t;
        t.RegisterOlaAndKuba();
        t.Start();
        Program& program = t.test.program;
        // Set to a nonzero value so the check below shows that signing in resets it to 0.
        program.Services().CommentCount = 2;
        t.login().ListBox1->setCurrentRow(1);
        way.signIn(t);

        const Pupil& pupil = program.SignedInPupil();
        EXPECT_EQ(pupil.Name, "Kuba") << way.name;
        EXPECT_EQ(pupil.Folder, "2") << way.name;
        EXPECT_EQ(pupil.Face, 3) << way.name;
        EXPECT_TRUE(pupil.IsMan()) << way.name;
        // The result file must point at Kuba's folder 2, the path ResultFilePath builds for it.
        EXPECT_EQ(program.ResultFile().Path(), ResultFilePath(program.InstallRoot(), "2"))
            << way.name;
        EXPECT_EQ(program.Results().TotalPoints(), 18) << way.name;
        // Row(1) is the first result line, the one dated 01-02-03.
        EXPECT_EQ(program.Results().Row(1).ResultDate, "01-02-03") << way.name;
        EXPECT_EQ(program.Services().CommentCount, 0) << way.name;
        EXPECT_TRUE(t.test.messages.shown.isEmpty()) << t.Shown().toStdString();
    }
}

// SignIn takes a list row, yet row 1 here ends in folder 1. The pupil is found by name, and the
// first line with that name wins.
TEST(Login, TwoPupilsOfOneNameSignInAsTheFirst) {
    LoginScreens t;
    t.Write("Zelmora/Login/Logosy.txt", "Ola=1=2=woman\r\nOla=2=3=woman\r\n");
    t.Write("Zelmora/Login/1/dane.txt", "rzeczownik_F=0=00-00-00=0=0=\r\n");
    t.Write("Zelmora/Login/2/dane.txt", KubaResults);
    t.Start();
    EXPECT_TRUE(t.login().SignIn(1));
    EXPECT_EQ(t.test.program.SignedInPupil().Folder, "1");
}

// With an empty registry, O.K., Enter and a click on the face do nothing, leaving no pupil, no
// result file and no face change screen. Only the new pupil button opens a screen, and its Anuluj
// closes it.
TEST(Login, WithNoPupilsTheFaceIsEmptyAndOnlyNewWorks) {
    LoginScreens t;
    t.Start();
    EXPECT_EQ(t.login().ListBox1->count(), 0);
    EXPECT_TRUE(t.login().img_face->pixmap().isNull());
    QTest::mouseClick(t.login().btn_OK, Qt::LeftButton);
    QTest::keyClick(t.login().ListBox1, Qt::Key_Return);
    QTest::mouseClick(t.login().img_face, Qt::LeftButton);
    EXPECT_EQ(t.test.program.SignedInPupil().Name, "");
    EXPECT_TRUE(t.test.program.ResultFile().Path().isEmpty());
    EXPECT_FALSE(t.test.program.ChangeFaceForm().isVisible());

    TNewLoginFOrm& newLogin = t.test.program.NewLoginForm();
    bool opened = false;
    t.WhileModal(
        newLogin,
        [&] {
            opened = true;
            QTest::mouseClick(newLogin.btn_Anuluj, Qt::LeftButton);
        },
        [&] { QTest::mouseClick(t.login().btn_nowy, Qt::LeftButton); });
    EXPECT_TRUE(opened);
    EXPECT_FALSE(newLogin.isVisible());
    EXPECT_TRUE(t.test.messages.shown.isEmpty()) << t.Shown().toStdString();
}

TEST(Login, AResultFileThatCannotBeReadIsRefusedAndNeverOverwritten) {
    LoginScreens t;
    t.RegisterOlaAndKuba();
    const std::string broken = "rzeczownik_F=50=01-02-03=1=8=\r\nzdanie_S=0=00-00-00=0=4=sze\r\n";
    t.Write("Zelmora/Login/2/dane.txt", broken);
    t.Start();
    // Row 1 is Kuba, whose broken file makes the sign-in fail and leaves no result path set.
    EXPECT_FALSE(t.login().SignIn(1));
    ASSERT_EQ(t.test.messages.shown.size(), 1);
    EXPECT_TRUE(t.test.messages.shown[0].contains(QStringLiteral("dane.txt (wiersz 2)")))
        << t.Shown().toStdString();
    EXPECT_EQ(t.test.program.SignedInPupil().Name, "");
    EXPECT_TRUE(t.test.program.ResultFile().Path().isEmpty());

    // Quitting saves nobody's results, so the file stays as it was.
    EXPECT_TRUE(t.test.program.ResultFile().SaveResults());
    EXPECT_EQ(t.Read("Zelmora/Login/2/dane.txt"), broken);

    // The other pupil is not held up.
    EXPECT_TRUE(t.login().SignIn(0));
    EXPECT_EQ(t.test.program.SignedInPupil().Name, "Ola");
}

// Ola signs in first, then Kuba's failed attempt must clear the result path so that the save which
// follows writes nothing over Ola's file.
TEST(Login, AFailedSignInAfterAnotherNeverOverwritesTheFirstPupilsFile) {
    LoginScreens t;
    t.RegisterOlaAndKuba();
    const std::string ola = "rzeczownik_F=100=01-02-03=2=8=\r\nzdanie_S=0=00-00-00=0=4=6=\r\n";
    t.Write("Zelmora/Login/1/dane.txt", ola);
    t.Write("Zelmora/Login/2/dane.txt",
            "rzeczownik_F=50=01-02-03=1=8=\r\nzdanie_S=0=00-00-00=0=4=sze\r\n");
    t.Start();
    // Enter signs in without leaving the login screen, so another pupil can still be tried.
    QTest::keyClick(t.login().ListBox1, Qt::Key_Return);
    // 18 is 8 + 4 + 6 from Ola's two lines, which shows she is signed in before Kuba is tried.
    ASSERT_EQ(t.test.program.Results().TotalPoints(), 18);
    EXPECT_FALSE(t.login().SignIn(1));

    // Ola's results went with the attempt: nothing may be written over her file in their place.
    EXPECT_TRUE(t.test.program.ResultFile().Path().isEmpty());
    EXPECT_TRUE(t.test.program.ResultFile().SaveResults());
    EXPECT_EQ(t.Read("Zelmora/Login/1/dane.txt"), ola);
}

TEST(Login, ABrokenRegistryLineIsNamedAtStartAndAtSignIn) {
    LoginScreens t;
    t.Write("Zelmora/Login/Logosy.txt", "Ola=1=2=woman\r\nKuba=2\r\nEwa=3=17=woman\r\n");
    t.Write("Zelmora/Login/1/dane.txt", "");
    t.Write("Zelmora/Login/3/dane.txt", "");
    t.Start();
    ASSERT_EQ(t.test.messages.shown.size(), 1);
    EXPECT_TRUE(t.test.messages.shown[0].contains(QStringLiteral("Logosy.txt (wiersz 2)")));
    EXPECT_TRUE(t.test.messages.shown[0].contains(QStringLiteral("Logosy.txt (wiersz 3)")));
    ASSERT_EQ(t.login().ListBox1->count(), 3);

    // A face outside the list shows nothing but signs in; a line without its fields does not.
    t.login().ListBox1->setCurrentRow(2);
    // Ewa's face 17 has no picture, so the face label stays empty while her row is current.
    EXPECT_TRUE(t.login().img_face->pixmap().isNull());
    EXPECT_FALSE(t.login().SignIn(1));
    ASSERT_EQ(t.test.messages.shown.size(), 2);
    EXPECT_TRUE(t.test.messages.shown[1].contains(QStringLiteral("Logosy.txt (wiersz 2)")));
    EXPECT_TRUE(t.login().SignIn(2));
    EXPECT_EQ(t.test.program.SignedInPupil().Name, "Ewa");
}

// Removing the face list must not stop sign-ins. All twelve pupils use face 1, and only folder 12
// gets a result file because only u12 signs in.
TEST(Login, WithoutTheFaceListThePupilsStillSignIn) {
    LoginScreens t;
    t.test.installation.remove("Zelmora/Facjaty/spis.txt");
    std::string registry;
    for (int i = 1; i <= 12; ++i)
        registry += "u" + std::to_string(i) + "=" + std::to_string(i) + "=1=man\r\n";
    t.Write("Zelmora/Login/Logosy.txt", registry);
    t.Write("Zelmora/Login/12/dane.txt", "");
    t.Start();
    // The list's fault and the first pupils' faces are named; the rest are counted.
    ASSERT_EQ(t.test.messages.shown.size(), 1);
    const QString& message = t.test.messages.shown[0];
    EXPECT_TRUE(message.startsWith(QStringLiteral("Błąd w pliku"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("spis.txt"))) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral("… i jeszcze 3 (wszystkie wypisze zelmora-check)")))
        << message.toStdString();
    EXPECT_TRUE(t.login().img_face->pixmap().isNull());
    // Row 11 is u12, whose folder holds the empty dane.txt written above.
    EXPECT_TRUE(t.login().SignIn(11));
    EXPECT_EQ(t.test.program.SignedInPupil().Face, 1);
    // A face list that was not read is never written over.
    EXPECT_FALSE(CreateUser(t.test.program.Paths(), t.test.program.Accounts(),
                            QStringLiteral("Ala"), 1, true));
    // Adding a face is refused as well, and afterwards spis.txt is still absent.
    const QString kot = QString::fromStdString(
        (t.test.installation.tree().path() / "Zelmora/Facjaty/Kot.bmp").string());
    EXPECT_EQ(AddFaceFromDisk(t.test.program.Paths(), t.test.program.Faces(), kot), std::nullopt);
    EXPECT_EQ(t.test.messages.titles,
              (QStringList{QStringLiteral("UWAGA !!!"), QStringLiteral("BLĄD !!!")}));
    EXPECT_FALSE(t.Exists("Zelmora/Facjaty/spis.txt"));
}

// Each case passes a typed name to CreateUser for face 3 while Ola holds folder 1, so a created
// pupil gets folder 2. With true as the last argument the written line ends in woman.
TEST(Login, NewPupilsRules) {
    const QString writeFailed =
        QStringLiteral("Błąd zapisu konta użytkownika na dysku, zalogowanie jest niemożliwe");
    const struct {
        const char* name;
        QString typed;
        bool folderTwoExists;
        bool created;
        QString title; // empty: no message
        QString text;  // a part of it
    } cases[] = {
        {"trimmed", QStringLiteral("  Ala \t"), false, true, {}, {}},
        {"blank", QStringLiteral("   "), false, false, {}, {}},
        {"taken", QStringLiteral("Ola"), false, false, QStringLiteral("UWAGA !!!"),
         QStringLiteral("Takie imię już jest na liscie")},
        {"another letter case", QStringLiteral("OLA"), false, true, {}, {}},
        {"holding the separator", QStringLiteral("Ala=1"), false, false,
         QStringLiteral("UWAGA !!!"), QStringLiteral("„=”")},
        {"beyond Windows-1250", QStringLiteral("Ala\u4e2d"), false, false,
         QStringLiteral("UWAGA !!!"), QStringLiteral("nie potrafi zapisać")},
        {"longer than the name field", QStringLiteral("Aleksandrinka"), false, false,
         QStringLiteral("UWAGA !!!"), QStringLiteral("najwyżej 12 znaków")},
        // Most likely what an interrupted sign-up left: nothing in it to lose.
        {"an empty folder left behind", QStringLiteral("Ala"), true, true, {}, {}},
    };
    for (const auto& c : cases) {
        LoginScreens t;
        t.Write("Zelmora/Login/Logosy.txt", "Ola=1=2=woman\r\n");
        t.Write("Zelmora/Login/1/dane.txt", "");
        // Leaves an empty folder 2 in place before start, the case commented above.
        if (c.folderTwoExists)
            std::filesystem::create_directories(t.test.installation.tree().path() /
                                                "Zelmora/Login/2");
        t.Start();
        const std::optional<int> created =
            CreateUser(t.test.program.Paths(), t.test.program.Accounts(), c.typed, 3, true);
        EXPECT_EQ(created.has_value(), c.created) << c.name;
        const QStringList& titles = t.test.messages.titles;
        if (c.title.isEmpty()) {
            EXPECT_TRUE(t.test.messages.shown.isEmpty())
                << c.name << ": " << t.Shown().toStdString();
        } else {
            ASSERT_EQ(titles.size(), 1) << c.name;
            EXPECT_EQ(titles[0], c.title) << c.name;
            EXPECT_TRUE(t.test.messages.shown[0].contains(c.text))
                << c.name << ": " << t.Shown().toStdString();
        }
        if (c.created) {
            // The expected line holds the trimmed name in Windows-1250, so OLA is written as
            // typed, next to the existing Ola.
            const std::string name = ToCp1250(TrimmedName(c.typed));
            EXPECT_EQ(t.Read("Zelmora/Login/Logosy.txt"),
                      "Ola=1=2=woman\r\n" + name + "=2=3=woman\r\n")
                << c.name;
            // A new pupil's file has a zeroed line per catalogue entry, with five values for the
            // plain entry and six for the test.
            EXPECT_EQ(t.Read("Zelmora/Login/2/dane.txt"),
                      "rzeczownik_F=0=00-00-00=0=0=\r\nzdanie_S=0=00-00-00=0=0=0=\r\n")
                << c.name;
        } else {
            // A refusal leaves the registry file, the in-memory user count and folder 2 as they
            // were before, including a folder that already existed.
            EXPECT_EQ(t.Read("Zelmora/Login/Logosy.txt"), "Ola=1=2=woman\r\n") << c.name;
            EXPECT_EQ(t.test.program.Users().Count(), 1) << c.name;
            EXPECT_FALSE(t.Exists("Zelmora/Login/2/dane.txt")) << c.name;
            EXPECT_EQ(t.Exists("Zelmora/Login/2"), c.folderTwoExists) << c.name;
        }
    }
}

// The folder is the first free number above the highest one in the registry, so the gap at 2 stays
// unused. Any name already on disk is skipped, whether it is a folder with a file in it or a plain
// file, and its content is left alone.
TEST(Login, ANewPupilGetsTheNextFolderThatIsFree) {
    const struct {
        const char* name;
        std::string registry;
        const char* leftover; // a file below Login, or nothing
        const char* folder;
    } cases[] = {
        {"a gap in the numbers", "Ola=1=2=woman\r\nEwa=3=1=woman\r\n", nullptr, "4"},
        {"a folder holding a file", "Ola=1=2=woman\r\n", "Login/2/stary.txt", "3"},
        {"a file in the folder's place", "Ola=1=2=woman\r\n", "Login/2", "3"},
    };
    for (const auto& c : cases) {
        LoginScreens t;
        t.Write("Zelmora/Login/Logosy.txt", c.registry);
        if (c.leftover)
            t.Write(std::string("Zelmora/") + c.leftover, "stare");
        t.Start();
        const std::optional<int> created = CreateUser(
            t.test.program.Paths(), t.test.program.Accounts(), QStringLiteral("Ala"), 3, true);
        ASSERT_TRUE(created.has_value()) << c.name << ": " << t.Shown().toStdString();
        EXPECT_EQ(t.Read("Zelmora/Login/Logosy.txt"),
                  c.registry + "Ala=" + c.folder + "=3=woman\r\n")
            << c.name;
        EXPECT_EQ(t.Read(std::string("Zelmora/Login/") + c.folder + "/dane.txt"),
                  "rzeczownik_F=0=00-00-00=0=0=\r\nzdanie_S=0=00-00-00=0=0=0=\r\n")
            << c.name;
        if (c.leftover) {
            EXPECT_EQ(t.Read(std::string("Zelmora/") + c.leftover), "stare") << c.name;
        }
    }
}

// FileSizeLimit is active only inside the block, so the checks after it run with writing allowed
// again. The sign-up must fail with one error and leave no registry line and no folder 2.
TEST(Login, ASignUpOnAFullDiskIsToldAndLeavesNothingBehind) {
    LoginScreens t;
    t.Write("Zelmora/Login/Logosy.txt", "Ola=1=2=woman\r\n");
    t.Write("Zelmora/Login/1/dane.txt", "");
    t.Start();
    {
        const FileSizeLimit full(16);
        ASSERT_TRUE(full.Active());
        EXPECT_FALSE(CreateUser(t.test.program.Paths(), t.test.program.Accounts(),
                                QStringLiteral("Ala"), 3, true));
    }
    ASSERT_EQ(t.test.messages.titles, QStringList{QStringLiteral("BLĄD !!!")});
    // Either wording is accepted, since the failure may come as a lack of space or as a size
    // limit.
    EXPECT_TRUE(t.test.messages.shown[0].contains(QStringLiteral("brak miejsca")) ||
                t.test.messages.shown[0].contains(QStringLiteral("rozmiar")))
        << t.Shown().toStdString();
    EXPECT_EQ(t.Read("Zelmora/Login/Logosy.txt"), "Ola=1=2=woman\r\n");
    EXPECT_EQ(t.test.program.Users().Count(), 1);
    EXPECT_FALSE(t.Exists("Zelmora/Login/2"));
}

// Kuba signs in first so a result path is set. The failing save must report dane.txt and leave his
// file byte for byte as KubaResults.
TEST(Login, APupilWhoseResultsCannotBeSavedIsToldAndKeepsTheOldOnes) {
    LoginScreens t;
    t.RegisterOlaAndKuba();
    t.Start();
    ASSERT_TRUE(t.login().SignIn(1));
    {
        const FileSizeLimit full(16);
        ASSERT_TRUE(full.Active());
        EXPECT_FALSE(t.test.program.ResultFile().SaveResults());
    }
    ASSERT_EQ(t.test.messages.shown.size(), 1);
    EXPECT_TRUE(t.test.messages.shown[0].contains(QStringLiteral("dane.txt")))
        << t.Shown().toStdString();
    EXPECT_EQ(t.Read("Zelmora/Login/2/dane.txt"), KubaResults);
}

// MaxUsers lines fill the registry, so one more pupil is refused with a message giving the limit,
// and folder 1500, the next number, is never made.
TEST(Login, TheRegistryHoldsAtMost1499Pupils) {
    LoginScreens t;
    std::string lines;
    for (int i = 1; i <= UserRegistry::MaxUsers; ++i)
        lines += "u" + std::to_string(i) + "=" + std::to_string(i) + "=1=man\r\n";
    t.Write("Zelmora/Login/Logosy.txt", lines);
    t.Start();
    EXPECT_FALSE(CreateUser(t.test.program.Paths(), t.test.program.Accounts(),
                            QStringLiteral("Ala"), 1, true));
    ASSERT_EQ(t.test.messages.titles.size(), 1);
    EXPECT_TRUE(t.test.messages.shown[0].contains(QStringLiteral("1499")));
    EXPECT_FALSE(t.Exists("Zelmora/Login/1500"));
}

// The name is typed with spaces around it, two clicks on btn_next step the face from 1 to 3, and
// lbl_man picks man. Enter in the name field finishes the sign-up. Shape1 and Shape2 mark the
// chosen sex, and a second click on lbl_man keeps it.
TEST(Login, ANewPupilIsThankedSignedInAndHasAResultLineForEveryEntry) {
    LoginScreens t;
    t.Write("Zelmora/Login/Logosy.txt", "Ola=1=2=woman\r\n");
    t.Write("Zelmora/Login/1/dane.txt", "");
    // A short silent sound file gives the thanks something to play, and the test checks only which
    // file the player holds.
    t.Write("CD/Koment/M/Dziekuje_C.wav", silentWave(200));
    t.Start();
    TNewLoginFOrm& form = t.test.program.NewLoginForm();
    t.WhileModal(
        form,
        [&] {
            EXPECT_TRUE(form.Shape1->isVisible());
            EXPECT_FALSE(form.Shape2->isVisible());
            EXPECT_EQ(form.CurrentFace(), 1);
            QTest::keyClicks(form.Edit1, QStringLiteral(" Kuba  "));
            QTest::mouseClick(form.btn_next, Qt::LeftButton);
            QTest::mouseClick(form.btn_next, Qt::LeftButton);
            QTest::mouseClick(form.lbl_man, Qt::LeftButton);
            EXPECT_FALSE(form.Shape1->isVisible());
            EXPECT_TRUE(form.Shape2->isVisible());
            QTest::mouseClick(form.lbl_man, Qt::LeftButton);
            EXPECT_TRUE(form.Shape2->isVisible());
            QTest::keyClick(form.Edit1, Qt::Key_Return);
        },
        [&] { QTest::mouseClick(t.login().btn_nowy, Qt::LeftButton); });

    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(t.test.messages.shown.isEmpty()) << t.Shown().toStdString();
    EXPECT_EQ(t.Read("Zelmora/Login/Logosy.txt"), "Ola=1=2=woman\r\nKuba=2=3=man\r\n");
    const std::string results = t.Read("Zelmora/Login/2/dane.txt");
    EXPECT_EQ(results, "rzeczownik_F=0=00-00-00=0=0=\r\nzdanie_S=0=00-00-00=0=0=0=\r\n");
    ASSERT_EQ(t.login().ListBox1->count(), 2);
    EXPECT_EQ(t.login().ListBox1->item(1)->text(), QStringLiteral("Kuba"));
    // The new pupil is signed in at once, with the result file at folder 2.
    EXPECT_EQ(t.test.program.SignedInPupil().Name, "Kuba");
    EXPECT_EQ(t.test.program.ResultFile().Path(),
              ResultFilePath(t.test.program.InstallRoot(), "2"));
    EXPECT_TRUE(t.test.program.Services().SoundPlayer().fileName().endsWith(
        QStringLiteral("Dziekuje_C.wav")));
}

// With three faces, back from face 1 goes to 3 and next from 3 returns to 1, on both the new pupil
// screen and the face change screen.
TEST(Login, FaceBrowsingWrapsRoundOnBothScreens) {
    LoginScreens t;
    t.RegisterOlaAndKuba();
    t.Start();
    TNewLoginFOrm& newLogin = t.test.program.NewLoginForm();
    t.WhileModal(
        newLogin,
        [&] {
            QTest::mouseClick(newLogin.btn_back, Qt::LeftButton);
            EXPECT_EQ(newLogin.CurrentFace(), 3);
            EXPECT_EQ(t.FaceColour(newLogin.Img_face), t.Colour(3));
            QTest::mouseClick(newLogin.btn_next, Qt::LeftButton);
            EXPECT_EQ(newLogin.CurrentFace(), 1);
            EXPECT_EQ(t.FaceColour(newLogin.Img_face), t.Colour(1));
            // close() ends the modal loop that ShowModal entered, so the next WhileModal can run.
            newLogin.close();
        },
        [&] { newLogin.ShowModal(); });

    TChangeFaceForm& change = t.test.program.ChangeFaceForm();
    t.WhileModal(
        change,
        [&] {
            EXPECT_EQ(change.Candidate(), 1);
            QTest::mouseClick(change.btn_back, Qt::LeftButton);
            EXPECT_EQ(change.Candidate(), 3);
            QTest::mouseClick(change.btn_next, Qt::LeftButton);
            EXPECT_EQ(change.Candidate(), 1);
            QTest::mouseClick(change.btn_Anuluj, Qt::LeftButton);
        },
        [&] { change.Open(1); });
}

// Kuba is on face 3. The change screen shows his face and a candidate that starts at 1, next moves
// the candidate to 2, and O.K. rewrites only his registry line and the login picture.
TEST(Login, AFaceChangeRewritesTheLineAndShowsTheNewFace) {
    LoginScreens t;
    t.RegisterOlaAndKuba();
    t.Start();
    t.login().ListBox1->setCurrentRow(1);
    TChangeFaceForm& change = t.test.program.ChangeFaceForm();
    t.WhileModal(
        change,
        [&] {
            EXPECT_EQ(change.Tag, 2);
            EXPECT_EQ(t.FaceColour(change.img_face_a), t.Colour(3));
            EXPECT_EQ(t.FaceColour(change.Img_face_b), t.Colour(1));
            QTest::mouseClick(change.btn_next, Qt::LeftButton);
            QTest::mouseClick(change.btn_OK, Qt::LeftButton);
        },
        [&] { QTest::mouseClick(t.login().img_face, Qt::LeftButton); });
    EXPECT_FALSE(change.isVisible());
    EXPECT_EQ(t.Read("Zelmora/Login/Logosy.txt"), "Ola=1=2=woman\r\nKuba=2=2=man\r\n");
    EXPECT_EQ(t.FaceColour(t.login().img_face), t.Colour(2));
    EXPECT_TRUE(t.test.messages.shown.isEmpty()) << t.Shown().toStdString();
}

// The screens are shown without their modal loop: ending the program from inside one would
// end every later modal loop of the test process too.
TEST(Login, AltF4OnTheNewPupilAndFaceScreensAndCancelOnTheLoginEndAtOnce) {
    const struct {
        const char* name;
        std::function<void(Program&)> end;
    } cases[] = {
        {"Alt+F4 on the new pupil's screen",
         [](Program& p) {
             p.NewLoginForm().show();
             QTest::keyClick(&p.NewLoginForm(), Qt::Key_F4, Qt::AltModifier);
         }},
        {"Alt+F4 on the face change",
         [](Program& p) {
             p.ChangeFaceForm().show();
             QTest::keyClick(&p.ChangeFaceForm(), Qt::Key_F4, Qt::AltModifier);
         }},
        {"Anuluj on the login screen",
         [](Program& p) { QTest::mouseClick(p.LoginForm().btn_Anuluj, Qt::LeftButton); }},
    };
    for (const auto& c : cases) {
        LoginScreens t;
        t.RegisterOlaAndKuba();
        t.Start();
        Program& program = t.test.program;
        c.end(program);
        // Each way ends the program at once, with no beep and the registry left as written.
        EXPECT_TRUE(program.Ended()) << c.name;
        EXPECT_FALSE(program.LoginForm().isVisible()) << c.name;
        EXPECT_EQ(t.test.messages.beeps, 0) << c.name;
        EXPECT_EQ(t.Read("Zelmora/Login/Logosy.txt"), "Ola=1=2=woman\r\nKuba=2=3=man\r\n");
    }
}

// Pictures from outside the face folder are copied in and listed after the three installed faces.
// The first gets number 4 under its file name, and the second, with the same name and an
// upper-case extension, gets the suffix _2 and number 5.
TEST(Login, AFaceFromDiskJoinsTheListUnderAFreeName) {
    LoginScreens t;
    t.Start();
    const auto picture = [&t](const std::string& relative, QRgb colour) {
        const auto file = t.test.installation.tree().path() / relative;
        std::filesystem::create_directories(file.parent_path());
        // Each picture is filled with one colour so a copy can be told apart by a single pixel.
        QImage image(60, 70, QImage::Format_RGB32);
        image.fill(colour);
        image.save(QString::fromStdString(file.string()), "BMP");
        return QString::fromStdString(file.string());
    };
    Program& program = t.test.program;
    EXPECT_EQ(AddFaceFromDisk(program.Paths(), program.Faces(),
                              picture("dysk/Moja twarz.bmp", qRgb(1, 2, 3))),
              4);
    EXPECT_EQ(AddFaceFromDisk(program.Paths(), program.Faces(),
                              picture("inny/Moja twarz.BMP", qRgb(4, 5, 6))),
              5);
    // A face already in the face folder is offered as it is.
    const QString kot = QString::fromStdString(
        (t.test.installation.tree().path() / "Zelmora/Facjaty/Kot.bmp").string());
    EXPECT_EQ(AddFaceFromDisk(program.Paths(), program.Faces(), kot), 1);
    EXPECT_EQ(t.Read("Zelmora/Facjaty/spis.txt"),
              "Kot\r\nPies\r\nMis\r\nMoja twarz\r\nMoja twarz_2\r\n");
    const QImage copied(QString::fromStdString(
        (t.test.installation.tree().path() / "Zelmora/Facjaty/Moja twarz_2.bmp").string()));
    // (30, 35) is the middle of the 60 by 70 picture, which shows that the second file was copied
    // and did not overwrite the first.
    EXPECT_EQ(copied.pixel(30, 35), qRgb(4, 5, 6));
    EXPECT_TRUE(t.test.messages.shown.isEmpty()) << t.Shown().toStdString();

    // Something that is no picture changes nothing.
    t.Write("dysk/zepsuty.bmp", "to nie obrazek");
    const QString broken =
        QString::fromStdString((t.test.installation.tree().path() / "dysk/zepsuty.bmp").string());
    // A file that does not load as a picture is refused with one message. Nothing is copied, and
    // Count stays at 5.
    EXPECT_EQ(AddFaceFromDisk(program.Paths(), program.Faces(), broken), std::nullopt);
    EXPECT_EQ(t.test.messages.shown.size(), 1);
    EXPECT_EQ(program.Faces().Count(), 5);
    EXPECT_FALSE(t.Exists("Zelmora/Facjaty/zepsuty.bmp"));
}

} // namespace

/*
 * Exercises the multimedia page viewer shown over a stage form, using page files written into a
 * temporary content tree. SetUp lays down a background, two pictures of different heights, a
 * silent wave, a copied clip and five page files. It then points the content root at the tree and
 * waits for the stage to be exposed, so that later visibility checks mean something. Open replaces
 * the shared page list, resets it to its first entry and asks the viewer to show that page,
 * returning whether it could. Tests then read the viewer's widgets, its timer and the messages the
 * kit collected.
 */
#include "controls/Shadow.h"
#include "controls/TransparentButton.h"
#include "navigation/Attachments.h"
#include "platform/AnimationClip.h"
#include "reference/FrmMultimedia.h"
#include "reference/MultimediaLayer.h"
#include "shell/FrmPodklad.h"
#include "support/SilentWave.h"
#include "support/TempTree.h"
#include "support/TestKit.h"

#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// A page as the content holds it: its picture, its heading, one caption block and its media.
std::string PageText(const std::string& picture, const std::string& media,
                     const std::string& heading = "Kot w butach",
                     const std::string& text = "Kot ma @ % w\xB9sy.") {
    // Each page holds a picture line, a heading line, three caption lines and a media line. The
    // heading's 20, 20 and 600 come back as its label's x, y and width, and a media value of "0"
    // means the page has no sound and no clip.
    return "Obrazek:" + picture + "\r\nNaglowek:20=20=600=Arial=18=BOLD=" + heading +
           "=\r\nTekst:0=0=0=Arial=10=" + text +
           "\r\nTekst:0=0=0=Arial=10=\r\nTekst:0=0=0=Arial=10=\r\nFilm:0=0=" + media + "\r\n\r\n";
}

// Members are built in declaration order, so the kit, the stage and the list all exist before the
// viewer that is given them.
struct MultimediaScreens : ::testing::Test {
    TempTree tree;
    TestKit test;
    TPodkladForm stage{test};
    MultimediaList list;
    TMultimediaForm viewer{test.kit, list, &stage};

    void SetUp() override {
        const std::string root = tree.path().string();
        const auto picture = [&](const char* file, QSize size) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(qRgb(120, 170, 220));
            // The empty write comes first so that the file already stands under the tree's root
            // before QImage writes the picture over it.
            tree.write(file, "");
            image.save(QString::fromStdString(root + "/" + file), "BMP");
        };
        // The 640 x 480 background. The 500-high picture must shrink to 370 high in the centring
        // test, while the 300-high one keeps its size.
        picture("Back/Multim.bmp", {640, 480});
        picture("Extras/wysoki.bmp", {600, 500});
        picture("Extras/maly.bmp", {400, 300});
        tree.write("Extras/cisza.wav", silentWave(4000));
        std::filesystem::copy_file(std::filesystem::path(ZELMORA_MINI_CLIPS) / "krolik.avi",
                                   tree.path() / "Extras" / "krolik.avi");
        // Five pages: the small picture with no media, the same picture with the wave, the tall
        // picture, no picture at all, and no picture with the clip.
        tree.write("Extras/Fcisza.txt", PageText("maly.bmp", "0"));
        tree.write("Extras/Nkot.txt", PageText("maly.bmp", "cisza.wav"));
        tree.write("Extras/Fwysoki.txt", PageText("wysoki.bmp", "0"));
        tree.write("Extras/Fbez.txt", PageText("", "0"));
        tree.write("Extras/Fkrolik.txt", PageText("", "krolik.avi"));
        // Open names pages bare, and they are found in the tree's Extras folder once the content
        // root points at the tree.
        test.paths.SetContentRoot(QString::fromStdString(root));
        stage.resize(800, 600);
        stage.show();
        // Failing here ends the test before its body runs if the stage never shows.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage));
    }

    // list.Current counts from 1: the navigation test expects 2 after stepping back from the third
    // page to the second.
    bool Open(std::vector<std::string> pages) {
        list.Pages = std::move(pages);
        list.Current = 1;
        return viewer.ShowCurrentPage(false);
    }

    QString Messages() const { return test.messages.shown.join(QLatin1Char('\n')); }
};

TEST_F(MultimediaScreens, MediaControlsFollowTheMediaLine) {
    const struct {
        const char* name;
        const char* page;
        bool controls;
        bool clip;
    } cases[] = {
        {"\"0\": no media controls, no bar", "Fcisza.txt", false, false},
        {"a sound", "Nkot.txt", true, false},
        {"a clip", "Fkrolik.txt", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open({c.page})) << Messages().toStdString();
        // A sound or a clip brings up play, stop, the bar panel and Image3. Pause stays hidden
        // until play is pressed, and the bar starts at zero width.
        EXPECT_EQ(viewer.lbl_play->isVisible(), c.controls);
        EXPECT_EQ(viewer.lbl_Stop->isVisible(), c.controls);
        EXPECT_FALSE(viewer.lbl_Pause->isVisible());
        EXPECT_EQ(viewer.Panel1->isVisible(), c.controls);
        EXPECT_EQ(viewer.Image3->isVisible(), c.controls);
        EXPECT_EQ(viewer.Panel1->width(), 0);
        // Only a clip replaces Image1 as the picture control.
        EXPECT_EQ(viewer.PictureControl() != viewer.Image1, c.clip);
        EXPECT_EQ(viewer.lbl_Naglowek->text(), QStringLiteral("Kot w butach"));
        // The height of 113 is not in the page text; only the x, y and width come from the heading
        // line.
        EXPECT_EQ(viewer.lbl_Naglowek->geometry(), QRect(20, 20, 600, 113));
        EXPECT_TRUE(viewer.lbl_Naglowek->font().bold());
    }
    // Messages are checked once after all three cases, so a message from any case fails here.
    EXPECT_TRUE(Messages().isEmpty()) << Messages().toStdString();
}

TEST_F(MultimediaScreens, PicturesAreCentredAndTallOnesShrink) {
    const struct {
        const char* name;
        const char* page;
        QRect picture; // empty: no picture shown
    } cases[] = {
        // 370 / 500 * 600 = 444 wide; (640 - 444) div 2, (410 - 370) div 2 + 5.
        {"500 high", "Fwysoki.txt", {98, 25, 444, 370}},
        {"300 high keeps its size", "Fcisza.txt", {120, 60, 400, 300}},
        {"no picture", "Fbez.txt", {}},
        // The clip's 48 x 48 pictures stand where a picture would.
        {"a clip", "Fkrolik.txt", {296, 186, 48, 48}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open({c.page})) << Messages().toStdString();
        QWidget* picture = viewer.PictureControl();
        // A default QRect is null, so the "no picture" case expects both the picture and its
        // filter to be hidden.
        EXPECT_EQ(picture->isVisible(), !c.picture.isNull());
        EXPECT_EQ(viewer.IntensityFilter1->isVisible(), !c.picture.isNull());
        if (c.picture.isNull())
            continue;
        // The same centring as the 500-high case applies. The 400 x 300 picture sits at ((640 -
        // 400) div 2, (410 - 300) div 2 + 5) = (120, 60), and the 48 x 48 clip at (296, 186).
        EXPECT_EQ(picture->geometry(), c.picture);
        // adjusted moves the left and top edges out by 2 and the right and bottom edges by 4. For
        // (98, 25, 444, 370) the filter is therefore (96, 23, 450, 376).
        EXPECT_EQ(viewer.IntensityFilter1->geometry(), c.picture.adjusted(-2, -2, 4, 4));
    }
}

TEST_F(MultimediaScreens, ThreePagesStepWithTheirButtons) {
    tree.write("Extras/F1.txt", PageText("maly.bmp", "0", "Pierwsza"));
    tree.write("Extras/F2.txt", PageText("", "0", "Druga"));
    tree.write("Extras/F3.txt", PageText("wysoki.bmp", "0", "Trzecia"));
    // The three headings differ, so each step can be identified by the heading alone.
    ASSERT_TRUE(Open({"F1.txt", "F2.txt", "F3.txt"})) << Messages().toStdString();
    const struct {
        const char* heading;
        bool back, next;
    } steps[] = {{"Pierwsza", false, true}, {"Druga", true, true}, {"Trzecia", true, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.heading);
        EXPECT_EQ(viewer.lbl_Naglowek->text(), QString::fromLatin1(step.heading));
        EXPECT_EQ(viewer.btn_back->isVisible(), step.back);
        EXPECT_EQ(viewer.btn_next->isVisible(), step.next);
        // Next is clicked only while it is visible, so the loop ends on the third page. The back
        // click afterwards returns to the second.
        if (step.next)
            QTest::mouseClick(viewer.btn_next, Qt::LeftButton);
    }
    QTest::mouseClick(viewer.btn_back, Qt::LeftButton);
    EXPECT_EQ(list.Current, 2);
    EXPECT_EQ(viewer.lbl_Naglowek->text(), QStringLiteral("Druga"));
}

TEST_F(MultimediaScreens, RewindDuringPlaybackEmptiesTheBarAndOffersPlay) {
    // Both kinds of media share play, stop and the bar, so one loop checks the sound page and then
    // the clip page.
    for (const char* page : {"Nkot.txt", "Fkrolik.txt"}) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(Open({page})) << Messages().toStdString();
        QTest::mouseClick(viewer.lbl_play, Qt::LeftButton);
        EXPECT_TRUE(viewer.lbl_Pause->isVisible());
        EXPECT_FALSE(viewer.lbl_play->isVisible());
        EXPECT_TRUE(viewer.Timer1.isActive());
        // The play goes on while the program runs; the bar follows it at each tick.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            // The tick is called directly so that the bar is measured right after it rather than
            // whenever the timer next fires.
            viewer.Timer1Timer();
            return viewer.Panel1->width() > 0;
        }));
        // Stop is pressed while playing and after the bar has grown, so the checks below show that
        // it rewinds rather than merely pausing.
        QTest::mouseClick(viewer.lbl_Stop, Qt::LeftButton);
        EXPECT_TRUE(viewer.lbl_play->isVisible());
        EXPECT_FALSE(viewer.lbl_Pause->isVisible());
        EXPECT_FALSE(viewer.Timer1.isActive());
        EXPECT_EQ(viewer.Panel1->width(), 0);
        // Back at the start: a tick now would leave the bar empty.
        viewer.Timer1Timer();
        EXPECT_EQ(viewer.Panel1->width(), 0);
    }
    // The loop ends on the clip page, so the picture control is the clip; Stop left it on frame 1
    // and not running.
    auto* clip = qobject_cast<AnimationClip*>(viewer.PictureControl());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->active());
}

TEST_F(MultimediaScreens, PauseKeepsThePlaceAndPlayGoesOn) {
    ASSERT_TRUE(Open({"Fkrolik.txt"}));
    auto* clip = qobject_cast<AnimationClip*>(viewer.PictureControl());
    ASSERT_NE(clip, nullptr);
    // Paused the moment the third frame shows: the whole clip lasts a fraction of a second, and
    // on a busy machine it could otherwise end before the pause.
    bool pausedAtThird = false;
    // The viewer is the connection's context, so the lambda goes with the viewer. The flag lets
    // only the first showing of frame 3 press pause.
    QObject::connect(clip, &AnimationClip::frameShown, &viewer, [&](int frame) {
        if (frame == 3 && !pausedAtThird) {
            pausedAtThird = true;
            QTest::mouseClick(viewer.lbl_Pause, Qt::LeftButton);
        }
    });
    QTest::mouseClick(viewer.lbl_play, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pausedAtThird; }));
    // Pause stops the clip where it stands, offers play again and stops the bar's timer.
    const int paused = clip->currentFrame();
    EXPECT_EQ(paused, 3);
    EXPECT_FALSE(clip->active());
    EXPECT_TRUE(viewer.lbl_play->isVisible());
    EXPECT_FALSE(viewer.Timer1.isActive());
    // Play after a pause carries on from frame 3 instead of rewinding.
    QTest::mouseClick(viewer.lbl_play, Qt::LeftButton);
    EXPECT_EQ(clip->currentFrame(), paused);
    EXPECT_TRUE(clip->active());
}

TEST_F(MultimediaScreens, APageThatCannotBeShownChangesNothing) {
    // The heading's first number is written as a word, so this page cannot be read.
    tree.write("Extras/Fliczba.txt", "Obrazek:\r\nNaglowek:dwadziescia=20=600=Arial=18=BOLD=X=\r\n"
                                     "Tekst:0=0=0=Arial=10=\r\nTekst:0=0=0=Arial=10=\r\n"
                                     "Tekst:0=0=0=Arial=10=\r\nFilm:0=0=0\r\n\r\n");
    tree.write("Extras/Fobraz.txt", PageText("brak.bmp", "0"));
    tree.write("Extras/Ndzwiek.txt", PageText("", "brak.wav"));
    tree.write("Extras/Ftlo.txt", PageText("", "0") + "Brak.bmp\r\n");
    // Each bad page must leave the viewer hidden and report exactly one message naming the cause.
    // The outside-content case uses a backslash path that climbs two folders up.
    const struct {
        const char* name;
        const char* page;
        const char* message;
    } cases[] = {
        {"missing page", "Fnic.txt", "Fnic.txt"},
        {"page outside the content", "..\\..\\Fkot.txt", "poza folderem"},
        {"text where a number belongs", "Fliczba.txt", "Fliczba.txt"},
        {"missing picture", "Fobraz.txt", "brak.bmp"},
        {"missing sound", "Ndzwiek.txt", "brak.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test.messages.shown.clear();
        // The viewer is closed before each case, so the hidden check proves that the failed open
        // did not show it.
        viewer.close();
        EXPECT_FALSE(Open({c.page}));
        EXPECT_FALSE(viewer.isVisible());
        ASSERT_EQ(test.messages.shown.size(), 1);
        EXPECT_TRUE(test.messages.shown[0].contains(QString::fromLatin1(c.message)))
            << Messages().toStdString();
    }
    // On show, a broken next page leaves the pupil on the page and its sound.
    test.messages.shown.clear();
    // Moving next onto the broken second page keeps Current at 1, keeps next offered and leaves
    // the sound playing, with a single message. Its "wiersz 2" matches the heading, which is the
    // second line of the page text.
    ASSERT_TRUE(Open({"Nkot.txt", "Fliczba.txt"}));
    QTest::mouseClick(viewer.lbl_play, Qt::LeftButton);
    QTest::mouseClick(viewer.btn_next, Qt::LeftButton);
    ASSERT_EQ(test.messages.shown.size(), 1);
    EXPECT_TRUE(test.messages.shown[0].contains(QStringLiteral("wiersz 2")))
        << Messages().toStdString();
    EXPECT_EQ(list.Current, 1);
    EXPECT_TRUE(viewer.btn_next->isVisible());
    EXPECT_TRUE(viewer.lbl_Pause->isVisible());
    EXPECT_TRUE(viewer.Timer1.isActive());
}

TEST_F(MultimediaScreens, CaptionsLieOverOneAnotherAndBreakAtTheMarker) {
    tree.write("Extras/Ftrzy.txt", "Obrazek:\r\nNaglowek:20=20=600=Arial=18=ITALIC=X=\r\n"
                                   "Tekst:0=0=0=Arial=10=Ala @ ma\r\n"
                                   "Tekst:0=0=0=Times New Roman=12=% kota\r\n"
                                   "Tekst:0=0=0=Arial=10=\r\nFilm:0=0=0\r\n\r\n");
    ASSERT_TRUE(Open({"Ftrzy.txt"})) << Messages().toStdString();
    // All three caption layers share one rectangle and lie over one another.
    for (MultimediaLayer* layer : viewer.DXRamka)
        EXPECT_EQ(layer->geometry(), QRect(138, 412, 284, 200));
    const std::vector<PlacedWord>& first = viewer.DXRamka[0]->Placed();
    ASSERT_EQ(first.size(), 2u);
    // The "@" in the first caption is not placed as a word, and it moves "ma" down by one line
    // height.
    EXPECT_EQ(first[1].Y, viewer.DXRamka[0]->LineHeight());
    ASSERT_EQ(viewer.DXRamka[1]->Placed().size(), 1u);
    // The second caption's "%" is not placed either, and the one word left is bold.
    EXPECT_EQ(viewer.DXRamka[1]->Placed()[0].Style, WordStyle::Bold);
    EXPECT_TRUE(viewer.DXRamka[2]->Placed().empty());
    // The heading's ITALIC field gives an italic font without bold.
    EXPECT_TRUE(viewer.lbl_Naglowek->font().italic());
    EXPECT_FALSE(viewer.lbl_Naglowek->font().bold());
}

} // namespace

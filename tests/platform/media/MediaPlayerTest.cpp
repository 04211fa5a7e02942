/*
 * Checks MediaPlayer, which plays a sound file after setFileName and open. Every play ends with
 * exactly one notify signal carrying a MediaResult: Successful at the end, Aborted on stop or
 * close, Superseded when a new play or open replaces it, and Failure when nothing is open. The
 * mode moves through NotReady, Open, Playing, Paused and Stopped. A bad file makes open throw
 * MediaError and leaves the player NotReady. Sounds are silent waves of a chosen length, written
 * into a temporary tree.
 */
#include "platform/MediaPlayer.h"
#include "platform/MediaError.h"
#include "support/SilentWave.h"
#include "support/TempTree.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class MediaPlayerTest : public ::testing::Test {
protected:
    // Writes a silent wave of the given length, 300 ms unless told otherwise, and returns its
    // path.
    QString wave(std::string_view name, int milliseconds = 300) {
        return QString::fromStdString(m_tree.write(name, silentWave(milliseconds)).string());
    }
    QString file(std::string_view name, std::string_view bytes) {
        return QString::fromStdString(m_tree.write(name, bytes).string());
    }

    // Opens and plays a file on the test's player.
    void start(const QString& path) {
        m_player.setFileName(path);
        m_player.open();
        m_player.play();
    }

    // The notices so far, after waiting until there are at least `count` of them.
    std::vector<MediaResult> notices(size_t count) {
        // Each wait allows 20 s. It returns every notice so far, which can be more than count.
        while (static_cast<size_t>(m_notices.count()) < count && m_notices.wait(20000)) {
        }
        std::vector<MediaResult> results;
        for (const QList<QVariant>& arguments : m_notices)
            results.push_back(arguments.at(0).value<MediaResult>());
        return results;
    }

    TempTree m_tree;
    MediaPlayer m_player;
    // Declared after m_player so the spy is made once the player exists.
    QSignalSpy m_notices{&m_player, &MediaPlayer::notify};
};

TEST_F(MediaPlayerTest, PlayToTheEndGivesOneSuccessfulNotice) {
    m_player.setFileName(wave("ding.wav"));
    // Setting a name alone does not open the file.
    EXPECT_EQ(m_player.mode(), MediaMode::NotReady);
    m_player.open();
    EXPECT_EQ(m_player.mode(), MediaMode::Open);
    // Length and position are in milliseconds, so the 300 ms wave reports 300.
    EXPECT_EQ(m_player.length(), 300);
    EXPECT_EQ(m_player.position(), 0);

    m_player.play();
    EXPECT_EQ(m_player.mode(), MediaMode::Playing);
    EXPECT_EQ(notices(1), std::vector{MediaResult::Successful});
    EXPECT_EQ(m_player.mode(), MediaMode::Stopped);
    // At the end, the position stays at the length.
    EXPECT_EQ(m_player.position(), 300);

    // Half a second passes with no second notice for the one play.
    EXPECT_FALSE(m_notices.wait(500)) << "a second notice for one play";
}

TEST_F(MediaPlayerTest, PlayAfterTheEndStartsOver) {
    start(wave("ding.wav"));
    ASSERT_EQ(notices(1), std::vector{MediaResult::Successful});
    // Playing after the end starts over rather than finishing at once, so a second Successful
    // follows.
    m_player.play();
    EXPECT_EQ(m_player.mode(), MediaMode::Playing);
    EXPECT_EQ(notices(2), (std::vector{MediaResult::Successful, MediaResult::Successful}));
}

struct EndingCase {
    const char* name;
    std::function<void(MediaPlayer&, const QString& path)> afterPlay;
    std::vector<MediaResult> expected;
    MediaMode modeAfter;
};

void PrintTo(const EndingCase& ending, std::ostream* out) {
    *out << ending.name;
}

class MediaPlayerEnding : public MediaPlayerTest,
                          public ::testing::WithParamInterface<EndingCase> {};

TEST_P(MediaPlayerEnding, GivesOneNoticePerPlay) {
    // A 1500 ms wave is still playing when afterPlay acts.
    const QString path = wave("long.wav", 1500);
    start(path);
    GetParam().afterPlay(m_player, path);
    EXPECT_EQ(notices(GetParam().expected.size()), GetParam().expected);
    EXPECT_EQ(m_player.mode(), GetParam().modeAfter);
    EXPECT_FALSE(m_notices.wait(300)) << "more notices than plays";
}

// Stop and close abort the play. A new play or open supersedes the running one, even when the open
// fails. Pause and resume belong to the same play and give a single Successful.
const EndingCase kEndings[] = {
    {"Stopped",
     [](MediaPlayer& p, const QString&) { p.stop(); },
     {MediaResult::Aborted},
     MediaMode::Stopped},
    {"Closed",
     [](MediaPlayer& p, const QString&) { p.close(); },
     {MediaResult::Aborted},
     MediaMode::NotReady},
    {"StoppedWhilePaused",
     [](MediaPlayer& p, const QString&) {
         p.pause();
         p.stop();
     },
     {MediaResult::Aborted},
     MediaMode::Stopped},
    {"ReplacedByNewOpenAndPlay",
     [](MediaPlayer& p, const QString& path) {
         p.setFileName(path);
         p.open();
         p.play();
     },
     {MediaResult::Superseded, MediaResult::Successful},
     MediaMode::Stopped},
    {"ReplacedByPlay",
     [](MediaPlayer& p, const QString&) { p.play(); },
     {MediaResult::Superseded, MediaResult::Successful},
     MediaMode::Stopped},
    {"PausedAndResumed",
     [](MediaPlayer& p, const QString&) {
         p.pause();
         EXPECT_EQ(p.mode(), MediaMode::Paused);
         p.play();
     },
     {MediaResult::Successful},
     MediaMode::Stopped},
    {"ReplacedByOpenOfMissingFile",
     [](MediaPlayer& p, const QString& path) {
         p.setFileName(path + "-missing.wav");
         // The missing file makes open throw, yet the running play is already superseded and the
         // player is left NotReady.
         EXPECT_THROW(p.open(), MediaError);
     },
     {MediaResult::Superseded},
     MediaMode::NotReady},
};

INSTANTIATE_TEST_SUITE_P(Endings, MediaPlayerEnding, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MediaPlayerTest, PlayWithoutOpenFileFails) {
    // Play with nothing open gives a Failure notice and leaves the mode NotReady.
    m_player.play();
    EXPECT_EQ(notices(1), std::vector{MediaResult::Failure});
    EXPECT_EQ(m_player.mode(), MediaMode::NotReady);
}

TEST_F(MediaPlayerTest, StopKeepsThePosition) {
    start(wave("long.wav", 1500));
    m_player.setPosition(700);
    m_player.stop();
    ASSERT_EQ(notices(1), std::vector{MediaResult::Aborted});
    // Stop leaves the position where it was: at least the 700 ms that was set, and short of the
    // end.
    EXPECT_GE(m_player.position(), 700);
    EXPECT_LT(m_player.position(), 1500);
}

struct BadFile {
    const char* name;
    std::string bytes; // empty with `exists` false: no file at all
    bool exists;
};

void PrintTo(const BadFile& bad, std::ostream* out) {
    *out << bad.name;
}

class MediaPlayerBadFile : public MediaPlayerTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(MediaPlayerBadFile, OpenThrowsNamingTheFile) {
    const QString path = GetParam().exists ? file("sound.wav", GetParam().bytes)
                                           : m_tree.path().c_str() + QString("/none.wav");
    m_player.setFileName(path);
    try {
        m_player.open();
        FAIL() << "no error";
    } catch (const MediaError& error) {
        EXPECT_EQ(error.fileName(), path);
        EXPECT_TRUE(error.message().contains(QStringLiteral("„%1”").arg(path))) << error.what();
    }
    // A failed open leaves the player NotReady.
    EXPECT_EQ(m_player.mode(), MediaMode::NotReady);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MediaPlayerBadFile,
    ::testing::Values(BadFile{"Missing", "", false}, BadFile{"Empty", "", true},
                      BadFile{"Text", "To nie jest dźwięk, tylko zwykły tekst.\r\n", true},
                      BadFile{"HeaderWithoutSound", silentWave(300).substr(0, 20), true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

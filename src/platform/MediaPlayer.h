#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class SoundOutput;

enum class MediaMode { NotReady, Stopped, Playing, Recording, Seeking, Paused, Open };
enum class MediaResult { Successful, Superseded, Aborted, Failure };

// An invisible sound player with the commands of a wave-audio device: open a file, play it in
// the background, pause, stop, close, and learn how each play ended.
//
// Every play ends with exactly one notice, delivered through the event loop: Successful when it
// reached the end of the file, Superseded when a new open or play replaced it, Aborted when it
// was stopped or closed, Failure when the sound could not be played. Pausing and resuming do
// not end a play.
//
// The sound system is started by the first open, not by the constructor, so that a program
// with players starts fast. On a machine without a sound device the clip plays silently and
// still ends after its length.
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit MediaPlayer(QObject* parent = nullptr);
    ~MediaPlayer() override;

    void setFileName(const QString& path);
    QString fileName() const;

    // Closes what was open and opens the file named last. Throws MediaError when the file does
    // not exist or holds no sound that can be played; the player is then closed.
    void open();
    // Returns at once. Plays from the current position, from the start once a play has reached
    // the end; resumes a paused play. Without an open file the play fails at once.
    void play();
    void pause();
    // Ends the play and keeps the position.
    void stop();
    void close();

    // Milliseconds from the start of the open file.
    qint64 position() const;
    void setPosition(qint64 ms);
    qint64 length() const;
    MediaMode mode() const;

Q_SIGNALS:
    void notify(MediaResult result);

private:
    // False when there is no sound output to be had.
    bool createPlayer();
    // Back to no file open.
    void releasePlayer();
    void endPlay(MediaResult result);
    void postNotice(MediaResult result);

    QString m_fileName;
    MediaMode m_mode = MediaMode::NotReady;
    qint64 m_length = 0;
    // A play is running or paused and its notice is still owed.
    bool m_playOwed = false;
    // The last play reached the end: the position is the length and a new play starts over.
    bool m_atEnd = false;
    // A position set before the Qt player could seek, applied once it can.
    std::optional<qint64> m_pendingPosition;
    // The file open; a new one for every open.
    std::unique_ptr<SoundOutput> m_player;
};

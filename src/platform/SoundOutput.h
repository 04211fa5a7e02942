#pragma once

#include <QString>

#include <functional>

// One file played through the sound system. Qt Multimedia brings the sound system's libraries
// with it, which the program does without until its first sound: the output lives in a module
// of its own (zelmora_sound_output), loaded then.
class SoundOutput {
public:
    // Told from the event loop: the file played to its end, it became seekable, it failed.
    struct Listener {
        std::function<void()> ended;
        std::function<void()> seekable;
        std::function<void()> failed;
    };

    virtual ~SoundOutput() = default;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual bool Playing() const = 0;
    virtual bool Failed() const = 0;
    virtual bool Seekable() const = 0;
    virtual qint64 Position() const = 0;
    virtual void SetPosition(qint64 ms) = 0;
};

// The module's one entry point: an output for the file at an absolute path.
using SoundOutputEntry = SoundOutput* (*)(const QString& absolutePath,
                                          SoundOutput::Listener listener);
inline constexpr const char* SoundOutputEntryName = "zelmora_sound_output";
inline constexpr const char* SoundOutputModuleName = "zelmora_sound_output";

// An output for the file, from the module loaded on first use; null when the module cannot be
// loaded.
SoundOutput* CreateSoundOutput(const QString& absolutePath, SoundOutput::Listener listener);

#pragma once

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

// Reading media files with the FFmpeg libraries: what the players need to know before they
// play, and the frames of the small animation clips.

// The length in milliseconds of a file that holds a sound FFmpeg can decode; nothing when the
// file cannot be read or holds no decodable sound.
std::optional<qint64> ProbeSoundLength(const QString& path);

// The frame rate of an AVI clip whose video FFmpeg can decode; nothing when the file is no
// such clip.
std::optional<double> ProbeClipFrameRate(const QString& path);

// Every frame of an AVI clip, in order. Decoding stops at the first damaged part, so a clip
// damaged past its header gives the frames before the damage.
std::vector<QImage> DecodeClipFrames(const QString& path);

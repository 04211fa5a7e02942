#pragma once

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

// The FFmpeg libraries bring a hundred codec libraries with them, which would double the
// program's start-up time; they live in a module of their own, loaded on the first sound or
// clip. This is what the module hands over.
struct FfmpegMediaFunctions {
    std::optional<qint64> (*probeSoundLength)(const QString& path);
    std::optional<double> (*probeClipFrameRate)(const QString& path);
    std::vector<QImage> (*decodeClipFrames)(const QString& path);
};

// The module's one entry point.
using FfmpegMediaEntry = const FfmpegMediaFunctions* (*)();
inline constexpr const char* FfmpegMediaEntryName = "zelmora_ffmpeg_media";
inline constexpr const char* FfmpegMediaModuleName = "zelmora_ffmpeg_media";

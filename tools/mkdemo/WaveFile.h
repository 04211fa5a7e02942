#pragma once

#include <QByteArray>

#include <cstdint>
#include <span>

// Mono 16-bit PCM samples as a RIFF wave file.
QByteArray WaveFile(std::span<const std::int16_t> samples, int sampleRate);

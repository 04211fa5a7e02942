#pragma once

#include <QByteArray>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Mono 16-bit PCM samples as a RIFF wave file.
QByteArray WaveFile(std::span<const std::int16_t> samples, int sampleRate);

// The samples of a mono 16-bit PCM wave file recorded at `sampleRate`. Any other file raises
// a ContentError naming `sourceName`.
std::vector<std::int16_t> WaveSamples(const QByteArray& wave, int sampleRate,
                                      const std::string& sourceName);

/*
 * Builds a whole WAV file in memory: a RIFF header with a PCM format chunk for 22050 Hz, mono, 16
 * bits, then zero bytes.
 */
#pragma once

#include <cstdint>
#include <string>

// A silent 16-bit mono WAV of the given length.
inline std::string silentWave(int milliseconds) {
    const std::uint32_t rate = 22050;
    // Two bytes per sample, so 50 ms gives 22050*2*50/1000 = 2205 bytes.
    const std::uint32_t dataBytes = rate * 2 * static_cast<std::uint32_t>(milliseconds) / 1000;
    std::string wave;
    auto put = [&wave](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wave += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    wave += "RIFF";
    put(36 + dataBytes, 4);
    wave += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    wave += "data";
    put(dataBytes, 4);
    wave.append(dataBytes, '\0');
    return wave;
}

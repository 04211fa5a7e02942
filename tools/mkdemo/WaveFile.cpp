/*
 * Writes and reads mono 16-bit PCM sound in the RIFF wave format. WaveFile puts a fixed 44-byte
 * header in front of the little-endian samples. WaveSamples walks the chunks of a given file,
 * checks its format chunk against the expected rate, and returns the samples of the first data
 * chunk that comes after that format chunk. The two functions share no state.
 */
#include "mkdemo/WaveFile.h"

#include "shell/ContentError.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>

QByteArray WaveFile(std::span<const std::int16_t> samples, int sampleRate) {
    constexpr quint16 Channels = 1;
    constexpr quint16 BitsPerSample = 16;
    constexpr quint16 BlockAlign = Channels * BitsPerSample / 8;
    // Two bytes per sample, so 1000 samples give 2000 data bytes and a RIFF size of 2036, where 36
    // is the header that follows the first 8 bytes.
    const auto dataSize = static_cast<quint32>(samples.size() * BlockAlign);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataSize);
    out.writeRawData("WAVE", 4);
    out.writeRawData("fmt ", 4);
    // Format chunk of length 16: tag 1 (PCM), channels, rate, byte rate (rate times 2), block
    // align, bits per sample.
    out << quint32(16) << quint16(1) << Channels << quint32(sampleRate)
        << quint32(static_cast<quint32>(sampleRate) * BlockAlign) << BlockAlign << BitsPerSample;
    out.writeRawData("data", 4);
    out << dataSize;
    for (const std::int16_t sample : samples)
        out << qint16(sample);
    return bytes;
}

std::vector<std::int16_t> WaveSamples(const QByteArray& wave, int sampleRate,
                                      const std::string& sourceName) {
    if (wave.size() < 12 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE")
        throw ContentError(sourceName, 0, "not a RIFF wave file");
    bool formatSeen = false;
    // Chunks follow one another, each padded to an even length.
    for (qsizetype at = 12; at + 8 <= wave.size();) {
        const QByteArray id = wave.mid(at, 4);
        const auto size =
            static_cast<qsizetype>(qFromLittleEndian<quint32>(wave.constData() + at + 4));
        const char* body = wave.constData() + at + 8;
        // A writer that streams may leave the data chunk's size too large; what is there counts.
        const qsizetype available = std::min(size, wave.size() - at - 8);
        if (id == "fmt ") {
            // Body offsets: 0 format tag, 2 channels, 4 sample rate, 14 bits per sample; the byte
            // rate and block align are not checked.
            if (available < 16 || qFromLittleEndian<quint16>(body) != 1 ||
                qFromLittleEndian<quint16>(body + 2) != 1 ||
                qFromLittleEndian<quint32>(body + 4) != static_cast<quint32>(sampleRate) ||
                qFromLittleEndian<quint16>(body + 14) != 16)
                throw ContentError(sourceName, 0,
                                   "expected mono 16-bit PCM at " + std::to_string(sampleRate) +
                                       " Hz");
            formatSeen = true;
        } else if (id == "data" && formatSeen) {
            std::vector<std::int16_t> samples;
            samples.reserve(static_cast<std::size_t>(available / 2));
            // An odd last byte is dropped, so 5 available bytes give 2 samples.
            for (qsizetype i = 0; i + 1 < available; i += 2)
                samples.push_back(qFromLittleEndian<qint16>(body + i));
            return samples;
        }
        // The step uses the declared size, not `available`, so an oversized chunk moves `at` past
        // the end and ends the loop; a chunk of size 5 advances by 14.
        at += 8 + size + (size % 2);
    }
    throw ContentError(sourceName, 0, "no format and data chunks in the wave file");
}

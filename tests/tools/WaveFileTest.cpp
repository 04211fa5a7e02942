/*
 * Tests WaveSamples on WaveFile's own output and on copies with one header field patched. A file
 * at the demanded rate in 16-bit mono gives back the written samples, even when its data size runs
 * past the file's end; another rate, two channels, eight bits, a file that is not RIFF or one cut
 * before its data chunk raises ContentError naming the source. The data chunk's id begins at 36,
 * after the 12-byte RIFF header and the 24-byte format chunk, so left(36) ends the file just
 * before it.
 */
#include "mkdemo/WaveFile.h"
#include "shell/ContentError.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Both 16-bit extremes, so sign and range must survive the round trip.
const std::vector<std::int16_t> Samples{0, 1200, -32768, 32767, -5};

// Works on a copy and writes the value little-endian, 2 or 4 bytes wide, at the byte offset.
QByteArray withField(QByteArray wave, int offset, quint32 value, int bytes) {
    if (bytes == 2)
        qToLittleEndian<quint16>(static_cast<quint16>(value), wave.data() + offset);
    else
        qToLittleEndian<quint32>(value, wave.data() + offset);
    return wave;
}

struct ReadCase {
    const char* name;
    std::function<QByteArray()> wave;
    bool readable;
    std::size_t sampleCount; // when readable
};

void PrintTo(const ReadCase& row, std::ostream* out) {
    *out << row.name;
}

class WaveReading : public testing::TestWithParam<ReadCase> {};

TEST_P(WaveReading, GivesTheSamplesOrNamesTheSource) {
    const ReadCase& row = GetParam();
    if (!row.readable) {
        try {
            // 22050 is the rate the reader demands; the OtherRate row writes 44100.
            WaveSamples(row.wave(), 22050, "Sound/test.wav");
            FAIL() << "read an unusable file";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), "Sound/test.wav");
        }
        return;
    }
    const std::vector<std::int16_t> read = WaveSamples(row.wave(), 22050, "Sound/test.wav");
    ASSERT_EQ(read.size(), row.sampleCount);
    // Size was asserted equal above, so this compares every read sample with the written one.
    EXPECT_TRUE(std::equal(read.begin(), read.end(), Samples.begin()));
}

// The header of WaveFile's output: the format chunk's channels at 22, rate at 24, bits per
// sample at 34; the data chunk's size at 40.
INSTANTIATE_TEST_SUITE_P(
    Files, WaveReading,
    testing::Values(
        ReadCase{"RoundTrip", [] { return WaveFile(Samples, 22050); }, true, Samples.size()},
        // espeak-ng writing to a pipe cannot go back to fill in the sizes.
        ReadCase{"DataSizeLargerThanFile",
                 [] { return withField(WaveFile(Samples, 22050), 40, 0xFFFFFFFF, 4); }, true,
                 Samples.size()},
        ReadCase{"OtherRate", [] { return WaveFile(Samples, 44100); }, false, 0},
        ReadCase{"Stereo", [] { return withField(WaveFile(Samples, 22050), 22, 2, 2); }, false, 0},
        ReadCase{"EightBits", [] { return withField(WaveFile(Samples, 22050), 34, 8, 2); }, false,
                 0},
        ReadCase{"NotRiff", [] { return QByteArray("ID3\x03 not a wave file at all"); }, false, 0},
        ReadCase{"NoDataChunk", [] { return WaveFile(Samples, 22050).left(36); }, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

/*
 * Helpers for tests that inspect the demo installation the build leaves behind: the installation
 * and content roots, a file's bytes and lines, the parsed exercise catalogue, a colour distance
 * and a small RIFF wave reader. ReadWave walks the chunk list once, taking WaveInfo's format
 * fields from the "fmt " chunk and its samples from the "data" chunk; seconds and peak then work
 * only on what it filled in.
 */
#include "DemoTree.h"

#include "platform/ContentPath.h"
#include "shell/TextLines.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdlib>

QString DemoInstallRoot() {
    return QStringLiteral(ZELMORA_DEMO_INSTALL);
}

QString DemoContentRoot() {
    return QDir(DemoInstallRoot()).filePath(QStringLiteral("../Zelmora-CD"));
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<std::string> FileLines(const QString& path) {
    const QByteArray bytes = FileBytes(path);
    return splitLines(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

ExerciseCatalogue DemoCatalogue() {
    return ExerciseCatalogue::Parse(
        FileLines(ResolvePath(DemoInstallRoot(), QStringLiteral("_Spis.txt"))), "_Spis.txt");
}

int ColourDistance(QRgb a, QRgb b) {
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    // Euclidean distance truncated to an int: black against white gives sqrt(3 × 255²) ≈ 441.7, so
    // 441, the largest value possible.
    return static_cast<int>(std::sqrt(red * red + green * green + blue * blue));
}

double WaveInfo::seconds() const {
    // samples holds every channel's samples interleaved, so the count is divided by channels and
    // then by rate: 44100 samples in mono at 22050 give 2.0 seconds. A zero rate or channel count
    // gives 0 rather than a division by zero.
    return rate > 0 && channels > 0 ? static_cast<double>(samples.size()) / channels / rate : 0;
}

int WaveInfo::peak() const {
    int peak = 0;
    for (const qint16 sample : samples)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

WaveInfo ReadWave(const QByteArray& bytes) {
    WaveInfo wave;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return wave;
    // Each chunk opens with an 8-byte id and little-endian size; the walk stops once fewer than 8
    // bytes remain.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        // A chunk longer than the file, as a recorder that never went back to fix its header
        // leaves it, is read to the file's end.
        const qsizetype size = std::min<qsizetype>(
            qFromLittleEndian<quint32>(bytes.constData() + at + 4), bytes.size() - at - 8);
        const char* body = bytes.constData() + at + 8;
        // Offsets follow the WAVE format chunk: format tag at 0, channels at 2, rate at 4, bits
        // per sample at 14; a chunk under 16 bytes is skipped.
        if (id == "fmt " && size >= 16) {
            wave.format = qFromLittleEndian<quint16>(body);
            wave.channels = qFromLittleEndian<quint16>(body + 2);
            wave.rate = static_cast<int>(qFromLittleEndian<quint32>(body + 4));
            wave.bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            // Read as 16-bit little-endian pairs whatever bits says; an odd last byte is dropped.
            for (qsizetype i = 0; i + 1 < size; i += 2)
                wave.samples.push_back(qFromLittleEndian<qint16>(body + i));
        }
        // Chunks are padded to an even length: a 5-byte chunk moves the walk on by 8 + 5 + 1 = 14
        // bytes.
        at += 8 + size + (size % 2);
    }
    return wave;
}

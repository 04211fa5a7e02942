#include "mkdemo/WaveFile.h"

#include <QDataStream>
#include <QIODevice>

QByteArray WaveFile(std::span<const std::int16_t> samples, int sampleRate) {
    constexpr quint16 Channels = 1;
    constexpr quint16 BitsPerSample = 16;
    constexpr quint16 BlockAlign = Channels * BitsPerSample / 8;
    const auto dataSize = static_cast<quint32>(samples.size() * BlockAlign);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataSize);
    out.writeRawData("WAVE", 4);
    out.writeRawData("fmt ", 4);
    out << quint32(16) << quint16(1) << Channels << quint32(sampleRate)
        << quint32(static_cast<quint32>(sampleRate) * BlockAlign) << BlockAlign << BitsPerSample;
    out.writeRawData("data", 4);
    out << dataSize;
    for (const std::int16_t sample : samples)
        out << qint16(sample);
    return bytes;
}

/*
 * Converts between QString and Windows-1250 bytes with Qt's string codecs. Each call makes its own
 * decoder or encoder, so no codec state carries over from one call to the next.
 */
#include "Codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr const char* CodePage = "windows-1250";
}

QString FromCp1250(std::string_view bytes) {
    QStringDecoder decoder(CodePage);
    // The view's size is cast because QByteArrayView counts in the signed qsizetype.
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToCp1250(const QString& text) {
    QStringEncoder encoder(CodePage);
    const QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool FitsCp1250(const QString& text) {
    // The encoder substitutes what it cannot hold, so a round trip tells.
    return FromCp1250(ToCp1250(text)) == text;
}

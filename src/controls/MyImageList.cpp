#include "controls/MyImageList.h"

#include "platform/Pictures.h"

#include <QPainter>

namespace {

// The picture with its transparent colour turned into alpha 0. A picture that carries its own
// transparency keeps it; otherwise a monochrome picture drops white and any other picture the
// colour of its lower-left pixel, which the artists leave as the strip's background.
QImage Masked(const QImage& loaded) {
    if (loaded.hasAlphaChannel())
        return loaded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb key =
        loaded.depth() == 1 ? qRgb(255, 255, 255) : loaded.pixel(0, loaded.height() - 1);
    QImage masked = loaded.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x) {
            if (qRed(row[x]) == qRed(key) && qGreen(row[x]) == qGreen(key) &&
                qBlue(row[x]) == qBlue(key))
                row[x] = qRgba(0, 0, 0, 0);
        }
    }
    return masked.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

ImageListError::ImageListError(const QString& message, const QString& file)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_file(file) {}

int TMyImageList::AddPicture(const QString& file, int frames, int top, int left) {
    const QImage loaded = LoadPicture(file);
    if (loaded.isNull())
        throw ImageListError(QStringLiteral("Nie moge otworzyc pliku : \"%1\"").arg(file), file);
    // A frame count of zero or less cannot split any picture; refusing it like an uneven split
    // keeps a bad call from dividing by zero.
    if (frames <= 0 || loaded.width() % frames != 0)
        throw ImageListError(
            QStringLiteral("Dlugosc obrazka nie dzieli sie przez podana liczbe klatek"), file);
    m_bitmaps.push_back({loaded.width() / frames, Masked(loaded), top, left});
    return Count() - 1;
}

QString ImageListError::UserText() const {
    if (m_message.contains(m_file))
        return m_message;
    return m_message + QStringLiteral(" („%1”)").arg(m_file);
}

const TMyBitmap* TMyImageList::Find(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    return &m_bitmaps[static_cast<std::size_t>(index)];
}

int TMyImageList::FrameWidth(int index) const {
    const TMyBitmap* bitmap = Find(index);
    return bitmap ? bitmap->frameWidth : MissingSize;
}

int TMyImageList::FrameHeight(int index) const {
    const TMyBitmap* bitmap = Find(index);
    return bitmap ? bitmap->picture.height() : MissingSize;
}

int TMyImageList::DefaultLeft(int index) const {
    const TMyBitmap* bitmap = Find(index);
    return bitmap ? bitmap->defaultLeft : MissingSize;
}

int TMyImageList::DefaultTop(int index) const {
    const TMyBitmap* bitmap = Find(index);
    return bitmap ? bitmap->defaultTop : MissingSize;
}

void TMyImageList::SetDefaultPosition(int index, int left, int top) {
    if (Find(index) == nullptr)
        return;
    TMyBitmap& bitmap = m_bitmaps[static_cast<std::size_t>(index)];
    bitmap.defaultLeft = left;
    bitmap.defaultTop = top;
}

void TMyImageList::DrawFrame(QPainter& painter, const QRect& clip, int index, int frame) const {
    const TMyBitmap* bitmap = Find(index);
    if (bitmap == nullptr || clip.isEmpty())
        return;
    // Only the frame's own columns are taken, so a clip wider than the frame never shows a
    // slice of its neighbour and a frame number the strip does not have shows nothing.
    const int shift = frame * bitmap->frameWidth;
    const QRect frameArea(shift, 0, bitmap->frameWidth, bitmap->picture.height());
    const QRect source = clip.translated(shift, 0) & frameArea & bitmap->picture.rect();
    if (source.isEmpty())
        return;
    painter.drawImage(source.translated(-shift, 0), bitmap->picture, source);
}

/*
 * Writes test pictures into a temporary tree as bitmap files, builds frame strips whose bottom row
 * carries a key colour, reads back what a widget paints, and provides a plain window for controls
 * to sit on. Both save helpers return the written file's path as a QString, ready for code that
 * loads pictures by path. A TestScreen must be shown through ShowAndWait before a test sends it
 * mouse events.
 */
#include "ControlTestSupport.h"

#include <QDataStream>
#include <QIODevice>
#include <QTest>

QString SaveBitmap(const TempTree& tree, const QString& name, const QImage& image) {
    const QString path = QString::fromStdString((tree.path() / name.toStdString()).string());
    image.save(path, "BMP");
    return path;
}

QString SaveAlphaBitmap(const TempTree& tree, const QString& name, const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    constexpr quint32 infoSize = 108; // a version 4 header, the first to carry an alpha mask
    // Pixel data starts right after the 14-byte file header and the 108-byte info header, at byte
    // 122.
    constexpr quint32 offset = 14 + infoSize;
    // Four bytes per pixel and no row padding, since 32-bit rows are always a multiple of four
    // bytes; a 4 × 4 picture gives 64 bytes.
    const auto dataSize = static_cast<quint32>(argb.width() * argb.height() * 4);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Bitmap header fields are little-endian; QDataStream would otherwise write them big-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    // File header: total file size, two reserved 16-bit words written as one zero, then the offset
    // of the pixel data.
    out << quint32(offset + dataSize) << quint32(0) << offset;
    // A positive height marks a bottom-up bitmap, which is why the rows are written last row first
    // below; compression 3 says the channel masks that follow define the pixel layout.
    out << infoSize << qint32(argb.width()) << qint32(argb.height()) << quint16(1) << quint16(32)
        << quint32(3) << dataSize << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    // Red, green, blue and alpha masks laid out as a Format_ARGB32 pixel value is, so each QRgb
    // below can be written unchanged.
    out << quint32(0x00FF0000) << quint32(0x0000FF00) << quint32(0x000000FF) << quint32(0xFF000000);
    out << quint32(0x73524742); // "sRGB"
    for (int i = 0; i < 12; ++i)
        out << quint32(0); // end points and gamma, unused for sRGB
    // Rows go from the bottom of the image to the top, the order a bottom-up bitmap stores them
    // in.
    for (int y = argb.height() - 1; y >= 0; --y) {
        for (int x = 0; x < argb.width(); ++x)
            out << quint32(argb.pixel(x, y));
    }
    // Written through the tree rather than QImage::save, because the bytes already form a complete
    // file.
    return QString::fromStdString(
        tree.write(name.toStdString(), std::string_view(bytes.constData(), bytes.size())).string());
}

QImage FrameStrip(int frameWidth, int height, std::initializer_list<QColor> frameColours,
                  QColor key) {
    // One RGB32 image holds all frames side by side; three frames 33 wide give a 99 × 33 strip.
    QImage strip(frameWidth * static_cast<int>(frameColours.size()), height, QImage::Format_RGB32);
    int frame = 0;
    for (const QColor& colour : frameColours) {
        for (int y = 0; y < height; ++y) {
            // Every pixel of the frame gets its colour except those of the last row, which get
            // key.
            for (int x = 0; x < frameWidth; ++x)
                strip.setPixelColor(frame * frameWidth + x, y, y == height - 1 ? key : colour);
        }
        ++frame;
    }
    return strip;
}

QColor ShownColour(QWidget& widget, QPoint point) {
    // grab renders the widget and its children into a pixmap, so the colour is what it paints even
    // off screen; point is in the widget's own coordinates.
    return widget.grab().toImage().pixelColor(point);
}

TestScreen::TestScreen(QColor background) {
    // Filling from the palette's Window colour makes every pixel no child covers show background.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    setPalette(colours);
    resize(200, 100);
}

TestScreen::~TestScreen() {
    if (isVisible())
        QTest::mouseMove(this, QPoint(190, 90));
}

bool TestScreen::ShowAndWait() {
    show();
    // Returns false when the window was not exposed in time; callers assert on it before sending
    // mouse events.
    return QTest::qWaitForWindowExposed(this);
}

/*
 * Checks LoadPicture, which picks a decoder from the file extension. Bitmaps of every palette
 * depth and both run-length compressions load, and so does JPEG. A file whose content does not
 * match its extension, a PNG, or a missing file gives a null image. The bitmaps are built byte by
 * byte so that each depth and compression is produced exactly.
 */
#include "platform/Pictures.h"
#include "support/TempTree.h"

#include <QBuffer>
#include <QColor>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Writes the value little-endian, low byte first, as bitmap headers store it.
void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}
void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// A palette bitmap written byte by byte, as old paint programs saved them: `bits` per pixel,
// `compression` 0 (none), 1 (RLE8) or 2 (RLE4), `pixels` already encoded bottom-up.
std::string paletteBitmap(int width, int height, int bits, int compression,
                          const std::vector<QRgb>& palette, const std::string& pixels) {
    std::string header;
    const auto paletteBytes = static_cast<std::uint32_t>(palette.size() * 4);
    // Pixel data follows the 14-byte file header, the 40-byte info header, and four bytes per
    // palette colour. With two colours that is 14 + 40 + 8 = 62.
    const std::uint32_t offset = 14 + 40 + paletteBytes;
    header += "BM";
    // This is the total file size, for example 62 + 8 = 70 for the uncompressed one-bit picture.
    put32(header, offset + static_cast<std::uint32_t>(pixels.size()));
    put32(header, 0);
    put32(header, offset);
    // Info header size, then width and height; a positive height means rows are stored bottom-up.
    put32(header, 40);
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    // One plane, then bits per pixel and the compression code.
    put16(header, 1);
    put16(header, static_cast<std::uint16_t>(bits));
    put32(header, static_cast<std::uint32_t>(compression));
    // Size of the pixel data, then the horizontal and vertical resolution in pixels per metre.
    put32(header, static_cast<std::uint32_t>(pixels.size()));
    put32(header, 2835);
    put32(header, 2835);
    // Number of palette colours used, then important colours, where zero means all of them.
    put32(header, static_cast<std::uint32_t>(palette.size()));
    put32(header, 0);
    // Palette entries are stored as blue, green, red and a zero byte.
    for (QRgb colour : palette) {
        header += static_cast<char>(qBlue(colour));
        header += static_cast<char>(qGreen(colour));
        header += static_cast<char>(qRed(colour));
        header += '\0';
    }
    return header + pixels;
}

const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);

TEST(Pictures, EveryBitmapDepthAndCompressionLoads) {
    // Each picture is 4×2: the bottom row red, the top row blue, except the expected pixel
    // checks below.
    const std::vector<QRgb> palette{Red, Blue};
    // Each row is padded to a multiple of four bytes, so the two rows take eight bytes at every
    // depth, bottom row first.
    const std::string rows1 =
        std::string("\x00\x00\x00\x00", 4) + std::string("\xf0\x00\x00\x00", 4);
    const std::string rows4 =
        std::string("\x00\x00\x00\x00", 4) + std::string("\x11\x11\x00\x00", 4);
    const std::string rows8 =
        std::string("\x00\x00\x00\x00", 4) + std::string("\x01\x01\x01\x01", 4);
    // The same two rows, run-length encoded, in ten bytes.
    const std::string rle8 = std::string("\x04\x00\x00\x00\x04\x01\x00\x00\x00\x01", 10);
    const std::string rle4 = std::string("\x04\x00\x00\x00\x04\x11\x00\x00\x00\x01", 10);
    const struct {
        const char* name;
        std::string bytes;
        QRgb bottomLeft;
        QRgb topLeft;
    } cases[] = {
        {"1 bit", paletteBitmap(4, 2, 1, 0, palette, rows1), Red, Blue},
        {"4 bits", paletteBitmap(4, 2, 4, 0, palette, rows4), Red, Blue},
        {"8 bits", paletteBitmap(4, 2, 8, 0, palette, rows8), Red, Blue},
        {"RLE8", paletteBitmap(4, 2, 8, 1, palette, rle8), Red, Blue},
        {"RLE4", paletteBitmap(4, 2, 4, 2, palette, rle4), Red, Blue},
    };
    TempTree tree;
    for (const auto& c : cases) {
        const auto file = tree.write(std::string(c.name) + ".bmp", c.bytes);
        const QImage image = LoadPicture(QString::fromStdString(file.string()));
        ASSERT_FALSE(image.isNull()) << c.name;
        EXPECT_EQ(image.size(), QSize(4, 2)) << c.name;
        // QImage counts rows from the top, so y = 1 is the bottom row, which the file stores
        // first.
        EXPECT_EQ(image.pixel(0, 1), c.bottomLeft) << c.name;
        EXPECT_EQ(image.pixel(0, 0), c.topLeft) << c.name;
    }
}

TEST(Pictures, TheExtensionChoosesTheDecoder) {
    TempTree tree;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(qRgb(0, 200, 0));
    const QString bmp = QString::fromStdString((tree.path() / "obraz.BMP").string());
    const QString jpg = QString::fromStdString((tree.path() / "zdjecie.jpeg").string());
    const QString jpegNamedBmp = QString::fromStdString((tree.path() / "udaje.bmp").string());
    // The same green square is saved under several names, so only the name and the format differ.
    ASSERT_TRUE(picture.save(bmp, "BMP"));
    ASSERT_TRUE(picture.save(jpg, "JPEG"));
    ASSERT_TRUE(picture.save(jpegNamedBmp, "JPEG"));
    const QString png = QString::fromStdString((tree.path() / "obraz.png").string());
    ASSERT_TRUE(picture.save(png, "PNG"));

    EXPECT_EQ(LoadPicture(bmp).pixel(3, 3), qRgb(0, 200, 0));
    // JPEG is lossy, so the green value only needs to be close.
    EXPECT_NEAR(qGreen(LoadPicture(jpg).pixel(3, 3)), 200, 8);
    // JPEG data named .bmp gives a null image, so the extension, not the content, decides the
    // decoder.
    EXPECT_TRUE(LoadPicture(jpegNamedBmp).isNull());
    // A valid PNG still gives a null image; PNG is not among the accepted formats.
    EXPECT_TRUE(LoadPicture(png).isNull());
    EXPECT_TRUE(LoadPicture(bmp + ".brak").isNull());
}

} // namespace

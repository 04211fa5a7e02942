// Writes the main room's ten animation clips for the small test installations, once at build
// time, so that the tests themselves need no encoder. Usage: zelmora_mini_clips FOLDER
#include "clips/ClipWriter.h"

#include <QColor>
#include <QDir>
#include <QImage>

#include <cstdio>
#include <vector>

namespace {

struct Clip {
    const char* file;
    QSize size;
    int frames;
};

// The sizes of the room's places and as many frames as the room plays of each.
const Clip Clips[] = {
    {"ogien.avi", {54, 95}, 4},    {"_L.avi", {21, 14}, 4},     {"_R.avi", {21, 14}, 4},
    {"telefon.avi", {86, 39}, 4},  {"mysz.avi", {379, 40}, 18}, {"dziewcz.avi", {21, 14}, 8},
    {"zaoknem.avi", {24, 20}, 11}, {"krolik.avi", {48, 48}, 7}, {"norka.avi", {20, 17}, 16},
    {"logo_N.avi", {65, 43}, 6},
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zelmora_mini_clips FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    for (const Clip& clip : Clips) {
        std::vector<QImage> frames;
        for (int frame = 0; frame < clip.frames; ++frame) {
            QImage picture(clip.size, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(frame * 300 / clip.frames, 200, 230));
            frames.push_back(picture);
        }
        QString error;
        if (!WriteAviClip(folder.filePath(QString::fromLatin1(clip.file)), frames, 25, &error)) {
            std::fprintf(stderr, "%s: %s\n", clip.file, qPrintable(error));
            return 1;
        }
    }
    return 0;
}

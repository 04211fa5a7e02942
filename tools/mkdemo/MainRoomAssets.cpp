/*
 * Lists the main room's generated assets: the still background, one button picture per hot spot,
 * and one AVI clip per RoomClips entry. Each clip frame is made by painting the whole room at one
 * of the clip's moments and cutting out the clip's rectangle. Each asset holds a lambda with its
 * own copy of the spot or clip, and nothing is painted until that lambda runs.
 */
#include "mkdemo/MainRoomAssets.h"

#include "mkdemo/BitmapFile.h"
#include "mkdemo/ButtonStrip.h"
#include "mkdemo/ClipFile.h"
#include "mkdemo/MainRoom.h"
#include "mkdemo/RoomHotSpots.h"

namespace {

using Moments = std::vector<RoomMoment> (*)();

// One animated corner: its output name, its crop rectangle in room coordinates, its playback rate
// and the function that lists its moments.
struct RoomClip {
    const char* file;
    QRect place; // where the main screen shows it
    int framesPerSecond;
    Moments moments;
};

std::vector<RoomMoment> fire() {
    // Phases 0 to 7; after frame 7 the loop returns to phase 0.
    std::vector<RoomMoment> moments(8);
    for (int i = 0; i < 8; ++i)
        moments[i].firePhase = i;
    return moments;
}

// Eyes that look about and blink once, starting and ending straight ahead and open.
std::vector<RoomMoment> lookAround(qreal RoomMoment::*look, qreal RoomMoment::*lids,
                                   const std::vector<qreal>& looks,
                                   const std::vector<qreal>& shut) {
    // The length comes from `looks`; `shut` is read at the same positions, so it must be at least
    // as long. Every other field keeps its resting default.
    std::vector<RoomMoment> moments(looks.size());
    for (std::size_t i = 0; i < looks.size(); ++i) {
        moments[i].*look = looks[i];
        moments[i].*lids = shut[i];
    }
    return moments;
}

std::vector<RoomMoment> catEyes() {
    // Fourteen frames: the eyes swing left, then right, then back to the middle, and the blink
    // comes at the end.
    return lookAround(&RoomMoment::catLook, &RoomMoment::catLids,
                      {0, 0, -0.6, -1, -1, -0.5, 0.5, 1, 1, 0.4, 0, 0, 0, 0},
                      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.55, 1, 0.55});
}

std::vector<RoomMoment> owlEyes() {
    return lookAround(&RoomMoment::owlLook, &RoomMoment::owlLids,
                      {0, 0, 0, 0, 0.6, 1, 1, 0.3, -0.5, -1, -1, -0.4},
                      {0, 0.5, 1, 0.5, 0, 0, 0, 0, 0, 0, 0, 0});
}

std::vector<RoomMoment> telephone() {
    // Frames 0 and 3 are at rest, so the handset jumps once and the clip starts and ends still.
    std::vector<RoomMoment> moments(4);
    moments[1].telephoneRing = 1;
    moments[2].telephoneRing = 2;
    return moments;
}

// Away, then running in from the left edge and behind the pouf, then away again.
std::vector<RoomMoment> runningMouse() {
    std::vector<RoomMoment> moments(18);
    // Frames 0 and 17 leave the mouse away. Frames 1 to 16 put its nose at 6, 32, 58 … up to 396,
    // 26 pixels further on each frame, and the leg pose follows the frame number.
    for (int i = 1; i < 17; ++i) {
        moments[i].runningMouseX = 6 + (i - 1) * 26.0;
        moments[i].runningStep = i;
    }
    return moments;
}

std::vector<RoomMoment> dollBlink() {
    std::vector<RoomMoment> moments(8);
    const qreal lids[] = {0, 0, 0.5, 1, 1, 0.5, 0, 0};
    for (int i = 0; i < 8; ++i)
        moments[i].dollLids = lids[i];
    return moments;
}

std::vector<RoomMoment> faceAtTheWindow() {
    std::vector<RoomMoment> moments(11);
    const qreal peek[] = {0, 0.3, 0.6, 0.85, 1, 1, 1, 1, 0.7, 0.35, 0};
    for (int i = 0; i < 11; ++i)
        moments[i].facePeek = peek[i];
    moments[5].faceWinks = true;
    moments[6].faceWinks = true;
    return moments;
}

std::vector<RoomMoment> rabbit() {
    std::vector<RoomMoment> moments(7);
    for (int i = 0; i < 7; ++i)
        moments[i].rabbitPose = i % 6;
    return moments;
}

std::vector<RoomMoment> holeMouse() {
    std::vector<RoomMoment> moments(16);
    for (int i = 0; i < 16; ++i)
        moments[i].holeMouse = i;
    return moments;
}

std::vector<RoomMoment> logo() {
    std::vector<RoomMoment> moments(14);
    // Frames 0 and 13 keep the resting -1; frames 1 to 12 carry the shine from 0 to 11.
    for (int i = 1; i < 13; ++i)
        moments[i].logoShine = i - 1;
    return moments;
}

// Each rectangle is in main-screen coordinates and serves both as the crop and as the place where
// the screen shows the clip.
const RoomClip RoomClips[] = {
    {"ogien.avi", {26, 246, 54, 95}, 10, fire},
    {"_L.avi", {104, 110, 21, 14}, 5, catEyes},
    {"_R.avi", {453, 128, 21, 14}, 5, owlEyes},
    {"telefon.avi", {126, 286, 86, 39}, 8, telephone},
    {"mysz.avi", {0, 407, 379, 40}, 12, runningMouse},
    {"dziewcz.avi", {290, 220, 21, 14}, 10, dollBlink},
    {"zaoknem.avi", {284, 132, 24, 20}, 6, faceAtTheWindow},
    {"krolik.avi", {419, 230, 48, 48}, 6, rabbit},
    {"norka.avi", {393, 275, 20, 17}, 8, holeMouse},
    {"logo_N.avi", {491, 298, 65, 43}, 12, logo},
};

QByteArray clipFile(const RoomClip& clip) {
    std::vector<QImage> frames;
    for (const RoomMoment& moment : clip.moments())
        frames.push_back(PaintMainRoom(moment).copy(clip.place));
    return AviClipFile(clip.file, frames, clip.framesPerSecond);
}

QImage buttonPicture(const RoomHotSpot& spot) {
    // The spot is painted at the origin, without the translation the room picture applies.
    QImage thing(33, 33, QImage::Format_ARGB32_Premultiplied);
    thing.fill(Qt::transparent);
    QPainter painter(&thing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    spot.paint(painter);
    painter.end();
    return ButtonStripFromPicture(thing);
}

} // namespace

std::vector<GeneratedAsset> MainRoomAssets() {
    std::vector<GeneratedAsset> assets;
    assets.push_back({AssetTree::Content, QStringLiteral("Back/Main.bmp"),
                      [] { return BitmapFile(PaintMainRoom()); }});
    for (const RoomHotSpot& spot : RoomHotSpots()) {
        assets.push_back({AssetTree::Content,
                          QStringLiteral("Ikonki/Main/%1.bmp").arg(QLatin1String(spot.picture)),
                          [spot] { return BitmapFile(buttonPicture(spot)); }});
    }
    for (const RoomClip& clip : RoomClips) {
        assets.push_back({AssetTree::Install,
                          QStringLiteral("anims/%1").arg(QLatin1String(clip.file)),
                          [clip] { return clipFile(clip); }});
    }
    return assets;
}

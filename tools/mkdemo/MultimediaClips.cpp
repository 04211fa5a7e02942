/*
 * Draws the frames of two short films as functions of a progress value from 0 to 1, and packages
 * them as AVI assets. Each frame function paints a fresh white picture of MultimediaPictureSize
 * and divides its story into timed phases with stage(), which maps progress into 0..1 within each
 * phase's window. The asset builder samples each function at evenly spaced progress values, so the
 * first frame is exactly progress 0. That same frame also serves elsewhere as the page's still
 * picture.
 */
#include "mkdemo/MultimediaClips.h"

#include "mkdemo/ClipFile.h"
#include "mkdemo/MultimediaScenery.h"
#include "mkdemo/Painting.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Both films play at this rate: 50 frames last five seconds, and 45 frames last four and a half.
constexpr int FramesPerSecond = 10;

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// How far `progress` has come through the stretch from `from` to `to`, held at 0 and 1 outside.
qreal stage(qreal progress, qreal from, qreal to) {
    // For example, stage(0.2, 0, 0.4) is 0.5 and stage(0.7, 0, 0.4) is 1; `from` and `to` must
    // differ.
    return std::clamp((progress - from) / (to - from), 0.0, 1.0);
}

QImage blankFrame() {
    // A new QImage holds undefined pixels, so the frame is filled white before any scene is drawn.
    QImage frame(MultimediaPictureSize, QImage::Format_RGB32);
    frame.fill(Qt::white);
    return frame;
}

// A speech bubble whose tail points at the speaker's mouth.
void speech(QPainter& p, const QRectF& area, QPointF speaker, const QString& text) {
    QPainterPath bubble;
    bubble.addRoundedRect(area, 14, 14);
    const QPointF middle = area.center();
    // `across` is perpendicular to the line from the bubble's centre to the speaker and is 9
    // pixels long, so the tail's base is 18 pixels wide. For the fox's first bubble the centre is
    // (264,41) and the speaker (236,150), which gives about (-8.7,-2.2). The speaker must not lie
    // at the centre, or the divisor is zero.
    const QPointF across = QPointF(middle.y() - speaker.y(), speaker.x() - middle.x()) /
                           std::hypot(speaker.x() - middle.x(), speaker.y() - middle.y()) * 9;
    QPainterPath tail;
    tail.moveTo(middle + across);
    tail.lineTo(speaker);
    tail.lineTo(middle - across);
    tail.closeSubpath();
    p.save();
    p.setPen(ScenePen(QColor(120, 100, 80), 1.8));
    p.setBrush(QColor(255, 255, 250));
    // Drawing the union gives one outline, with no seam where the tail joins the bubble.
    p.drawPath(bubble.united(tail));
    p.setFont(TitleFont(14));
    p.setPen(QColor(70, 50, 40));
    p.drawText(area.adjusted(6, 3, -6, -3), Qt::AlignCenter | Qt::TextWordWrap, text);
    p.restore();
}

// A word drawn in three parts, the middle one (the changing letter) in its own colour;
// answers where the middle part starts.
qreal drawSplitWord(QPainter& p, QPointF baseline, const QString& before, const QString& middle,
                    const QString& after, const QColor& ink, const QColor& accent) {
    // Measures with the painter's current font, so the caller must set the font first.
    const QFontMetricsF metrics(p.font());
    p.setPen(ink);
    p.drawText(baseline, before);
    const qreal middleX = baseline.x() + metrics.horizontalAdvance(before);
    p.setPen(accent);
    p.drawText(QPointF(middleX, baseline.y()), middle);
    p.setPen(ink);
    p.drawText(QPointF(middleX + metrics.horizontalAdvance(middle), baseline.y()), after);
    return middleX;
}

struct WordPair {
    const char* before;
    const char* after;  // what follows the vowel in the first form
    const char* longer; // what follows it in the second form
};

// Each row reads before + "ó" + after as the first form and before + "o" + longer as the second;
// row 0 gives "stół" and "stoły".
const WordPair Pairs[] = {{"st", "ł", "ły"}, {"w", "z", "zy"}, {"r", "g", "gi"}};

} // namespace

QImage CrowAndFoxFrame(qreal progress) {
    QImage frame = blankFrame();
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    PaintMeadow(p, 175, QColor(120, 195, 250), QColor(220, 242, 255), QColor(115, 190, 80));
    DrawCloud(p, QPointF(290, 40), 60, Qt::white);
    // The tree on the left with one long branch reaching right.
    p.setPen(ScenePen(QColor(95, 60, 35), 1.8));
    p.setBrush(QColor(150, 100, 60));
    p.drawRect(QRectF(36, 40, 30, 200));
    QPainterPath branch;
    branch.moveTo(60, 100);
    branch.cubicTo(110, 92, 160, 96, 205, 86);
    branch.lineTo(207, 95);
    branch.cubicTo(160, 106, 110, 104, 60, 112);
    branch.closeSubpath();
    p.drawPath(branch);
    const QColor leaves(90, 165, 70);
    p.setPen(ScenePen(leaves.darker(150), 1.2));
    p.setBrush(leaves);
    for (const QPointF ball : {QPointF(30, 30), QPointF(70, 20), QPointF(100, 45), QPointF(10, 70),
                               QPointF(195, 78), QPointF(170, 84)})
        p.drawEllipse(ball, 26, 20);

    // The timeline: the fox talks until 0.4, the crow caws from 0.4 to 0.55, the cheese falls from
    // 0.55 to 0.8, and from 0.8 on it is caught.
    const qreal talking = stage(progress, 0.0, 0.4);
    const qreal cawing = stage(progress, 0.4, 0.55);
    const qreal falling = stage(progress, 0.55, 0.8);
    const bool caught = progress >= 0.8;
    const QPointF crowFeet(140, 96);
    // The first quarter of a sine wave opens the beak from 0 to 1, reaching 0.71 at cawing 0.5.
    // The beak stays open afterwards because stage holds at 1.
    const qreal beak = cawing > 0 ? std::sin(cawing * std::numbers::pi * 0.5) : 0;
    DrawCrow(p, crowFeet, 56, beak);
    // The mouth flaps between 0 and 1 only while talking is strictly between 0 and 1. At progress
    // 0 it is closed, so the still picture shows a quiet fox, and it is closed again between the
    // talk and the catch.
    const qreal mouth =
        caught ? 0.3 : (talking > 0 && talking < 1 ? 0.5 + 0.5 * std::sin(talking * 24) : 0);
    DrawFox(p, QPointF(270, 240), 92, QColor(235, 130, 45), mouth);

    // The cheese: in the crow's beak, then falling in an arc into the fox's mouth.
    const QPointF inBeak(crowFeet.x() + 38, crowFeet.y() - 38);
    const QPointF inMouth(270 - 26, 240 - 70);
    if (caught)
        DrawCheese(p, inMouth, 18);
    else if (falling > 0) {
        // A straight path from beak to mouth with a sine lift added, which peaks at 20 pixels when
        // falling is 0.5.
        const QPointF along = inBeak + (inMouth - inBeak) * falling;
        DrawCheese(p, along - QPointF(0, std::sin(falling * std::numbers::pi) * 20), 18);
    } else
        DrawCheese(p, inBeak, 18);

    // No bubble is drawn from 0.6 to 0.8 while the cheese falls. The crow's bubble stays up until
    // 0.6, past the end of the cawing at 0.55.
    if (progress < 0.4)
        speech(p, QRectF(196, 12, 136, 58), QPointF(236, 150),
               Text("Jaki piękny ptak! Zaśpiewaj!"));
    else if (progress < 0.6)
        speech(p, QRectF(190, 10, 70, 34), QPointF(178, 44), Text("Kra!"));
    else if (caught)
        speech(p, QRectF(196, 30, 136, 48), QPointF(240, 150), Text("Dziękuję za ser!"));
    // The border goes on last, over the scene and the bubbles.
    DrawPictureFrame(p, MultimediaPictureSize);
    return frame;
}

QImage AlternatingVowelFrame(qreal progress) {
    QImage frame = blankFrame();
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QSize size = MultimediaPictureSize;
    // A page of an exercise book.
    FillGradient(p, QRectF(0, 0, size.width(), size.height()), QColor(255, 253, 240),
                 QColor(250, 245, 225));
    p.setPen(QPen(QColor(170, 200, 235), 1));
    for (qreal y = 60; y < size.height(); y += 22)
        p.drawLine(QPointF(0, y), QPointF(size.width(), y));
    p.setPen(QPen(QColor(235, 120, 120), 1.5));
    p.drawLine(QPointF(34, 0), QPointF(34, size.height()));
    DrawTitle(p, QRectF(0, 8, size.width(), 40), Qt::AlignCenter, Text("ó  →  o"), TitleFont(30),
              QColor(255, 200, 90), QColor(240, 120, 40), QColor(120, 50, 20), 3);

    const QColor ink(50, 50, 70);
    const QColor red(220, 50, 50);
    const QColor blue(40, 100, 220);
    const QFont font = TitleFont(30);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const qreal rowHeight = 66;
    // Each row owns a third of the film: it fades in over its first 0.08, and its letter moves
    // between start+0.1 and start+0.26. For row 1 that is 0.333 to 0.413 and then 0.433 to 0.593.
    // Row 2 finishes moving at 0.927, so the last frame shows all three rows complete.
    for (int row = 0; row < 3; ++row) {
        const qreal start = row / 3.0;
        const qreal shown = stage(progress, start, start + 0.08);
        // Rows start in order, so once one row has not started, no later row has either.
        if (progress < start)
            break;
        const qreal move = stage(progress, start + 0.1, start + 0.26);
        const WordPair& pair = Pairs[row];
        const qreal baseline = 92 + row * rowHeight;
        // The first word is there from the start: that frame is also the page's picture.
        p.setOpacity(row == 0 ? 1.0 : shown);
        const qreal vowelX = drawSplitWord(p, QPointF(50, baseline), Text(pair.before), Text("ó"),
                                           Text(pair.after), ink, red);
        // The arrow, and until the letter moves a question: what is the other form?
        p.setPen(ScenePen(QColor(120, 120, 130), 2.5));
        const qreal arrowY = baseline - 11;
        p.drawLine(QPointF(150, arrowY), QPointF(190, arrowY));
        p.drawLine(QPointF(190, arrowY), QPointF(182, arrowY - 6));
        p.drawLine(QPointF(190, arrowY), QPointF(182, arrowY + 6));
        // Opacity is reset before going on, so the next row is not drawn faded.
        if (move <= 0) {
            p.setPen(QColor(150, 150, 165));
            p.drawText(QPointF(210, baseline), Text("?"));
            p.setOpacity(1);
            continue;
        }
        p.setOpacity(1);
        // The second form is built as the letter crosses over and loses its mark.
        const qreal targetX = 205 + metrics.horizontalAdvance(Text(pair.before));
        p.setPen(ink);
        p.drawText(QPointF(205, baseline), Text(pair.before));
        const qreal x = vowelX + (targetX - vowelX) * move;
        // The letter rises in an arc of up to 22 pixels at mid-move, while the red ó fades out and
        // the blue o fades in at the same spot.
        const qreal lift = std::sin(move * std::numbers::pi) * 22;
        p.setOpacity(1 - move);
        p.setPen(red);
        p.drawText(QPointF(x, baseline - lift), Text("ó"));
        p.setOpacity(move);
        p.setPen(blue);
        p.drawText(QPointF(x, baseline - lift), Text("o"));
        p.setOpacity(move);
        p.setPen(ink);
        // The second form's ending fades in along with the move.
        p.drawText(QPointF(targetX + metrics.horizontalAdvance(Text("o")), baseline),
                   Text(pair.longer));
        p.setOpacity(1);
    }
    DrawPictureFrame(p, size);
    return frame;
}

// Frame i gets progress i/(frames-1), so the first frame is exactly 0 and the last exactly 1; with
// 50 frames, frame 25 is about 0.51. A clip needs at least two frames, and each lambda keeps its
// own copy of the clip entry.
std::vector<GeneratedAsset> MultimediaClipAssets() {
    struct Clip {
        const char* file;
        QImage (*frame)(qreal);
        int frames;
    };
    const Clip clips[] = {{"NKrukLis.avi", CrowAndFoxFrame, 50},
                          {"NOwymienne.avi", AlternatingVowelFrame, 45}};
    std::vector<GeneratedAsset> assets;
    for (const Clip& clip : clips) {
        assets.push_back(
            {AssetTree::Content, QStringLiteral("Extras/%1").arg(QLatin1String(clip.file)), [clip] {
                 std::vector<QImage> frames;
                 for (int i = 0; i < clip.frames; ++i)
                     frames.push_back(clip.frame(qreal(i) / (clip.frames - 1)));
                 return AviClipFile(clip.file, frames, FramesPerSecond);
             }});
    }
    return assets;
}

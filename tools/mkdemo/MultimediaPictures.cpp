/*
 * Produces the still pictures of the multimedia corner's pages as content assets under Extras/.
 * Each entry of the Pictures table pairs a file name with a painter that takes a QPainter and a
 * size. Three of these painters are in this file, and the rest come from the story-scene header.
 * Every entry is rendered through PaintedPicture at MultimediaPictureSize when its asset's lambda
 * runs. The two film pages instead take the first frame of their clip functions, so each still
 * matches its film's opening.
 */
#include "mkdemo/MultimediaPictures.h"

#include "mkdemo/BitmapFile.h"
#include "mkdemo/MultimediaClips.h"
#include "mkdemo/MultimediaScenery.h"
#include "mkdemo/MultimediaStoryScenes.h"
#include "mkdemo/Ornaments.h"
#include "mkdemo/Painting.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The parts of speech: a ginger cat jumping high over a fence, every word of the scene tagged.
void paintPartsOfSpeech(QPainter& p, QSize size) {
    // Layers go back to front: meadow, cloud and flowers, then the fence, the dashed jump path and
    // the cat, with the word tags last so they sit above everything.
    PaintMeadow(p, 150, QColor(120, 195, 250), QColor(215, 240, 255), QColor(110, 190, 80));
    DrawCloud(p, QPointF(120, 60), 60, Qt::white);
    DrawFlower(p, QPointF(30, 230), 6, QColor(240, 110, 150));
    DrawFlower(p, QPointF(320, 238), 6, QColor(250, 200, 60));
    // The fence.
    p.setPen(ScenePen(QColor(120, 80, 45)));
    p.setBrush(QColor(205, 150, 90));
    // The two rails come first. The seven pointed boards, 19 pixels apart from x 122 to 236, are
    // drawn after them and cover them.
    p.drawRect(QRectF(118, 168, 134, 8));
    p.drawRect(QRectF(118, 186, 134, 8));
    for (int plank = 0; plank < 7; ++plank) {
        const qreal x = 122 + plank * 19;
        QPolygonF board({QPointF(x, 205), QPointF(x, 160), QPointF(x + 6, 152),
                         QPointF(x + 12, 160), QPointF(x + 12, 205)});
        p.drawPolygon(board);
    }
    // The jump's path.
    QPainterPath jump;
    jump.moveTo(80, 210);
    // The curve peaks at t 0.5, at x 185 and y 0.25·210 + 0.5·20 + 0.25·210 = 115, which is why
    // the cat is placed at (185,112).
    jump.quadTo(185, 20, 290, 210);
    p.setPen(QPen(QColor(255, 255, 255, 220), 2.5, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(jump);
    // The cat, stretched out at the top of its jump.
    p.save();
    // The cat is drawn in its own coordinates, tilted 8 degrees. Tail and legs come before the
    // body ellipse, and the ears before the head, so those shapes cover their inner ends.
    p.translate(185, 112);
    p.rotate(-8);
    const QColor ginger(240, 140, 50);
    p.setPen(ScenePen(QColor(150, 70, 20), 1.8));
    p.setBrush(ginger);
    QPainterPath tail;
    tail.moveTo(-30, -4);
    tail.cubicTo(-55, -10, -62, -30, -50, -42);
    tail.cubicTo(-52, -26, -44, -14, -28, 4);
    p.drawPath(tail);
    p.drawLine(QPointF(-22, 6), QPointF(-46, 20));
    p.drawLine(QPointF(22, 6), QPointF(46, 14));
    p.drawEllipse(QRectF(-34, -14, 68, 28));
    for (qreal stripe : {-16.0, -4.0, 8.0})
        p.drawLine(QPointF(stripe, -13), QPointF(stripe + 3, -4));
    const QPointF head(38, -14);
    for (int side : {-1, 1}) {
        QPolygonF ear({head + QPointF(side * 12 - 5, -8), head + QPointF(side * 10, -24),
                       head + QPointF(side * 4, -11)});
        p.drawPolygon(ear);
    }
    p.drawEllipse(head, 15, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 140, 60));
    p.drawEllipse(head + QPointF(-5, -2), 3, 3.5);
    p.drawEllipse(head + QPointF(6, -2), 3, 3.5);
    p.setBrush(QColor(230, 100, 120));
    p.drawEllipse(head + QPointF(1, 4), 2.5, 2);
    p.restore();

    // Each tag pairs a word of the scene with a label and a colour; the two tags with the same
    // label also share the same blue.
    DrawWordTag(p, QPointF(62, 30), Text("rudy"), QColor(70, 165, 70), Text("przymiotnik"));
    DrawWordTag(p, QPointF(185, 30), Text("kot"), QColor(50, 120, 215), Text("rzeczownik"));
    DrawWordTag(p, QPointF(285, 78), Text("wysoko"), QColor(235, 140, 30), Text("przysłówek"));
    DrawWordTag(p, QPointF(58, 118), Text("skacze"), QColor(215, 60, 60), Text("czasownik"));
    DrawWordTag(p, QPointF(160, 224), Text("przez"), QColor(140, 90, 200), Text("przyimek"));
    DrawWordTag(p, QPointF(278, 190), Text("płot"), QColor(50, 120, 215), Text("rzeczownik"));
    DrawPictureFrame(p, size);
}

// Drawn on a 100-unit model with the feet at the origin and scaled by size/100; at size 95 the
// body is 76 wide and about 100 tall. The tufts are drawn first so the body covers their bases.
void drawOwl(QPainter& p, QPointF feet, qreal size) {
    p.save();
    p.translate(feet);
    p.scale(size / 100, size / 100);
    const QColor brown(150, 105, 65);
    p.setPen(ScenePen(QColor(80, 50, 30), 2));
    for (int side : {-1, 1}) {
        QPolygonF tuft(
            {QPointF(side * 30, -88), QPointF(side * 36, -112), QPointF(side * 14, -96)});
        p.setBrush(brown);
        p.drawPolygon(tuft);
    }
    p.setBrush(brown);
    p.drawEllipse(QRectF(-40, -105, 80, 105));
    p.setBrush(QColor(240, 215, 170));
    p.drawEllipse(QRectF(-25, -55, 50, 52));
    for (int side : {-1, 1}) {
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(side * 17, -75), 15, 15);
        p.setBrush(QColor(40, 30, 30));
        // Each pupil sits 2 pixels lower than its eye's centre and 2 pixels nearer the middle.
        p.drawEllipse(QPointF(side * 15, -73), 6, 6);
    }
    // Round reading glasses over the eyes.
    p.setBrush(Qt::NoBrush);
    p.setPen(ScenePen(QColor(60, 60, 70), 2));
    // The rims share the eyes' centres and are 2 pixels wider than the whites.
    p.drawEllipse(QPointF(-17, -75), 17, 17);
    p.drawEllipse(QPointF(17, -75), 17, 17);
    p.setPen(ScenePen(QColor(190, 120, 30), 1.5));
    p.setBrush(QColor(245, 170, 40));
    p.drawPolygon(QPolygonF({QPointF(-6, -64), QPointF(6, -64), QPointF(0, -52)}));
    p.setPen(ScenePen(QColor(200, 130, 40), 3));
    p.drawLine(QPointF(-14, 0), QPointF(-14, 6));
    p.drawLine(QPointF(14, 0), QPointF(14, 6));
    p.restore();
}

// The subject and the predicate: an owl reading on a branch above the sentence that says so.
void paintSubjectAndPredicate(QPainter& p, QSize size) {
    FillGradient(p, QRectF(0, 0, size.width(), size.height()), QColor(40, 50, 120),
                 QColor(120, 90, 170));
    for (const QPointF star : {QPointF(30, 30), QPointF(90, 60), QPointF(300, 110),
                               QPointF(240, 30), QPointF(60, 120), QPointF(320, 60)})
        DrawStar(p, star, 5, QColor(255, 235, 150), QColor(230, 190, 80));
    DrawShadedDisc(p, QPointF(280, 50), 26, QColor(255, 252, 220), QColor(250, 230, 150));
    // The branch.
    p.setPen(ScenePen(QColor(80, 50, 30), 2));
    p.setBrush(QColor(130, 85, 50));
    QPainterPath branch;
    branch.moveTo(0, 128);
    branch.cubicTo(120, 120, 220, 132, 300, 124);
    branch.lineTo(300, 136);
    branch.cubicTo(220, 144, 120, 134, 0, 142);
    branch.closeSubpath();
    p.drawPath(branch);
    for (const QPointF leaf : {QPointF(60, 122), QPointF(250, 120), QPointF(290, 126)}) {
        p.setBrush(QColor(110, 180, 80));
        p.drawEllipse(leaf, 10, 5);
    }
    // The book is drawn after the owl, so it stands in front of it.
    drawOwl(p, QPointF(150, 128), 95);
    DrawOpenBook(p, QPointF(150, 118), 64, QColor(200, 60, 60));

    // The sentence on a card, the subject underlined once and the predicate twice.
    const QRectF card(14, 160, size.width() - 28, 86);
    DrawSoftShadow(p, card, 4);
    p.setPen(ScenePen(QColor(170, 140, 90), 1.5));
    p.setBrush(QColor(255, 250, 232));
    p.drawRoundedRect(card, 10, 10);
    const QFont font = TitleFont(19);
    const QFontMetricsF metrics(font);
    const QString words[] = {Text("Mała"), Text("sowa"), Text("czyta"), Text("książkę.")};
    // Wide gaps leave room for the two labels under the middle words.
    const qreal space = metrics.horizontalAdvance(QLatin1Char(' ')) * 2;
    // The width starts at minus one gap, so four words give their summed widths plus three gaps,
    // and the line is then centred on the card.
    qreal width = -space;
    for (const QString& word : words)
        width += metrics.horizontalAdvance(word) + space;
    qreal x = card.center().x() - width / 2;
    const qreal baseline = card.top() + 34;
    p.setFont(font);
    for (int i = 0; i < 4; ++i) {
        const qreal w = metrics.horizontalAdvance(words[i]);
        // Word 1 is blue and word 2 red; the others are dark.
        const QColor colour = i == 1   ? QColor(40, 100, 210)
                              : i == 2 ? QColor(210, 50, 50)
                                       : QColor(60, 50, 60);
        p.setPen(colour);
        p.drawText(QPointF(x, baseline), words[i]);
        // Word 1 is underlined once at baseline+6, and word 2 twice, at +6 and +10. Each gets two
        // lines of small bold labels in a box reaching 30 pixels past the word on each side,
        // because a label can be wider than its word. The sentence font is restored for the next
        // word.
        if (i == 1 || i == 2) {
            p.setPen(ScenePen(colour, 2));
            p.drawLine(QPointF(x, baseline + 6), QPointF(x + w, baseline + 6));
            if (i == 2)
                p.drawLine(QPointF(x, baseline + 10), QPointF(x + w, baseline + 10));
            QFont small(QStringLiteral("DejaVu Sans"));
            small.setPixelSize(12);
            small.setBold(true);
            p.setFont(small);
            p.drawText(QRectF(x - 30, baseline + 14, w + 60, 18), Qt::AlignCenter,
                       i == 1 ? Text("podmiot") : Text("orzeczenie"));
            p.drawText(QRectF(x - 30, baseline + 30, w + 60, 16), Qt::AlignCenter,
                       i == 1 ? Text("kto? co?") : Text("co robi?"));
            p.setFont(font);
        }
        x += w + space;
    }
    DrawPictureFrame(p, size);
}

// One season's panel: the same tree dressed for the time of year.
void paintSeason(QPainter& p, const QRectF& panel, int season) {
    // `season` indexes `looks`, so it must be 0 to 3.
    struct Look {
        QColor skyTop, skyBottom, ground, leaves;
        const char* name;
    };
    const Look looks[] = {
        {{150, 210, 250}, {230, 245, 255}, {140, 210, 100}, {150, 215, 110}, "wiosna"},
        {{80, 170, 245}, {200, 235, 255}, {95, 175, 70}, {60, 150, 60}, "lato"},
        {{240, 190, 130}, {255, 235, 200}, {190, 160, 80}, {235, 140, 40}, "jesień"},
        {{170, 190, 215}, {235, 240, 250}, {250, 252, 255}, {235, 240, 248}, "zima"},
    };
    const Look& look = looks[season];
    p.save();
    // Clipping keeps the sky, tree and dots inside this quarter. It is lifted before the border,
    // so the 3-pixel line centred on the panel's edge is drawn whole.
    p.setClipRect(panel);
    // The horizon lies 62% of the way down the panel.
    const qreal horizon = panel.top() + panel.height() * 0.62;
    FillGradient(p, QRectF(panel.left(), panel.top(), panel.width(), horizon - panel.top()),
                 look.skyTop, look.skyBottom);
    p.fillRect(QRectF(panel.left(), horizon, panel.width(), panel.bottom() - horizon), look.ground);
    const QPointF base(panel.center().x(), panel.bottom() - 22);
    if (season == 1)
        DrawSun(p, panel.topLeft() + QPointF(28, 26), 11);
    DrawLeafyTree(p, base, 96, look.leaves);
    p.setPen(Qt::NoPen);
    for (int dot = 0; dot < 14; ++dot) {
        // Fourteen spots are spread over the crown: x steps by 37 mod 68 and y by 23 mod 40, so
        // dot 3 lands 9 pixels right of the trunk and 57 above the base.
        const QPointF spot(base.x() - 34 + (dot * 37) % 68, base.y() - 86 + (dot * 23) % 40);
        // Spring puts a blossom on all 14 spots and summer a red fruit on every third (dots 0, 3,
        // 6, 9, 12). Autumn drops leaves 70 to 86 pixels lower, onto the ground, and winter
        // scatters snow over the whole panel instead.
        if (season == 0) {
            p.setBrush(QColor(250, 170, 200));
            p.drawEllipse(spot, 3.5, 3.5);
        } else if (season == 1 && dot % 3 == 0) {
            p.setBrush(QColor(220, 40, 40));
            p.drawEllipse(spot, 3, 3);
        } else if (season == 2) {
            p.setBrush(QColor(200, 80, 30));
            p.drawEllipse(spot + QPointF((dot % 4) * 8, 70 + (dot % 5) * 4), 4, 2.5);
        } else if (season == 3) {
            p.setBrush(Qt::white);
            // Flakes stay above panel.bottom − 30, clear of the caption ribbon in the panel's last
            // 24 pixels.
            p.drawEllipse(QPointF(panel.left() + (dot * 41) % int(panel.width()),
                                  panel.top() + (dot * 29) % int(panel.height() - 30)),
                          2.5, 2.5);
        }
    }
    DrawCaptionRibbon(p, QRectF(panel.center().x() - 40, panel.bottom() - 24, 80, 20),
                      Text(look.name));
    p.restore();
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(panel);
}

void paintSeasons(QPainter& p, QSize size) {
    const qreal w = size.width() / 2.0;
    const qreal h = size.height() / 2.0;
    for (int season = 0; season < 4; ++season)
        paintSeason(p, QRectF((season % 2) * w, (season / 2) * h, w, h), season);
    DrawPictureFrame(p, size);
}

// One still picture: its file name under Extras/ and the function that paints it at a given size.
struct Picture {
    const char* file;
    void (*paint)(QPainter&, QSize);
};

const Picture Pictures[] = {
    {"FCzesci.bmp", paintPartsOfSpeech},
    {"FZdanie.bmp", paintSubjectAndPredicate},
    {"FPory.bmp", paintSeasons},
    {"FDworek.bmp", PaintManor},
    {"NMickiewicz.bmp", PaintLakeAtNight},
    {"NKrasicki.bmp", PaintFableStage},
    {"NKochanowski.bmp", PaintLinden},
    {"NFredro.bmp", PaintTwoFloors},
    {"NKonopnicka.bmp", PaintDwarfAndGirl},
    {"NSienkiewicz.bmp", PaintElephant},
};

} // namespace

std::vector<GeneratedAsset> MultimediaPictureAssets() {
    std::vector<GeneratedAsset> assets;
    for (const Picture& picture : Pictures) {
        assets.push_back({AssetTree::Content,
                          QStringLiteral("Extras/%1").arg(QLatin1String(picture.file)), [picture] {
                              return BitmapFile(
                                  PaintedPicture(MultimediaPictureSize, picture.paint));
                          }});
    }
    // Progress 0 is the film's first frame, so the page's still picture matches the opening of its
    // film.
    assets.push_back({AssetTree::Content, QStringLiteral("Extras/NKrukLis.bmp"),
                      [] { return BitmapFile(CrowAndFoxFrame(0)); }});
    assets.push_back({AssetTree::Content, QStringLiteral("Extras/NOwymienne.bmp"),
                      [] { return BitmapFile(AlternatingVowelFrame(0)); }});
    return assets;
}

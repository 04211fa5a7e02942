/*
 * Paints the room's three moving props from a small integer phase that the caller passes in: the
 * fire, the telephone and the name plate. The fire lays an ember glow, then three nested colour
 * layers of five flame tongues whose heights and leans are sines of the phase, then two crossed
 * logs in front. The telephone draws its base and dial, then builds one transform from the ring
 * value and uses it both to place the handset and to end the cord where the handset sits. The name
 * plate draws a gilt frame, the title and three stars, two of which swell in turn. For a
 * non-negative shine it also sweeps a light band across the board, clipped to the board.
 */
#include "mkdemo/RoomFigures.h"

#include "mkdemo/Painting.h"
#include "mkdemo/RoomPainting.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A flame's tongue standing on `base`, its tip leaning by `sway`.
QPainterPath tongue(QPointF base, qreal width, qreal height, qreal sway) {
    // The outline starts at the base's left corner and rises on two cubic curves to the tip at
    // (x+sway, y−height), then comes back down to the right corner. For example, base (35,334)
    // with width 16, height 48 and sway 0 gives corners at x 27 and 43 and the tip at (35,286).
    const qreal x = base.x();
    const qreal y = base.y();
    QPainterPath path;
    path.moveTo(x - width / 2, y);
    path.cubicTo(x - width / 2, y - height * 0.55, x + sway - width * 0.12, y - height * 0.75,
                 x + sway, y - height);
    path.cubicTo(x + sway + width * 0.12, y - height * 0.75, x + width / 2, y - height * 0.55,
                 x + width / 2, y);
    path.closeSubpath();
    return path;
}

} // namespace

void PaintFire(QPainter& p, int phase) {
    // The phase counts eighths of a full turn, so phases 0 to 7 make one cycle and phase 8 looks
    // like phase 0. Phase 2 gives turn = π/2.
    const qreal turn = 2 * std::numbers::pi * phase / 8;
    // The glow is centred low in the opening and fades to alpha 0 at radius 42. It is drawn as a
    // 42×30 ellipse, so it spreads wider than it is tall.
    QRadialGradient embers(QPointF(53, 336), 42);
    embers.setColorAt(0, QColor(255, 170, 60, 210));
    embers.setColorAt(1, QColor(255, 120, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(embers);
    p.drawEllipse(QPointF(53, 336), 42, 30);

    struct Tongue {
        qreal x, width, height, offset;
    };
    // Each tongue has a base x, a width, a full height and an offset into the sine cycle, so the
    // five tongues rise and fall out of step.
    const Tongue tongues[] = {
        {35, 16, 48, 0.0}, {71, 16, 46, 2.1}, {44, 20, 70, 4.2},
        {62, 20, 64, 1.3}, {53, 24, 82, 3.0},
    };
    // Layers are painted outer red first, then orange, then yellow, each scaled smaller, so every
    // inner flame sits over the one before it.
    const QColor layers[] = {{235, 75, 35}, {255, 150, 35}, {255, 225, 90}};
    const qreal scales[] = {1.0, 0.68, 0.38};
    for (int layer = 0; layer < 3; ++layer) {
        p.setBrush(layers[layer]);
        for (const Tongue& t : tongues) {
            // The height swings between 0.72 and 1.00 of the tongue's full height. The 82-high
            // centre tongue bottoms out at 82×0.72 = 59.04.
            const qreal height = t.height * (0.86 + 0.14 * std::sin(turn + t.offset));
            // Multiplying the offset by 1.7 puts the lean out of step with the height. The tip
            // moves at most 4.5 px either way.
            const qreal sway = 4.5 * std::sin(turn + t.offset * 1.7);
            // Every layer stands on y 334. The inner layers get 4 px extra so their tips still
            // show above the base. For example, the yellow core of the 82-high tongue at full
            // height is 82×0.38+4 = 35.16.
            p.drawPath(tongue(QPointF(t.x, 334), t.width * scales[layer],
                              height * scales[layer] + (layer == 0 ? 0 : 4), sway * scales[layer]));
        }
    }

    // The logs are drawn after the flames, so they sit in front. Each one is rotated ±9° about its
    // own centre, and save/restore keeps that rotation from reaching the next log.
    for (const auto& [centre, angle] :
         {std::pair{QPointF(43, 334), 9.0}, {QPointF(63, 334), -9.0}}) {
        p.save();
        p.translate(centre);
        p.rotate(angle);
        p.setPen(RoomPen(QColor(70, 35, 20), 1));
        p.setBrush(QColor(125, 70, 35));
        p.drawRoundedRect(QRectF(-19, -4.5, 38, 9), 4, 4);
        p.setPen(RoomPen(QColor(90, 50, 25), 0.8));
        p.drawLine(QPointF(-12, -1), QPointF(8, -1));
        p.setBrush(QColor(215, 165, 100));
        // The cut end goes on the log's outer side. The +9° log centred at x 43 shows its end at
        // local x −19, and the −9° log at x 63 shows it at +19.
        const qreal end = angle > 0 ? -19 : 19;
        p.drawEllipse(QPointF(end, 0), 3, 4.5);
        p.restore();
    }
}

void PaintTelephone(QPainter& p, int ring) {
    const QColor red(220, 45, 50);
    const QColor dark = red.darker(170);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    // A flat translucent white ellipse is laid at the base's bottom edge, y 325, before anything
    // else, so the base covers its upper half.
    p.drawEllipse(QPointF(169, 325), 35, 3);

    p.setPen(RoomPen(dark, 1.2));
    p.setBrush(red.darker(120));
    // These two posts are drawn before the base, so the base's curved top, which lies between y
    // 302 and 306, hides their lower ends.
    p.drawRect(QRectF(150.5, 300.5, 4, 6));
    p.drawRect(QRectF(183.5, 300.5, 4, 6));
    QPainterPath base;
    base.moveTo(139, 325);
    base.lineTo(146, 306);
    base.quadTo(169, 302, 192, 306);
    base.lineTo(199, 325);
    base.closeSubpath();
    // The gradient runs across the base's x range, 139 to 199, from lighter on the left to darker
    // on the right. The handset later reuses it as its brush.
    QLinearGradient shine(139, 0, 199, 0);
    shine.setColorAt(0, red.lighter(125));
    shine.setColorAt(1, red.darker(115));
    p.setBrush(shine);
    p.drawPath(base);

    p.setBrush(QColor(255, 248, 225));
    p.setPen(RoomPen(dark, 0.9));
    p.drawEllipse(QPointF(169, 315.5), 7.5, 7.5);
    p.setBrush(QColor(60, 40, 40));
    p.setPen(Qt::NoPen);
    for (int hole = 0; hole < 10; ++hole) {
        // The ten holes sit at 30° steps from −60° to 210°, on radius 5 around the dial's centre.
        // That leaves one 90° stretch with no hole.
        const qreal angle = (hole * 30 - 60) * std::numbers::pi / 180;
        p.drawEllipse(QPointF(169 + std::cos(angle) * 5, 315.5 + std::sin(angle) * 5), 1.1, 1.1);
    }
    p.setBrush(red);
    p.drawEllipse(QPointF(169, 315.5), 2, 2);

    // Ring 0 leaves the handset resting. Any other value lifts it 4 px. Ring 1 tilts it −7°, ring
    // 2 tilts it +7°, and other non-zero values lift it without any tilt.
    const qreal lift = ring == 0 ? 0 : 4;
    const qreal tilt = ring == 1 ? -7 : ring == 2 ? 7 : 0;
    QTransform hold;
    hold.translate(169, 299 - lift);
    hold.rotate(tilt);
    // The curly cord hangs from the base's side in a loop up to the handset's left end.
    const QPointF cordEnd = hold.map(QPointF(-21, 6));
    QPainterPath cord;
    cord.moveTo(141, 320);
    cord.cubicTo(128, 324, 126, 306, cordEnd.x(), cordEnd.y());
    p.setPen(RoomPen(dark, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cord);
    p.setPen(RoomPen(red.lighter(120), 0.8));
    // The coil is shown as one short stroke every 9% of the cord's length, at t = 0.08, 0.17 and
    // so on up to 0.89: ten strokes in all.
    for (qreal t = 0.08; t < 0.95; t += 0.09) {
        const QPointF at = cord.pointAtPercent(t);
        // angleAtPercent returns degrees counter-clockwise with y pointing up. The vector (sin,
        // cos)×1.6 is therefore perpendicular to the cord on screen, giving a 3.2 px stroke across
        // it.
        const qreal angle = cord.angleAtPercent(t) * std::numbers::pi / 180;
        const QPointF across(std::sin(angle) * 1.6, std::cos(angle) * 1.6);
        p.drawLine(at - across, at + across);
    }

    p.save();
    // Passing true combines hold with the painter's current transform instead of replacing it, so
    // any mapping the caller has set still applies to the handset.
    p.setTransform(hold, true);
    p.setPen(RoomPen(dark, 1.2));
    p.setBrush(shine);
    QPainterPath handset;
    handset.addRoundedRect(QRectF(-19, -4.5, 38, 6.5), 3, 3);
    handset.addEllipse(QPointF(-19, 2), 7, 4.8);
    handset.addEllipse(QPointF(19, 2), 7, 4.8);
    // simplified() merges the bar and the two earpiece ellipses into one outline, so the pen
    // strokes no edges where they overlap.
    p.drawPath(handset.simplified());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRoundedRect(QRectF(-13, -3.5, 24, 1.6), 0.8, 0.8);
    p.restore();

    // When the phone is not ringing, painting ends here, so the sound arcs appear only for a
    // non-zero ring.
    if (ring == 0)
        return;
    p.setPen(RoomPen(QColor(250, 190, 30), 1.6));
    p.setBrush(Qt::NoBrush);
    // Each pass draws one arc on each side of the phone, with radii 4 and 7.5. Angles are in
    // sixteenths of a degree: the left arcs cover 130° to 230° and face left, and the right arcs
    // cover −50° to 50° and face right.
    for (const qreal radius : {4.0, 7.5}) {
        p.drawArc(
            QRectF(QPointF(136, 300) - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
            130 * 16, 100 * 16);
        p.drawArc(
            QRectF(QPointF(202, 300) - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
            -50 * 16, 100 * 16);
    }
}

void PaintLogoPlate(QPainter& p, int shine) {
    const QRectF plate(489.5, 296.5, 69, 47);
    p.setPen(RoomPen(QColor(120, 75, 20), 1.2));
    QLinearGradient gilt(plate.topLeft(), plate.bottomRight());
    gilt.setColorAt(0, QColor(255, 230, 120));
    gilt.setColorAt(1, QColor(200, 135, 30));
    p.setBrush(gilt);
    p.drawRoundedRect(plate, 5, 5);
    // The board is inset 3.5 px on every side, so a band of the gilt plate shows round it. It
    // spans x 493 to 555.
    const QRectF board = plate.adjusted(3.5, 3.5, -3.5, -3.5);
    QLinearGradient night(board.topLeft(), board.bottomLeft());
    night.setColorAt(0, QColor(40, 70, 150));
    night.setColorAt(1, QColor(25, 45, 105));
    p.setPen(RoomPen(QColor(150, 100, 30), 0.8));
    p.setBrush(night);
    p.drawRoundedRect(board, 3, 3);

    // The title is centred in a 20 px strip that starts 3 px below the board's top.
    DrawTitle(p, QRectF(board.left(), board.top() + 3, board.width(), 20), Qt::AlignCenter,
              QStringLiteral("Zelmora"), TitleFont(14), QColor(255, 235, 90), QColor(255, 150, 30),
              QColor(20, 30, 80), 2);
    // A non-negative shine gives a twinkle of 1 + 0.5·sin(shine·π/6), which repeats every 12 steps
    // and stays within 0.5 to 1.5. The right star uses 2 − twinkle, so the two outer stars swell
    // in turn. At shine 3 the left radius is 5.1 and the right is 1.7. A negative shine holds both
    // at 3.4, and the middle star never changes.
    const qreal twinkle = shine >= 0 ? 1 + 0.5 * std::sin(shine * std::numbers::pi / 6) : 1;
    DrawStar(p, QPointF(500, 333), 3.4 * twinkle, QColor(255, 230, 90), QColor(200, 140, 30));
    DrawStar(p, QPointF(524, 334), 4.2, QColor(255, 230, 90), QColor(200, 140, 30));
    DrawStar(p, QPointF(548, 333), 3.4 * (shine >= 0 ? 2 - twinkle : 1), QColor(255, 230, 90),
             QColor(200, 140, 30));

    if (shine < 0)
        return;
    p.save();
    p.setClipRect(board);
    // The band starts 14 px left of the board and moves 8 px per step, so x = 479 + 8·shine. Its
    // leftmost corner is at x−6, so part of it is visible only while shine ≤ 10. From shine 11 on,
    // the clip hides all of it.
    const qreal x = board.left() - 14 + shine * 8;
    // The gradient is transparent at both ends and brightest in the middle, so the band's edges
    // fade into the board.
    QLinearGradient band(x, 0, x + 14, 0);
    band.setColorAt(0, QColor(255, 255, 255, 0));
    band.setColorAt(0.5, QColor(255, 255, 255, 150));
    band.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    // The polygon is a parallelogram, x+6 to x+20 at the top and x−6 to x+8 at the bottom, so the
    // band leans right as it rises.
    p.drawPolygon(QPolygonF({QPointF(x + 6, board.top()), QPointF(x + 20, board.top()),
                             QPointF(x + 8, board.bottom()), QPointF(x - 6, board.bottom())}));
    p.restore();
}

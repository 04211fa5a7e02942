#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

// The figures and scenery the multimedia pages' pictures and clips are painted from, so that
// the corner's pictures share one bright, storybook look.

// Every multimedia picture and clip frame has this size: it sits above the page's text.
inline constexpr QSize MultimediaPictureSize(340, 260);

inline const QColor SceneInk(45, 40, 50);

// A pen with round ends and joins in the scenes' outline style.
QPen ScenePen(const QColor& colour, qreal width = 1.6);

// A sky gradient down to `horizon` and two rolling hills of grass below it.
void PaintMeadow(QPainter& p, qreal horizon, const QColor& skyTop, const QColor& skyBottom,
                 const QColor& grass);

// A sun with short rays.
void DrawSun(QPainter& p, QPointF centre, qreal radius);

// A soft light fading out from `colour` at the centre to nothing at `radius`.
void DrawGlow(QPainter& p, QPointF centre, qreal radius, const QColor& colour);

// A round moon or low sun without an outline, lighter in the middle.
void DrawShadedDisc(QPainter& p, QPointF centre, qreal radius, const QColor& middle,
                    const QColor& rim);

// A leafy tree standing on `base`: a trunk and a crown of overlapping balls in `leaves`.
void DrawLeafyTree(QPainter& p, QPointF base, qreal height, const QColor& leaves);

// A white birch with black marks and a light crown.
void DrawBirch(QPainter& p, QPointF base, qreal height);

// What a painted person wears and looks like.
struct PersonLook {
    QColor skin{250, 212, 180};
    QColor hair{110, 70, 40};
    QColor top{60, 120, 210};  // shirt, coat or the upper part of a dress
    QColor bottom{60, 60, 90}; // trousers, or the skirt when `dress` is set
    bool dress = false;
    bool longHair = false;
    QColor hat{Qt::transparent}; // no hat when transparent
};

// A friendly standing figure `height` tall whose feet stand on `feet`; `armRaise` lifts the
// right arm from hanging (0) to straight up (1).
void DrawPerson(QPainter& p, QPointF feet, qreal height, const PersonLook& look,
                qreal armRaise = 0);

// A fox (or, in grey, a wolf) sitting side-on and facing left, its front paws on `feet`;
// `mouthOpen` from 0 to 1.
void DrawFox(QPainter& p, QPointF feet, qreal size, const QColor& fur, qreal mouthOpen = 0);

// A black crow perched facing right, its feet on `feet`; `beakOpen` from 0 to 1.
void DrawCrow(QPainter& p, QPointF feet, qreal size, qreal beakOpen = 0);

// A wedge of yellow cheese with holes, centred on `centre`.
void DrawCheese(QPainter& p, QPointF centre, qreal size);

// A fluffy white lamb facing right, standing on `feet`.
void DrawLamb(QPainter& p, QPointF feet, qreal size);

// A word on a rounded coloured card with a small caption under it.
void DrawWordTag(QPainter& p, QPointF centre, const QString& word, const QColor& fill,
                 const QString& caption = {});

// A caption on a cream ribbon across the bottom of a picture.
void DrawCaptionRibbon(QPainter& p, const QRectF& area, const QString& text);

// A thin dark frame round the whole picture, so it reads as a framed illustration.
void DrawPictureFrame(QPainter& p, QSize size);

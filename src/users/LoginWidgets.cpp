/*
 * Creates the controls the login screens share: a bold label at a given rectangle, and an 82×92
 * sunken frame holding a stretched face picture. ShowFacePicture fills that picture from an image,
 * or clears it when the image is null.
 */
#include "LoginWidgets.h"

#include "controls/FreshOnMouse.h"
#include "platform/Fonts.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>

QLabel* CreateLoginLabel(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    const QFont font = PixelFont(QStringLiteral("MS Sans Serif"), 13, true);
    label->setFont(font);
    label->setGeometry(geometry);
    return label;
}

FacePanel CreateFacePanel(QWidget* parent, QPoint position) {
    auto* panel = new QFrame(parent);
    panel->setGeometry(QRect(position, QSize(82, 92)));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    auto* picture = new TFreshOnMouseImage(panel);
    // Inset by the 1-pixel frame line, so the 80×90 picture fills the 82×92 frame exactly.
    picture->setGeometry(1, 1, 80, 90);
    picture->setScaledContents(true);
    return {panel, picture};
}

void ShowFacePicture(QLabel* picture, const QImage& face) {
    if (face.isNull())
        picture->clear();
    else
        picture->setPixmap(QPixmap::fromImage(face));
}

#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QWidget;
class TFreshOnMouseImage;

// The pieces the three login screens share.

// A label in the screens' bold 13-pixel "MS Sans Serif", drawn straight on the background.
QLabel* CreateLoginLabel(QWidget* parent, const QString& text, const QRect& geometry);

// A face picture, 80×90 and stretched, in a lowered frame whose top-left corner is `position`;
// with no face the background shows through the frame.
struct FacePanel {
    QFrame* panel;
    TFreshOnMouseImage* picture;
};
FacePanel CreateFacePanel(QWidget* parent, QPoint position);

// Shows a face, or nothing for a null picture.
void ShowFacePicture(QLabel* picture, const QImage& face);

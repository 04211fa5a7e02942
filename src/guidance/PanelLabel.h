#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// The one centred line of the correct-answer panels, in their bold 13-pixel font.
QLabel* CreatePanelLabel(QWidget* parent, QRect geometry, const QString& text);

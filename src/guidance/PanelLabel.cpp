/*
 * Builds a panel label with its text, a bold pixel font, its geometry and centred alignment; the
 * parent owns it.
 */
#include "PanelLabel.h"
#include "platform/Fonts.h"

#include <QLabel>

QLabel* CreatePanelLabel(QWidget* parent, QRect geometry, const QString& text) {
    auto* label = new QLabel(text, parent);
    const QFont font = PixelFont(QStringLiteral("MS Sans Serif"), 13, true);
    label->setFont(font);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

#include "PanelLabel.h"

#include <QLabel>

QLabel* CreatePanelLabel(QWidget* parent, QRect geometry, const QString& text) {
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    font.setBold(true);
    label->setFont(font);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

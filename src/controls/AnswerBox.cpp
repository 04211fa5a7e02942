/*
 * Recolours one palette role of a widget, and turns a line edit into a frameless, fixed-height
 * answer box with blue text that starts hidden.
 */
#include "AnswerBox.h"

#include <QLineEdit>

void SetRoleColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

void MakeAnswerBox(QLineEdit& box, const QFont& font, int height) {
    box.setFrame(false);
    box.setFont(font);
    box.setFixedHeight(height);
    SetRoleColour(box, QPalette::Text, PupilBlue);
    box.hide();
}

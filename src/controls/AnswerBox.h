#pragma once

#include <QColor>
#include <QPalette>

class QFont;
class QLineEdit;
class QWidget;

// The blue in which every exercise shows what the pupil typed or marked, and its solutions.
inline const QColor PupilBlue{0, 0, 255};

// One colour for a role in every state of the widget, so that a box disabled at the end of an
// exercise keeps its text as readable as before.
void SetRoleColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);

// Makes a line edit the borderless box the typing exercises lay over their text: the text's
// font and height, what the pupil types in blue, hidden until the exercise places it.
void MakeAnswerBox(QLineEdit& box, const QFont& font, int height);

#pragma once

#include <QList>
#include <QPixmap>

// The choosers' row pictures (ChooserIcon gives their places): small coloured tiles, one
// colour per area of the language as on the exercise chooser's area switches, with a sign of
// what the row opens. Painted here rather than read from the content, as they are part of the
// program's own look. All choosers share one list: the first to be opened paints it, the
// others find it painted.
void PaintChooserIconsOnce(QList<QPixmap>& icons);

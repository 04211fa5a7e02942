#pragma once

#include "mkdemo/GeneratedAsset.h"

#include <QImage>

#include <vector>

// The two short films of the multimedia corner, Extras/N<name>.avi in the content tree, and
// their frames: `progress` runs from 0 (the first frame, also the page's still picture) to 1.

// Krasicki's crow and fox: the fox flatters, the crow caws, the cheese drops into the fox's
// mouth.
QImage CrowAndFoxFrame(qreal progress);

// Word pairs in which "ó" turns into "o": stół – stoły, wóz – wozy, róg – rogi.
QImage AlternatingVowelFrame(qreal progress);

std::vector<GeneratedAsset> MultimediaClipAssets();

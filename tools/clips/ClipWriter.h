#pragma once

#include <QImage>
#include <QString>

#include <vector>

// Encodes frames into an AVI clip of PNG pictures (lossless, and small for painted pictures)
// at the given frame rate. Every frame must have the size of the first; transparency is
// dropped, so frames meant for a black-backed control are painted on black. On failure no
// file is left behind, false is returned and, when error is given, it says why.
bool WriteAviClip(const QString& path, const std::vector<QImage>& frames, int framesPerSecond,
                  QString* error);

#pragma once

#include <QByteArray>
#include <QImage>

#include <string>
#include <vector>

// The bytes of an AVI clip made of `frames` at `framesPerSecond`, encoded through a temporary
// file; a failure raises a ContentError naming `name`, the clip being made.
QByteArray AviClipFile(const std::string& name, const std::vector<QImage>& frames,
                       int framesPerSecond);

#pragma once

#include <QByteArray>
#include <QString>

#include <string>

// The text spoken in Polish by espeak-ng, as a 16-bit PCM wave file. A failure (espeak-ng
// missing or failing) raises a ContentError naming `sourceName`, the file the text came from.
QByteArray SpokenPolish(const QString& text, const std::string& sourceName);

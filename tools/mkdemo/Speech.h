#pragma once

#include <QByteArray>
#include <QString>

#include <string>

// Ravozore's own voice: a deeper variant of espeak-ng's Polish, told apart from the plain one.
inline const QString RavozoreVoice = QStringLiteral("pl+m3");

// The text spoken in Polish by espeak-ng (in `voice`, an espeak-ng voice name), as a 16-bit PCM
// wave file. A failure (espeak-ng missing or failing) raises a ContentError naming
// `sourceName`, the file the text came from.
QByteArray SpokenPolish(const QString& text, const std::string& sourceName,
                        const QString& voice = QStringLiteral("pl"));

#pragma once

#include "navigation/Catalogue.h"

#include <QByteArray>
#include <QRgb>
#include <QString>

#include <string>
#include <vector>

// The demo installation as the build leaves it: the installation tree and the content tree
// beside it.
QString DemoInstallRoot();
QString DemoContentRoot();

// A file's bytes; empty when it cannot be read.
QByteArray FileBytes(const QString& path);

// A file's lines as the program reads them.
std::vector<std::string> FileLines(const QString& path);

// The demo's _Spis.txt read by the program's reader.
ExerciseCatalogue DemoCatalogue();

// How far apart two colours are, as a distance in RGB space.
int ColourDistance(QRgb a, QRgb b);

// A wave file's format, read from its chunks, and its 16-bit samples; all 0 and none when the
// bytes are no RIFF wave.
struct WaveInfo {
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<qint16> samples;

    double seconds() const;
    int peak() const;
};
WaveInfo ReadWave(const QByteArray& bytes);

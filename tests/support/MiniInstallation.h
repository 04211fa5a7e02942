#pragma once

#include "TempTree.h"

#include <QRgb>
#include <QString>

#include <string>

// A small installation and content tree that a Program can start on: Dravik.ini, the first
// advice page, the backgrounds, the 34 button pictures and a face list of FaceCount faces,
// all painted plainly; the choosers' backgrounds, area switches and click sound; the main
// room's picture, its ten button pictures and its ten clips (tests/support/MiniClips.cpp); the
// narrators' pictures and a short silent voice for every comment; the settings screen's
// background and the credits page ("Zespół Zelmory"). No pupils are registered.
class MiniInstallation {
public:
    // The one colour of every area switch picture, by the switch's state.
    static constexpr QRgb AreaSwitchOnColour = qRgb(240, 140, 30);
    static constexpr QRgb AreaSwitchOffColour = qRgb(190, 190, 190);

    MiniInstallation();

    static constexpr int FaceCount = 3;
    // The one colour of face 1..FaceCount's picture.
    static QRgb faceColour(int face);

    QString installRoot() const; // with its trailing separator
    QString contentRoot() const;
    // Writes Dravik.ini with the given flag values (O_Info … O_Animki2, six characters).
    void writeSettings(const std::string& flags);
    void remove(const std::string& relative) const;
    const TempTree& tree() const { return m_tree; }

private:
    TempTree m_tree;
};

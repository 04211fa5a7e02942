#pragma once

#include "TempTree.h"

#include <QString>

#include <string>

// A small installation and content tree that a Program can start on: Dravik.ini, the first
// advice page, the backgrounds and the 34 button pictures, all painted plainly; the main
// room's picture, its ten button pictures and its ten clips (tests/support/MiniClips.cpp).
class MiniInstallation {
public:
    MiniInstallation();

    QString installRoot() const; // with its trailing separator
    QString contentRoot() const;
    // Writes Dravik.ini with the given flag values (O_Info … O_Animki2, six characters).
    void writeSettings(const std::string& flags);
    void remove(const std::string& relative) const;
    const TempTree& tree() const { return m_tree; }

private:
    TempTree m_tree;
};

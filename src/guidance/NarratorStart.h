#pragma once

#include "shell/SharedServices.h"

class NarratorScreen;

// Starts the three narrators, one at a time: a comment asked for while one speaks is dropped.
class NarratorStart final : public NarratorLauncher {
public:
    NarratorStart(SharedServices& services, NarratorScreen& girl, NarratorScreen& ravozore,
                  NarratorScreen& boy);

    void StartNarrator(char narrator, QPoint at, const std::string& comment) override;

private:
    SharedServices& m_services;
    NarratorScreen& m_girl;
    NarratorScreen& m_ravozore;
    NarratorScreen& m_boy;
    // From the first check to the screen's closing, so that a request arriving during the
    // short wait before the voice cannot start a second narrator.
    bool m_starting = false;

    NarratorScreen* ScreenFor(char narrator);
};

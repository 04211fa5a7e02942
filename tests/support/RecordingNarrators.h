/*
 * Records each narrator start, in order, instead of showing a narrator. comments() gives just the
 * comment names in that same order.
 */
#pragma once

#include "shell/SharedServices.h"

#include <string>
#include <vector>

// Listens to the narrator starts instead of showing the narrators.
class RecordingNarrators final : public NarratorLauncher {
public:
    void StartNarrator(char narrator, QPoint at, const std::string& comment) override {
        started.push_back({narrator, at, comment});
    }
    // Builds a new list on each call.
    std::vector<std::string> comments() const {
        std::vector<std::string> names;
        for (const Start& start : started)
            names.push_back(start.comment);
        return names;
    }

    struct Start {
        char narrator;
        QPoint at;
        std::string comment;
    };
    std::vector<Start> started;
};

#pragma once

#include "app/Program.h"

#include <QWidget>

#include <vector>

// Listens to the requests to show a kind's correct answers, and whether the panel that asked
// was still up at that moment.
class RecordingSolutions final : public SolutionDisplay {
public:
    explicit RecordingSolutions(const QWidget& panel)
        : m_panel(panel) {}

    void ShowSolution(int kindNumber) override {
        kinds.push_back(kindNumber);
        panelVisibleAtRequest = m_panel.isVisible();
    }

    std::vector<int> kinds;
    bool panelVisibleAtRequest = false;

private:
    const QWidget& m_panel;
};

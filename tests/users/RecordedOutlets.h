#pragma once

#include "shell/CommentsAndSounds.h"
#include "shell/ContentError.h"
#include "shell/ProblemReport.h"
#include "users/ResultStore.h"
#include "users/SummaryPanel.h"

#include <string>
#include <string_view>
#include <vector>

// Stands in for the summary panel, the narrators and sounds, the pupil's file and the message
// boxes, and writes down what reaches each of them, in order, so that a test can also tell
// what came first.
class RecordedOutlets final : public SummaryPanel,
                              public CommentsAndSounds,
                              public ResultStore,
                              public ProblemReport {
public:
    void ShowResult(int percent, const std::string& entryTitleCp1250) override {
        events.push_back("summary " + std::to_string(percent) + " % " + entryTitleCp1250);
    }
    void PlayComment(const std::string& name) override { events.push_back("comment " + name); }
    void PlaySound(std::string_view name, bool force) override {
        events.push_back((force ? "forced sound " : "sound ") + std::string(name));
    }
    bool SaveResults() override {
        events.push_back("save");
        return true;
    }
    void ReportContentError(const ContentError& error) override {
        events.push_back("error " + error.file() + ":" + std::to_string(error.line()));
    }
    void ReportProblem(const std::string& text) override { events.push_back("problem " + text); }

    std::vector<std::string> events;
};

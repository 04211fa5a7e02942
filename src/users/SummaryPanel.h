#pragma once

#include <string>

// The panel that tells the pupil how an entry ended.
class SummaryPanel {
public:
    virtual ~SummaryPanel() = default;
    // Shows the percentage and the entry's title, Windows-1250 bytes as the catalogue holds
    // them, without waiting for the pupil.
    virtual void ShowResult(int percent, const std::string& entryTitleCp1250) = 0;
};

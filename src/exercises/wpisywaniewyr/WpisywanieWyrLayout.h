#pragma once

#include "WpisywanieWyrExercise.h"
#include "shell/ScreenRect.h"
#include "shell/TextMeasure.h"

#include <string>
#include <vector>

// Where one item lands on the screen.
struct WpisywanieWyrRow {
    ScreenRect Prompt;
    ScreenRect Field;   // the answer's text
    ScreenRect Picture; // the field picture behind it, a little larger
    ScreenRect EditBox; // the edit box while the field is current
};

// The items one under the other from the work area's corner, each prompt followed by its field.
// Prompts and answers are measured in the bold prompt font; every field is as wide as the
// widest accepted answer needs, so no answer is ever cut.
class WpisywanieWyrLayout {
public:
    static constexpr int EditBoxHeight = 20;

    WpisywanieWyrLayout(const WpisywanieWyrExercise& exercise, const TextMeasure& boldMeasure,
                        int workAreaLeft, int workAreaTop);

    int PromptWidth() const { return m_promptWidth; }
    int FieldWidth() const { return m_fieldWidth; }
    const std::vector<WpisywanieWyrRow>& Rows() const { return m_rows; }
    // The smallest rectangle that holds every row, for the checker's test against the screen.
    ScreenRect Extent() const;

    // A layout that runs under the button column or below the screen would leave rows half
    // shown: raises a ContentError for `fileName` naming the limit.
    void RequireOnStage(const std::string& fileName) const;

    static constexpr int ButtonColumnLeft = 573;
    static constexpr int StageHeight = 480;

private:
    int m_promptWidth = 0;
    int m_fieldWidth = 0;
    std::vector<WpisywanieWyrRow> m_rows;
};

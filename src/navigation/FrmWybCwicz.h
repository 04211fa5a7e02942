#pragma once

#include "navigation/ChooserLists.h"
#include "navigation/ChooserScreen.h"

#include <functional>
#include <string>
#include <vector>

class TFreshOnMouse;
class TFreshOnMouseImage;
class TWybTestForm;

// The exercise chooser: every exercise in alphabetical order, narrowed by four area switches
// (Fleksja, Składnia, Słowotwórstwo, Fonetyka); it starts the chosen exercise and opens the
// test chooser for the areas switched on. It stays open under the exercise it started, and the
// pupil comes back to it when that exercise closes.
class TWybCwiczForm : public ChooserScreen {
    Q_OBJECT

public:
    TWybCwiczForm(const ScreenKit& kit, const ChooserData& data, Launcher& launcher,
                  QWidget* stage);

    // From the main room: every exercise listed, all four areas on. Returns once the chooser
    // has closed; the main room's idle animations rest meanwhile.
    void Open();
    // The test chooser its Test button opens.
    void SetTestChooser(TWybTestForm* chooser) { m_testChooser = chooser; }
    // From the handbook: these entries in the given order, no area switches, no tests; the
    // chooser closes once it has started an exercise, which then lies over the handbook.
    void OpenForPage(const std::vector<int>& entries);
    // Told the name of every entry the chooser starts (the handbook remembers its area).
    void SetStartListener(std::function<void(const std::string&)> listener) {
        m_startListener = std::move(listener);
    }
    bool OpenedFromHandbook() const { return m_fromHandbook; }

    TFreshOnMouseImage* Img_Fleksja;
    TFreshOnMouseImage* Img_Skladnia;
    TFreshOnMouseImage* Img_Slownictwo;
    TFreshOnMouseImage* Img_Fonetyka;
    TFreshOnMouse* Label2; // "Fleksja"
    TFreshOnMouse* Label3; // "Składnia"
    TFreshOnMouse* Label5; // "Słowotwórstwo"
    TFreshOnMouse* Label4; // "Fonetyka"
    TTransparentButton* btn_Test;

protected:
    int RowIcon(int entry) const override;
    void StartEntry(int entry) override;

private:
    AreaSelection m_areas = AllAreas;
    TWybTestForm* m_testChooser = nullptr;
    std::function<void(const std::string&)> m_startListener;
    bool m_fromHandbook = false;

    void ShowAreaSwitches(bool visible);

    TFreshOnMouseImage* AreaImage(ChooserArea area) const;
    TFreshOnMouse* AreaLabel(ChooserArea area) const;
    void ShowArea(ChooserArea area);
    void ToggleArea(ChooserArea area);
    void RebuildList();
};

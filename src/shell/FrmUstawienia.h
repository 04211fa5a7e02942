#pragma once

#include "shell/Screen.h"

#include <array>

class QLabel;
class SettingsKeeper;
class TFreshOnMouseImage;
class TTransparentButton;
struct Settings;

// The six options of the settings file as tick-box switches with their captions. A click
// switches an option at once for the rest of the run; "Wyjście" also writes the file, while
// Escape or the screen losing its place as the active one leave the file as it was.
class TUstawieniaForm : public Screen {
    Q_OBJECT

public:
    static constexpr int SwitchCount = 6;
    // Below ContentRoot.
    static constexpr char BackgroundPicture[] = "\\Back\\Ustawie.bmp";

    TUstawieniaForm(const ScreenKit& kit, SettingsKeeper& settings, QWidget* stage);

    // Shows the screen modally; returns once it has closed.
    void Open();

    // Switches the option of a switch (in table order, from 0) on or off.
    void FlipSwitch(int index);
    // Closes the screen and writes the settings file.
    void btn_ZamknijClick();

    // 1 while the switch's option is on, 0 while it is off.
    int Tag(int index) const { return m_tags[static_cast<std::size_t>(index)]; }
    TFreshOnMouseImage* Switch(int index) const {
        return m_switches[static_cast<std::size_t>(index)];
    }
    QLabel* Caption(int index) const { return m_captions[static_cast<std::size_t>(index)]; }

    TFreshOnMouseImage* img_info;
    TFreshOnMouseImage* img_czytaj_info;
    TFreshOnMouseImage* img_czytaj_rady;
    TFreshOnMouseImage* img_animki;
    TFreshOnMouseImage* img_intro;
    TFreshOnMouseImage* img_animki2;
    // The four pictures a switch shows: on, off, on under the mouse, off under the mouse.
    QLabel* img_True;
    QLabel* Img_False;
    QLabel* Img_OnMouse2;
    QLabel* Img_OnMouse;
    TTransparentButton* btn_Zamknij;

    void ActiveChanged(bool active) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    SettingsKeeper& m_settings;
    std::array<TFreshOnMouseImage*, SwitchCount> m_switches{};
    std::array<QLabel*, SwitchCount> m_captions{};
    std::array<int, SwitchCount> m_tags{};

    void ShowSwitch(int index, bool underMouse);
};

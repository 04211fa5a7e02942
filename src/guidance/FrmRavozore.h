#pragma once

#include "guidance/AdvicePage.h"
#include "shell/Screen.h"

#include <string>

class PaintBox;
class QLabel;
struct AdviceList;
struct Settings;
class QPainter;
class TTransparentButton;

// Ravozore's advice panel: the pages of the program's advice list, one at a time, scrolled
// line by line, and read aloud when the pupil wants it so.
class TRavozoreForm : public Screen {
    Q_OBJECT

public:
    TRavozoreForm(const ScreenKit& kit, AdviceList& advice, const Settings& settings,
                  QWidget* stage);

    // Lays out the advice page of that name, sets the scroll buttons, shows the next-page
    // button when a page follows, and reads the page aloud or silences the sound player as
    // the settings say. A page that cannot be read is reported, naming its file, and false is
    // answered; what was on show stays.
    bool LoadAdvicePage(const std::string& name);

    const AdvicePage& Page() const { return m_page; }
    const std::string& PageOnShow() const { return m_pageOnShow; }

    PaintBox* DXRamka;
    TTransparentButton* _UP;
    TTransparentButton* _DN;
    TTransparentButton* btn_back;
    TTransparentButton* btn_next;
    TTransparentButton* btn_Zamknij;
    QLabel* Label1;

    void btn_nextClick();
    void btn_backClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void ActiveChanged(bool active) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AdviceList& m_advice;
    const Settings& m_settings;
    AdvicePage m_page;
    std::string m_pageOnShow;

    void PaintText(QPainter& painter);
    void ShowScrollButtons();
    // Moves to another page of the list; a page that cannot be read leaves everything as it
    // was, the page number included.
    void TurnTo(int page);
    void PlayPage();
    // Ends the reading, then closes.
    void StopAndClose();
};

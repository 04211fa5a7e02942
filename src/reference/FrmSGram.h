#pragma once

#include "shell/Screen.h"

#include <functional>
#include <string>

class HandbookHistory;
class PageMenu;
class PageViewer;
class TTransparentButton;

// The grammar dictionary screen the handbook's "Wstecz" opens when the history reaches a
// grammar dictionary page: it steps on through the same history, showing grammar pages itself
// and handing every other page back to the handbook.
class TSGramForm : public Screen {
    Q_OBJECT

public:
    // `showInHandbook` loads a handbook page of the history into the handbook.
    TSGramForm(const ScreenKit& kit, HandbookHistory& history,
               std::function<void(const std::string&)> showInHandbook, QWidget* stage);

    // Shows the history's current entry, a grammar page, modally; false, nothing shown, when
    // the page cannot be loaded.
    bool ShowCurrentEntry();
    void btn_backClick();
    void btn_nextClick();

    PageViewer* FrameViewer1;
    TTransparentButton* btn_back;
    TTransparentButton* btn_next;
    TTransparentButton* btn_Koniec;
    TTransparentButton* btn_Left;
    TTransparentButton* btn_Right;
    PageMenu* PopupMenu1;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    HandbookHistory& m_history;
    std::function<void(const std::string&)> m_showInHandbook;

    bool LoadGrammarPage(const std::string& address);
    void ShowStep();
};

#pragma once

#include "shell/Screen.h"

#include <string>
#include <vector>

class PageMenu;
class PageViewer;
class TTransparentButton;
struct DictionaryPageList;
struct MultimediaList;

// The dictionary page screen: one page of the dictionary page list in the page viewer over the
// background of its dictionary, the multimedia button when the page has multimedia pages,
// stepping to the neighbouring pages of the list (buttons with their titles as hints, and the
// left and right arrow keys), and the font and print menu. Esc or "Wyjście" closes it.
class TS_Universal2Form : public Screen {
    Q_OBJECT

public:
    TS_Universal2Form(const ScreenKit& kit, const std::vector<std::string>& dictionaryIndex,
                      DictionaryPageList& pages, MultimediaList& multimedia, QWidget* stage);

    // Shows the list's current page (its multimedia list already filled), modally or not.
    // False, and the screen not shown, when there is no current page or it cannot be loaded.
    bool ShowCurrentPage(bool modal);
    // One page back (-1) or on (+1) in the list, with its background and multimedia pages.
    void Step(int direction);

    PageViewer* FrameViewer1;
    TTransparentButton* btn_Left;
    TTransparentButton* btn_Right;
    TTransparentButton* btn_Multimedia;
    TTransparentButton* btn_Koniec;
    PageMenu* PopupMenu2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const std::vector<std::string>& m_index;
    DictionaryPageList& m_pages;
    MultimediaList& m_multimedia;

    // Loads the current page and its background; false, reported, when the page is missing.
    bool LoadCurrentPage();
    void ShowNeighbours();
};

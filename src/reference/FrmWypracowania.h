#pragma once

#include "reference/EssayNavigation.h"
#include "shell/Screen.h"

#include <string>
#include <vector>

class PageMenu;
class PageViewer;
class QTimer;
class RandomSource;
class TS_Universal2Form;
class TTransparentButton;
struct DictionaryPageList;
struct EssayListRow;
struct MultimediaList;
struct Pupil;

// What the essay screen reads and fills: the essays, the dictionary index with the page list
// and multimedia list the biography page screen shows, and who is reading.
struct EssayData {
    const std::vector<EssayListRow>& essays;
    const std::vector<std::string>& dictionaryIndex;
    DictionaryPageList& pages;
    MultimediaList& multimedia;
    const Pupil& pupil;
    RandomSource& random;
};

// A model essay in the page viewer over the whole stage: stepping to the neighbouring essays
// (buttons with their titles as hints, and the left and right arrow keys), the biography of the
// writer the essay is about, the font and print menu, and Ravozore's one comment while the
// pupil reads. It stays above the essay chooser, which remains open beneath it.
class TWypracowaniaForm : public Screen {
    Q_OBJECT

public:
    // Ravozore may speak after this long on the screen.
    static constexpr int CommentInterval = 70000;

    TWypracowaniaForm(const ScreenKit& kit, const EssayData& data, TS_Universal2Form& pageScreen,
                      QWidget* stage);

    // Shows essay `number` (1-based) of the list with its buttons. False when its page cannot
    // be loaded: that is reported, and the essay on show stays with its buttons.
    bool ShowEssay(int number);
    // Opens essay `number` from the chooser and brings the screen up. `rearmComment` lets
    // Ravozore speak again; false when nothing could be shown.
    bool OpenEssay(int number, bool rearmComment);
    // The essay before (-1) or after (+1) the one on show; nothing at either end.
    void Step(int direction);

    int EssayNumber() const { return m_number; }
    bool CommentGiven() const { return m_comment.Given(); }

    void btn_BiogrClick();
    void btn_KoniecClick();
    void Timer1Timer();

    PageViewer* FrameViewer1;
    TTransparentButton* btn_back;
    TTransparentButton* btn_next;
    TTransparentButton* btn_Biogr;
    TTransparentButton* btn_Koniec;
    PageMenu* PopupMenu1;
    QTimer* Timer1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    EssayData m_data;
    TS_Universal2Form& m_pageScreen;
    EssayComment m_comment;
    int m_number = 0;

    // The arrow keys step while the matching button shows; answers whether the key was one.
    bool ArrowKey(int key);
};

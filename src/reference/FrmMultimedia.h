#pragma once

#include "shell/Screen.h"

#include <QTimer>

#include <array>
#include <memory>
#include <string>

class MultimediaLayer;
class MultimediaPlayback;
class QLabel;
class TShadow;
class TTransparentButton;
struct MultimediaList;
struct MultimediaPage;

// The multimedia viewer: one page of the multimedia list — its background, its picture with a
// drop shadow, its heading, three caption layers over one another, and its sound or clip with
// play, pause and rewind and a progress bar — with stepping through the list and closing.
class TMultimediaForm : public Screen {
    Q_OBJECT

public:
    TMultimediaForm(const ScreenKit& kit, MultimediaList& list, QWidget* stage);
    ~TMultimediaForm() override;

    // Shows the list's current page (the list already filled), modally or beside the screen
    // that opened it, with the stepping buttons the list's length asks for. False, and the
    // viewer not shown, when the page cannot be shown; the reason has been reported.
    bool ShowCurrentPage(bool modal);
    // Reads and shows a page below "\Extras\" (file name with ".txt"). A page, picture,
    // background or media file that cannot be used is reported and changes nothing.
    bool LoadMultimediaPage(const std::string& name);
    // One page back (-1) or on (+1) in the list.
    void Step(int direction);

    void lbl_playClick();
    void lbl_PauseClick();
    void lbl_StopClick();
    void Timer1Timer();

    // The page's picture, or a clip's pictures when its media is a clip.
    QWidget* PictureControl() const;

    QLabel* Image1;
    TShadow* IntensityFilter1;
    QLabel* lbl_Naglowek;
    std::array<MultimediaLayer*, 3> DXRamka;
    TTransparentButton* lbl_play;
    TTransparentButton* lbl_Pause;
    TTransparentButton* lbl_Stop;
    QWidget* Image3;
    QWidget* Panel1;
    TTransparentButton* btn_back;
    TTransparentButton* btn_next;
    TTransparentButton* btn_zamknij;
    QTimer Timer1;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    MultimediaList& m_list;
    std::unique_ptr<MultimediaPlayback> m_playback;

    void ShowPaging();
    void SetBar(int percent);
    // Stops the page's media and lets it go.
    void ReleaseMedia();
};

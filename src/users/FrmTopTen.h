#pragma once

#include "shell/Screen.h"
#include "users/TopTenRanking.h"

#include <array>
#include <string>
#include <vector>

class QLabel;
class TFreshOnMouseImage;
class TTransparentButton;

// The five best players of the installation on a podium, with their faces. A player's
// points appear while the mouse rests on their face.
class TTopTenForm : public Screen {
    Q_OBJECT

public:
    TTopTenForm(const ScreenKit& kit, QWidget* stage);

    // Puts the first five players of a ranking (RankPlayers gives at least five) on their
    // places. Face numbers count from 1 in `faceNames`, the face list; a face that cannot be
    // shown is reported and left empty.
    void ShowRanking(const std::vector<RankedPlayer>& ranking,
                     const std::vector<std::string>& faceNames);

    // Index 0 is place 1. Named img_face_1 … img_face_5, name_1 … name_5, their black copies
    // name_1A … name_1E, and the hidden points total_1 … total_5.
    std::array<TFreshOnMouseImage*, ShownPlaces> img_face;
    std::array<QLabel*, ShownPlaces> name;
    std::array<QLabel*, ShownPlaces> nameShadow;
    std::array<QLabel*, ShownPlaces> total;
    // The points under the mouse, white over a silver copy.
    QLabel* Label2;
    QLabel* Label1;
    TTransparentButton* btn_Zakoncz;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ShowPoints(int place);
    void ClearPoints();
    QPixmap FacePicture(int face, const std::vector<std::string>& faceNames);
};

#pragma once

#include "shell/Screen.h"

#include <QList>
#include <QPixmap>

#include <string>
#include <vector>

class ExerciseCatalogue;
class Launcher;
class QEvent;
class QLabel;
class QListWidget;
class ResultTable;
class TSKDrawList2;
class TTransparentButton;

// What the choosers list and start from: the catalogue, the signed-in pupil's results for the
// statistics line, and the small pictures before the rows (painted when a chooser first opens,
// so that they cost the program's start nothing).
struct ChooserData {
    const ExerciseCatalogue& catalogue;
    const ResultTable& results;
    QList<QPixmap>& rowIcons;
};

// The look of every chooser's list: rows 18 pixels high in "MS Sans Serif" 13 pixels, each
// with its small picture, light on a cream card.
void StyleChooserList(TSKDrawList2& list, const QRect& place, const QList<QPixmap>& icons);

// Lists the titles (Windows-1250) with their row values, replacing what the list held.
void FillChooserList(TSKDrawList2& list, const std::vector<std::string>& titles,
                     const std::vector<int>& values);

// A row's whole text as the hint over it when it is wider than the list less `margin`;
// otherwise none. Measured only for the row under the mouse: measuring every title of a long
// list would slow each listing down.
QString WideRowHint(const QListWidget& list, int row, int margin);
// Answers a hint request on the list's rows with WideRowHint; true when the event was one.
bool ShowWideRowHint(const QListWidget& list, int margin, const QObject* watched, QEvent* event);
// The first row the list shows.
int TopVisibleRow(const QListWidget& list);

// What the three choosers share: a 555×300 screen over its background with a list of
// catalogue titles, each row carrying its entry number and drawn with a small picture; the
// statistics line of the selected row; O.K., a double click or Enter to start the selected
// entry, and a close button. Escape closes the chooser; Alt+F4 asks whether to quit.
class ChooserScreen : public Screen {
    Q_OBJECT

public:
    TSKDrawList2* ListBox1;
    TTransparentButton* btn_OK;
    TTransparentButton* btn_zamknij;
    QLabel* lbl_data;
    QLabel* lbl_Procent;
    // Kept for the run count, never shown.
    QLabel* lbl_IleRazy;

protected:
    // `background` is a fragment below ContentRoot, loaded on show and released on hide.
    ChooserScreen(const ScreenKit& kit, const ChooserData& data, Launcher& launcher,
                  const QString& background, int listWidth, const QString& okHint, QWidget* stage);

    // The background loaded at the next showing, a fragment below ContentRoot.
    void SetBackground(const QString& background) { m_background = background; }
    // Lists the entries' titles in the given order and selects the first row.
    void FillList(const std::vector<int>& entries);
    // The selected row's entry; 0 while the list is empty.
    int SelectedEntry() const;

    // The picture drawn before a row, by the row's entry.
    virtual int RowIcon(int entry) const = 0;
    // Starts the entry the pupil chose.
    virtual void StartEntry(int entry) = 0;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void ActiveChanged(bool active) override;
    void keyPressEvent(QKeyEvent* event) override;

    const ChooserData& m_data;
    Launcher& m_launcher;

private:
    QString m_background;

    void ShowStatistics();
    void StartSelected();
};

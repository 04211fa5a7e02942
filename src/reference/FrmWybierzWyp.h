#pragma once

#include "shell/Screen.h"

#include <QList>
#include <QPixmap>

#include <vector>

class QLabel;
class TSKDrawList2;
class TTransparentButton;
class TWypracowaniaForm;
struct EssayListRow;

// The essay chooser: the titles of all model essays with the description of the selected one
// beneath, opening the chosen essay in the essay screen above it. It stays open beside the
// main room; Escape or "Wyjście" closes it.
class TWybierzWypForm : public Screen {
    Q_OBJECT

public:
    // `rowIcons` are the row pictures all choosers share, painted when the first one needs them.
    TWybierzWypForm(const ScreenKit& kit, const std::vector<EssayListRow>& essays,
                    QList<QPixmap>& rowIcons, TWypracowaniaForm& essayScreen, QWidget* stage);

    // Lists the titles afresh, selects the first and shows the chooser beside the room.
    void Open();
    // Opens the selected essay; `rearmComment` lets Ravozore speak again while it is read.
    void OpenSelected(bool rearmComment);
    // The hint of a row under the mouse: its title when the list is too narrow for it, else
    // none.
    QString RowHint(int row) const;

    TSKDrawList2* ListBox1;
    QLabel* Label1;
    TTransparentButton* btn_OK;
    TTransparentButton* btn_zamknij;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const std::vector<EssayListRow>& m_essays;
    QList<QPixmap>& m_rowIcons;
    TWypracowaniaForm& m_essayScreen;

    void ShowDescription(int row);
};

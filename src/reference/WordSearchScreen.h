#pragma once

#include "shell/Screen.h"

#include <string>

class QLabel;
class QLineEdit;
class TTransparentButton;

// A chooser list the word search runs over: its rows' texts as the files hold them, the row on
// show at its top, and opening the selected row.
class SearchableList {
public:
    virtual ~SearchableList() = default;
    virtual int RowCount() const = 0;
    // The row's text in Windows-1250.
    virtual const std::string& RowText(int row) const = 0;
    virtual void SelectRow(int row) = 0;
    // The first row the list shows.
    virtual int TopRow() const = 0;
    // Opens the selected row; nothing without a selection.
    virtual void OpenSelectedRow() = 0;
};

// The word search of the reference choosers: finds the typed text in the rows (ASCII letters
// in either case, Polish letters as typed), row after row downwards with "Następne" and Enter,
// selects each find in the chooser, and opens the selected row with "Wybierz" (with no text
// typed, the row at the top of the list).
class WordSearchScreen : public Screen {
    Q_OBJECT

public:
    static constexpr int LongestText = 38;

    // Shows the search modally above the chooser; returns once it has closed.
    void Open();

    QLabel* Label1;
    QLineEdit* Edit1;
    TTransparentButton* btn_Nast;
    TTransparentButton* btn_OK;
    TTransparentButton* btn_Anuluj;

    void btn_NastClick();
    void btn_OKClick();

protected:
    // `background` is a fragment below the content root, loaded on show and released on hide.
    WordSearchScreen(const ScreenKit& kit, SearchableList& list, QString background,
                     QWidget* stage);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    SearchableList& m_list;
    QString m_background;
    int m_row = 0;
    bool m_found = false;
};

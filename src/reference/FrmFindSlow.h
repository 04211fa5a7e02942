#pragma once

#include "shell/Screen.h"

class QLabel;
class QLineEdit;
class TTransparentButton;
class TWybierzCosForm;

// The word search over the dictionary chooser's rows: finds the typed text in the titles
// (ASCII letters in either case, Polish letters as typed), row after row downwards with
// "Następne", selects each find in the chooser, and opens it with "Wybierz".
class TFindSlowForm : public Screen {
    Q_OBJECT

public:
    static constexpr int LongestText = 38;

    TFindSlowForm(const ScreenKit& kit, TWybierzCosForm& chooser, QWidget* stage);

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
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TWybierzCosForm& m_chooser;
    int m_row = 0;
    bool m_found = false;

    void EditReturnPressed();
};

#pragma once

#include "shell/Screen.h"

class QFrame;
class TLoginForm;
struct PupilAccounts;
class QLabel;
class TTransparentButton;

// A pupil picks another face: the one they have beside a candidate browsed with the arrows.
// O.K. rewrites their registry line with the candidate. Alt+F4 ends the program at once.
class TChangeFaceForm : public Screen {
    Q_OBJECT

public:
    TChangeFaceForm(const ScreenKit& kit, PupilAccounts& accounts, TLoginForm& login,
                    QWidget* stage);

    // Shows the dialog modally for the pupil with the 1-based registry number `userNumber`.
    void Open(int userNumber);

    // The pupil's 1-based number in the registry.
    int Tag = 0;
    // The face on offer, 1-based in the face list.
    int Candidate() const { return m_candidate; }

    QLabel* Label1;
    QLabel* Label2;
    QFrame* Panel1;
    QFrame* Panel2;
    QLabel* img_face_a;
    QLabel* Img_face_b;
    TTransparentButton* btn_back;
    TTransparentButton* btn_next;
    TTransparentButton* btn_OK;
    TTransparentButton* btn_Anuluj;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    PupilAccounts& m_accounts;
    TLoginForm& m_login;
    void ShowCandidate(int face);
    void ApplyChange();

    int m_candidate = 0;
};

#pragma once

#include "shell/Screen.h"

class QFrame;
class TLoginForm;
struct PupilAccounts;
class QLabel;
class QLineEdit;
class TFreshOnMouse;
class TTransparentButton;

// A new pupil types their name, picks a face (or brings one from disk) and says whether they
// are a girl or a boy. O.K. makes the account, thanks them, signs them in and opens the main
// room. Alt+F4 ends the program at once.
class TNewLoginFOrm : public Screen {
    Q_OBJECT

public:
    TNewLoginFOrm(const ScreenKit& kit, PupilAccounts& accounts, TLoginForm& login, QWidget* stage);

    // The face on offer, 1-based in the face list.
    int CurrentFace() const { return m_face; }
    bool WomanSelected() const { return m_woman; }

    // Adds the picture file to the faces (copied into the face folder, the face list written
    // back) and offers it. A picture that cannot be read, a full or unwritable face list, or a
    // disk that refuses is told, and the faces stay as they were.
    void AddFaceFromFile(const QString& file);

    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QFrame* Panel1;
    QLabel* Img_face;
    TTransparentButton* btn_back;
    TTransparentButton* btn_next;
    TTransparentButton* btn_nowa;
    QLabel* Label3;
    TFreshOnMouse* lbl_woman;
    TFreshOnMouse* lbl_man;
    QFrame* Shape1; // the red frame round the woman area
    QFrame* Shape2; // the red frame round the man area
    TTransparentButton* btn_OK;
    TTransparentButton* btn_Anuluj;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    PupilAccounts& m_accounts;
    TLoginForm& m_login;
    void ShowFace(int face);
    void SelectSex(bool woman);
    void ChooseFaceFromDisk();
    // O.K. and Enter in the name field.
    void Accept();

    int m_face = 0;
    bool m_woman = true;
};

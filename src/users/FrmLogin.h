#pragma once

#include "shell/Screen.h"

class PupilSession;
class QFrame;
class SettingsKeeper;
class TChangeFaceForm;
class TNewLoginFOrm;
struct PupilAccounts;
class QLabel;
class QListWidget;
class TFreshOnMouseImage;
class TTransparentButton;

// The first screen and the program's main window: closing it ends the program. Its creation
// finds the content, fills the shared icon list and reads the faces and the pupils; each
// showing re-reads the settings, may run the intro program and lists the pupils, who sign in
// here, make a new account or change their face.
class TLoginForm : public Screen {
    Q_OBJECT

public:
    TLoginForm(const ScreenKit& kit, PupilAccounts& accounts, SettingsKeeper& settings,
               PupilSession& session, QWidget* stage);
    // The screens its buttons open, made after it.
    void SetAccountScreens(TNewLoginFOrm* newLogin, TChangeFaceForm* changeFace);

    // The creation step: settings, roots, the content check, the shared icon list, the face
    // list and the registry. False when the program must not run; the reason has been shown.
    bool FormCreate();

    // The names of all pupils in registry order, the first selected and showing their face.
    void FillUserList();
    // Signs in the pupil at a 0-based list position: their results are read and become the
    // program's. False, with nothing changed but the emptied results, when the list is empty
    // or the pupil's registry line or result file cannot be used (the reason has been shown).
    bool SignIn(int position);
    // SignIn, then the main room: O.K., a double-click, Enter, and a new pupil's O.K.
    void SignInAndEnter(int position);
    // Shows the face of the pupil at a 0-based registry index in `img_face`.
    void ShowUserFace(int index);

    QLabel* Label1;
    QListWidget* ListBox1;
    QFrame* Panel1;
    TFreshOnMouseImage* img_face;
    TTransparentButton* btn_OK;
    TTransparentButton* btn_Anuluj;
    TTransparentButton* btn_nowy;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PupilAccounts& m_accounts;
    SettingsKeeper& m_settings;
    PupilSession& m_session;
    TNewLoginFOrm* m_newLogin = nullptr;
    TChangeFaceForm* m_changeFace = nullptr;

    void PrepareLogin();
    void ReadFacesAndUsers();
    void OpenChangeFace();
};

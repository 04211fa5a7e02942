/*
 * A dialog that lets a pupil swap their face, reached from the login form through Open with the
 * pupil's 1-based registry number. Open stores that number in Tag and shows the current face; each
 * showing requested by the program restarts the candidate at the first face, and the arrow buttons
 * move it with wrap-round. O.K. writes the candidate into the pupil's registry line and saves the
 * registry, putting the old line back if either step throws, then refreshes the login form's
 * picture and closes.
 */
#include "FrmChangeFace.h"

#include "controls/FreshOnMouse.h"
#include "controls/TransparentButton.h"
#include "platform/UserMessages.h"
#include "shell/ContentError.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"
#include "users/FrmLogin.h"
#include "users/LoginWidgets.h"
#include "users/PupilAccounts.h"
#include "users/UserFiles.h"

#include <QLabel>
#include <QShowEvent>

TChangeFaceForm::TChangeFaceForm(const ScreenKit& kit, PupilAccounts& accounts, TLoginForm& login,
                                 QWidget* stage)
    : Screen(kit, QSize(337, 194), QuitRule::EndAtOnce, stage)
    , Label1(CreateLoginLabel(this, QStringLiteral("Dotychczas:"), QRect(24, 14, 100, 18)))
    , Label2(CreateLoginLabel(this, QStringLiteral("Zmień na:"), QRect(172, 14, 100, 18)))
    , btn_back(
          CreateStandardButton(this, &kit.icons, QPoint(123, 44), 14, QStringLiteral("Poprzednia")))
    , btn_next(
          CreateStandardButton(this, &kit.icons, QPoint(123, 90), 15, QStringLiteral("Następna")))
    , btn_OK(CreateStandardButton(this, &kit.icons, QPoint(268, 40), 0, QStringLiteral("O.K.")))
    , btn_Anuluj(
          CreateStandardButton(this, &kit.icons, QPoint(268, 93), 1, QStringLiteral("Anuluj")))
    , m_accounts(accounts)
    , m_login(login) {
    // The left panel shows the face the pupil has now, and the right panel shows the candidate
    // being browsed.
    const FacePanel current = CreateFacePanel(this, QPoint(24, 34));
    Panel1 = current.panel;
    img_face_a = current.picture;
    const FacePanel candidate = CreateFacePanel(this, QPoint(172, 34));
    Panel2 = candidate.panel;
    Img_face_b = candidate.picture;

    connect(btn_next, &TTransparentButton::clicked, this,
            [this] { ShowCandidate(m_accounts.faces.Next(m_candidate)); });
    connect(btn_back, &TTransparentButton::clicked, this,
            [this] { ShowCandidate(m_accounts.faces.Previous(m_candidate)); });
    connect(btn_OK, &TTransparentButton::clicked, this, [this] { ApplyChange(); });
    connect(btn_Anuluj, &TTransparentButton::clicked, this, [this] { close(); });
}

void TChangeFaceForm::Open(int userNumber) {
    Tag = userNumber;
    // The registry is indexed from 0. A pupil with no face in the registry gets face 0, which is
    // passed on to LoadFacePicture as it is.
    const std::optional<int> face = m_accounts.users.Face(userNumber - 1);
    ShowFacePicture(img_face_a,
                    LoadFacePicture(Paths().InstallRoot(), m_accounts.faces, face.value_or(0)));
    ShowModal();
}

void TChangeFaceForm::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    // A show that comes from the window system, such as a restore, keeps the current background
    // and candidate instead of resetting them.
    if (event->spontaneous())
        return;
    LoadBackground(Paths().ContentPath(QStringLiteral("\\Back\\ChangeF.bmp")));
    // Next(0) is 1, or 0 when the face list is empty.
    ShowCandidate(m_accounts.faces.Next(0));
}

void TChangeFaceForm::hideEvent(QHideEvent* event) {
    Screen::hideEvent(event);
    ClearBackground();
    // Both pictures are dropped on hide, so the next opening does not show the previous pupil's
    // faces.
    img_face_a->clear();
    Img_face_b->clear();
}

void TChangeFaceForm::ShowCandidate(int face) {
    m_candidate = face;
    ShowFacePicture(Img_face_b, LoadFacePicture(Paths().InstallRoot(), m_accounts.faces, face));
}

void TChangeFaceForm::ApplyChange() {
    UserRegistry& users = m_accounts.users;
    const int index = Tag - 1;
    // With an empty face list the candidate is 0, so O.K. does nothing and the dialog stays open.
    if (!m_accounts.faces.Contains(m_candidate))
        return;
    // The refusal happens before anything is changed in memory.
    if (!users.Writable()) {
        Paths().Messages().showTitledMessage(
            QStringLiteral("BLĄD !!!"),
            QStringLiteral("Nie można zmienić podobizny: rejestr %1 nie został wczytany w "
                           "całości (%2), a zapis mógłby go zniszczyć.")
                .arg(QString::fromStdString(users.FileName()),
                     QString::fromStdString(users.Fault())));
        return;
    }
    // The line is copied before SetFace so that a throw from SetFace or from the save can restore
    // it; otherwise memory would keep a face the file does not have.
    const std::string before = users.Line(index);
    try {
        users.SetFace(index, m_candidate);
        SaveUserRegistry(Paths().InstallRoot(), users);
    } catch (const ContentError& error) {
        users.RestoreLine(index, before);
        Paths().Messages().showMessage(DescribeContentError(error));
        return;
    }
    // The login form uses the same 0-based index to redraw the pupil's face before the dialog
    // closes.
    m_login.ShowUserFace(index);
    close();
}

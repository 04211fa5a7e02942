/*
 * The new-account dialog: a name field, a face browser, a woman or man choice shown by one of two
 * red frames, and a button that brings a face in from a picture file. Each showing requested by
 * the program resets the name, the choice to woman and the face to the first one. O.K. or Enter
 * trims the name and passes name, face and choice to CreateUser. When it succeeds, the dialog
 * refills the login list, plays a thank-you sound chosen by the choice, closes, and signs the
 * pupil in through the login form.
 */
#include "FrmNewLogin.h"

#include "controls/FreshOnMouse.h"
#include "controls/TransparentButton.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"
#include "shell/SharedServices.h"
#include "users/CreateUser.h"
#include "users/FaceFromDisk.h"
#include "users/FrmLogin.h"
#include "users/LoginWidgets.h"
#include "users/PupilAccounts.h"
#include "users/UserFiles.h"

#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

namespace {

// A red two-pixel frame round a sex area; clicks go through it to the area.
QFrame* CreateSexFrame(QWidget* parent, const QRect& area) {
    auto* frame = new QFrame(parent);
    // The area grows by 2 pixels on every side so the 2-pixel line sits just outside it; for
    // example, the woman area at (193,32), 41x41, gets a frame at (191,30), 45x45.
    frame->setGeometry(area.adjusted(-2, -2, 2, 2));
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(2);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    frame->setPalette(palette);
    // The frames are built after the areas, in declaration order, so they lie on top of them.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

TFreshOnMouse* CreateSexArea(QWidget* parent, const QRect& area) {
    auto* label = new TFreshOnMouse(parent);
    label->setGeometry(area);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

const QRect WomanArea(193, 32, 41, 41);
const QRect ManArea(192, 78, 41, 36);

} // namespace

TNewLoginFOrm::TNewLoginFOrm(const ScreenKit& kit, PupilAccounts& accounts, TLoginForm& login,
                             QWidget* stage)
    : Screen(kit, QSize(337, 194), QuitRule::EndAtOnce, stage)
    , Label1(CreateLoginLabel(this, QStringLiteral("Wpisz swoje imię"), QRect(19, 13, 160, 18)))
    , Edit1(new QLineEdit(this))
    , Label2(CreateLoginLabel(this, QStringLiteral("Wybierz podobiznę"), QRect(19, 62, 160, 18)))
    , btn_back(
          CreateStandardButton(this, &kit.icons, QPoint(19, 90), 14, QStringLiteral("Poprzednia")))
    , btn_next(
          CreateStandardButton(this, &kit.icons, QPoint(19, 130), 15, QStringLiteral("Następna")))
    , btn_nowa(
          CreateStandardButton(this, &kit.icons, QPoint(149, 141), 30, QStringLiteral("Z dysku")))
    , Label3(CreateLoginLabel(this, QStringLiteral("Płeć"), QRect(193, 13, 60, 18)))
    , lbl_woman(CreateSexArea(this, WomanArea))
    , lbl_man(CreateSexArea(this, ManArea))
    , Shape1(CreateSexFrame(this, WomanArea))
    , Shape2(CreateSexFrame(this, ManArea))
    , btn_OK(CreateStandardButton(this, &kit.icons, QPoint(268, 40), 0, QStringLiteral("O.K.")))
    , btn_Anuluj(
          CreateStandardButton(this, &kit.icons, QPoint(268, 93), 1, QStringLiteral("Anuluj")))
    , m_accounts(accounts)
    , m_login(login) {
    Edit1->setGeometry(19, 32, 129, 21);
    // Names are limited to 12 characters as they are typed.
    Edit1->setMaxLength(12);
    Edit1->setFont(Label1->font());
    const FacePanel face = CreateFacePanel(this, QPoint(59, 82));
    Panel1 = face.panel;
    Img_face = face.picture;

    connect(btn_next, &TTransparentButton::clicked, this,
            [this] { ShowFace(m_accounts.faces.Next(m_face)); });
    connect(btn_back, &TTransparentButton::clicked, this,
            [this] { ShowFace(m_accounts.faces.Previous(m_face)); });
    connect(btn_nowa, &TTransparentButton::clicked, this, [this] { ChooseFaceFromDisk(); });
    connect(lbl_woman, &TFreshOnMouse::clicked, this, [this] { SelectSex(true); });
    connect(lbl_man, &TFreshOnMouse::clicked, this, [this] { SelectSex(false); });
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Accept(); });
    connect(btn_OK, &TTransparentButton::clicked, this, [this] { Accept(); });
    connect(btn_Anuluj, &TTransparentButton::clicked, this, [this] { close(); });
}

void TNewLoginFOrm::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    if (event->spontaneous())
        return;
    LoadBackground(Paths().ContentPath(QStringLiteral("\\Back\\NewLog.bmp")));
    // The woman choice and its frame are set together, so the flag and the visible frame agree.
    m_woman = true;
    Shape1->show();
    Shape2->hide();
    Edit1->clear();
    Edit1->setFocus();
    // Next(0) offers the first face, or 0 when the list is empty.
    ShowFace(m_accounts.faces.Next(0));
    btn_back->show();
    btn_next->show();
}

void TNewLoginFOrm::hideEvent(QHideEvent* event) {
    Screen::hideEvent(event);
    ClearBackground();
    Img_face->clear();
}

void TNewLoginFOrm::ShowFace(int face) {
    m_face = face;
    ShowFacePicture(Img_face, LoadFacePicture(Paths().InstallRoot(), m_accounts.faces, face));
}

void TNewLoginFOrm::SelectSex(bool woman) {
    // Choosing the sex already selected changes nothing.
    if (woman == m_woman)
        return;
    m_woman = woman;
    Shape1->setVisible(woman);
    Shape2->setVisible(!woman);
}

void TNewLoginFOrm::ChooseFaceFromDisk() {
    const QString file =
        QFileDialog::getOpenFileName(this, QStringLiteral("Wybierz obrazek"), QString(),
                                     QStringLiteral("Bitmaps (*.bmp *.BMP)"));
    // An empty path means the file dialog was cancelled.
    if (!file.isEmpty())
        AddFaceFromFile(file);
}

void TNewLoginFOrm::AddFaceFromFile(const QString& file) {
    // When the face is not added, AddFaceFromDisk has already shown why, and the face on offer
    // stays as it was.
    if (const std::optional<int> face = AddFaceFromDisk(Paths(), m_accounts.faces, file))
        ShowFace(*face);
}

void TNewLoginFOrm::Accept() {
    // The trimmed name is written back into the field first, and that field text is what
    // CreateUser receives.
    Edit1->setText(TrimmedName(Edit1->text()));
    const std::optional<int> created =
        CreateUser(Paths(), m_accounts, Edit1->text(), m_face, m_woman);
    // With no account made, the dialog stays open with its inputs kept.
    if (!created)
        return;
    // The login list is refilled before signing in, so the new pupil's row exists; the number
    // CreateUser returns is handed to SignInAndEnter as a list position.
    m_login.FillUserList();
    m_kit.services.PlaySound(
        m_woman ? "\\koment\\M\\Dziekuje_D.wav" : "\\koment\\M\\Dziekuje_C.wav", true);
    // The dialog closes before the sign-in opens the main room.
    close();
    m_login.SignInAndEnter(*created);
}

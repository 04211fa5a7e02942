/*
 * The login screen, and the window whose close ends the program. FormCreate runs once, in order:
 * settings, the content check, the shared icon list, then the faces and the registry, and it stops
 * at the first failure. Each showing requested by the program goes through PrepareLogin, which
 * re-reads the settings, may run the intro, and lists the pupils. List rows follow registry order,
 * so a row number is used directly as a 0-based registry index. The change-face and new-account
 * screens come in later through SetAccountScreens, and until then their buttons do nothing.
 */
#include "FrmLogin.h"

#include "controls/FreshOnMouse.h"
#include "controls/MyImageList.h"
#include "controls/TransparentButton.h"
#include "platform/Codec.h"
#include "platform/ContentPath.h"
#include "platform/RunAndWait.h"
#include "platform/UserMessages.h"
#include "shell/ContentError.h"
#include "shell/ProgramPaths.h"
#include "shell/QuitControl.h"
#include "shell/ScreenKit.h"
#include "shell/Settings.h"
#include "shell/SettingsKeeper.h"
#include "shell/SharedServices.h"
#include "shell/StartUp.h"
#include "users/FrmChangeFace.h"
#include "users/FrmNewLogin.h"
#include "users/LoginWidgets.h"
#include "users/PupilAccounts.h"
#include "users/PupilSession.h"
#include "users/ResultFile.h"
#include "users/UserFiles.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

TLoginForm::TLoginForm(const ScreenKit& kit, PupilAccounts& accounts, SettingsKeeper& settings,
                       PupilSession& session, QWidget* stage)
    : Screen(kit, QSize(337, 194), QuitRule::CloseScreen, stage)
    , Label1(CreateLoginLabel(this, QStringLiteral("Użytkownik"), QRect(19, 15, 129, 18)))
    , ListBox1(new QListWidget(this))
    , btn_OK(CreateStandardButton(this, &kit.icons, QPoint(268, 36), 0, QStringLiteral("O.K.")))
    , btn_Anuluj(
          CreateStandardButton(this, &kit.icons, QPoint(268, 138), 1, QStringLiteral("Anuluj")))
    , btn_nowy(CreateStandardButton(this, &kit.icons, QPoint(268, 87), 2,
                                    QStringLiteral("Nowy użytkownik")))
    , m_accounts(accounts)
    , m_settings(settings)
    , m_session(session) {
    ListBox1->setGeometry(19, 35, 129, 145);
    ListBox1->setFont(Label1->font());
    ListBox1->installEventFilter(this);
    const FacePanel face = CreateFacePanel(this, QPoint(167, 35));
    Panel1 = face.panel;
    img_face = face.picture;
    img_face->setCursor(Qt::PointingHandCursor);

    // The row is -1 while the list is cleared or empty, and no face is looked up for it.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            ShowUserFace(row);
    });
    // A double-click and O.K. both hand over the current row; with no selection that is -1, and
    // SignIn then finds no item and returns false.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this,
            [this] { SignInAndEnter(ListBox1->currentRow()); });
    connect(img_face, &TFreshOnMouseImage::clicked, this, [this] { OpenChangeFace(); });
    connect(btn_OK, &TTransparentButton::clicked, this,
            [this] { SignInAndEnter(ListBox1->currentRow()); });
    connect(btn_nowy, &TTransparentButton::clicked, this, [this] {
        if (m_newLogin)
            m_newLogin->ShowModal();
    });
    // Unlike the other screens' Anuluj, this one ends the whole program.
    connect(btn_Anuluj, &TTransparentButton::clicked, this, [this] { m_kit.quit.EndProgram(); });
}

void TLoginForm::SetAccountScreens(TNewLoginFOrm* newLogin, TChangeFaceForm* changeFace) {
    m_newLogin = newLogin;
    m_changeFace = changeFace;
}

bool TLoginForm::FormCreate() {
    try {
        // The settings come first. Any failure shows its own message and returns false before the
        // later steps run.
        m_settings.ApplySettings(LoadSettingsFile(Paths().InstallRoot()));
    } catch (const ContentError& error) {
        Paths().Messages().showMessage(DescribeContentError(error));
        return false;
    }
    if (const auto refusal = MissingContentMessage(Paths().InstallRoot(), Paths().ContentRoot())) {
        Paths().Messages().showMessage(*refusal);
        return false;
    }
    try {
        FillSharedIconList(m_kit.icons, Paths().ContentRoot());
    } catch (const ImageListError& error) {
        Paths().Messages().showMessage(error.UserText());
        return false;
    }
    ReadFacesAndUsers();
    return true;
}

void TLoginForm::ReadFacesAndUsers() {
    // Every fault of the two files is told at once, in one message; the pupils whose lines
    // can be used stay usable.
    QStringList faults;
    const RefusalSink collect = [&faults](const ContentError& fault) {
        faults << DescribeContentError(fault);
    };
    m_accounts.faces = LoadFaceList(Paths().InstallRoot(), collect);
    // The registry is read after the face list because it takes the list's face count.
    m_accounts.users = LoadUserRegistry(Paths().InstallRoot(), m_accounts.faces.Count(), collect);
    if (faults.isEmpty())
        return;
    // A face list that cannot be read faults every pupil's face: the box names the first few.
    constexpr qsizetype Shown = 10;
    // With 14 faults the box shows the first 10 and one more line counting the other 4, 11 lines
    // in all.
    if (faults.size() > Shown) {
        const qsizetype more = faults.size() - Shown;
        faults.resize(Shown);
        faults << QStringLiteral("… i jeszcze %1 (wszystkie wypisze zelmora-check)").arg(more);
    }
    Paths().Messages().showMessage(faults.join(QLatin1Char('\n')));
}

void TLoginForm::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    if (!event->spontaneous())
        PrepareLogin();
}

void TLoginForm::PrepareLogin() {
    ListBox1->clear();
    // When the settings cannot be read, the list stays empty and neither the intro nor the
    // background is shown.
    if (!m_settings.ReadSettings())
        return;
    const QString intro = Paths().ContentPath(QStringLiteral("\\Intro\\intro.exe"));
    if (m_settings.CurrentSettings().O_Intro && QFileInfo::exists(intro)) {
        // The screen is disabled while the intro runs, so clicks cannot reach it in the meantime.
        setEnabled(false);
        RunAndWait(intro, true);
        setEnabled(true);
    }
    LoadBackground(Paths().ContentPath(QStringLiteral("\\Back\\Login.bmp")));
    FillUserList();
}

void TLoginForm::FillUserList() {
    const UserRegistry& users = m_accounts.users;
    // Selecting rows one by one would show every face on the way.
    const QSignalBlocker quiet(ListBox1);
    ListBox1->clear();
    for (int index = 0; index < users.Count(); ++index)
        ListBox1->addItem(FromCp1250(users.Name(index)));
    // The old face is cleared first so that an empty registry shows no picture.
    img_face->clear();
    if (users.Count() > 0) {
        ListBox1->setCurrentRow(0);
        // The signals are blocked here, so setting row 0 does not show its face and the call has
        // to be made directly.
        ShowUserFace(0);
    }
    ListBox1->setFocus();
}

void TLoginForm::ShowUserFace(int index) {
    // Face is asked for by 0-based index; a pupil without one gets 0.
    const std::optional<int> face = m_accounts.users.Face(index);
    ShowFacePicture(img_face,
                    LoadFacePicture(Paths().InstallRoot(), m_accounts.faces, face.value_or(0)));
}

bool TLoginForm::SignIn(int position) {
    QListWidgetItem* item = ListBox1->item(position);
    if (!item || item->text().isEmpty())
        return false;
    // The results are cleared before the lookup, so they stay empty even when the pupil is not
    // found.
    m_session.ClearResults();
    const UserRegistry& users = m_accounts.users;
    // The pupil is found by the shown name, turned back into Windows-1250 bytes, and not by row
    // number.
    const std::optional<int> index = users.Find(ToCp1250(item->text()));
    if (!index)
        return false;
    try {
        // Record, ResultFilePath, LoadResults and BeginSession all run inside the try, so a
        // ContentError from any of them leaves no session begun.
        const UserRecord record = users.Record(*index);
        const QString resultFile = ResultFilePath(Paths().InstallRoot(), record.Folder);
        m_session.BeginSession(
            {record.Name, record.Folder, record.Face.value_or(0), record.UserSex},
            LoadResults(resultFile, m_accounts.catalogue), resultFile);
    } catch (const ContentError& error) {
        Paths().Messages().showMessage(DescribeContentError(error));
        return false;
    }
    // The comment count is reset only after a sign-in succeeds.
    m_kit.services.CommentCount = 0;
    return true;
}

void TLoginForm::SignInAndEnter(int position) {
    if (SignIn(position))
        m_session.EnterMainRoom();
}

void TLoginForm::OpenChangeFace() {
    const int row = ListBox1->currentRow();
    if (row < 0)
        return;
    if (m_changeFace)
        m_changeFace->Open(row + 1);
}

bool TLoginForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SignInAndEnter(ListBox1->currentRow());
            // Returning true keeps the list from also handling the Enter key.
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

void TLoginForm::closeEvent(QCloseEvent* event) {
    Screen::closeEvent(event);
    // The program ends only if the base Screen accepted the close.
    if (event->isAccepted())
        m_kit.quit.EndProgram();
}

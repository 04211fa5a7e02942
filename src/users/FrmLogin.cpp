#include "FrmLogin.h"

#include "app/Program.h"
#include "controls/FreshOnMouse.h"
#include "controls/MyImageList.h"
#include "controls/TransparentButton.h"
#include "platform/Codec.h"
#include "platform/ContentPath.h"
#include "platform/RunAndWait.h"
#include "platform/UserMessages.h"
#include "shell/ContentError.h"
#include "shell/SharedServices.h"
#include "shell/StartUp.h"
#include "users/FrmChangeFace.h"
#include "users/FrmNewLogin.h"
#include "users/LoginWidgets.h"
#include "users/ResultFile.h"
#include "users/ResultRecorder.h"
#include "users/UserFiles.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

TLoginForm::TLoginForm(Program& program, QWidget* backdrop)
    : Screen(program, QSize(337, 194), QuitRule::CloseScreen, backdrop)
    , Label1(CreateLoginLabel(this, QStringLiteral("Użytkownik"), QRect(19, 15, 129, 18)))
    , ListBox1(new QListWidget(this))
    , btn_OK(CreateStandardButton(this, &program.SharedIcons(), QPoint(268, 36), 0,
                                  QStringLiteral("O.K.")))
    , btn_Anuluj(CreateStandardButton(this, &program.SharedIcons(), QPoint(268, 138), 1,
                                      QStringLiteral("Anuluj")))
    , btn_nowy(CreateStandardButton(this, &program.SharedIcons(), QPoint(268, 87), 2,
                                    QStringLiteral("Nowy użytkownik"))) {
    ListBox1->setGeometry(19, 35, 129, 145);
    ListBox1->setFont(Label1->font());
    ListBox1->installEventFilter(this);
    const FacePanel face = CreateFacePanel(this, QPoint(167, 35));
    Panel1 = face.panel;
    img_face = face.picture;
    img_face->setCursor(Qt::PointingHandCursor);

    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            ShowUserFace(row);
    });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { SignInAndEnter(); });
    connect(img_face, &TFreshOnMouseImage::clicked, this, [this] { OpenChangeFace(); });
    connect(btn_OK, &TTransparentButton::clicked, this, [this] { SignInAndEnter(); });
    connect(btn_nowy, &TTransparentButton::clicked, this,
            [this] { m_program.NewLoginForm().ShowModal(); });
    connect(btn_Anuluj, &TTransparentButton::clicked, this, [this] { m_program.EndProgram(); });
}

bool TLoginForm::FormCreate() {
    try {
        m_program.ApplySettings(LoadSettingsFile(m_program.InstallRoot()));
    } catch (const ContentError& error) {
        m_program.Messages().showMessage(DescribeContentError(error));
        return false;
    }
    if (const auto refusal =
            MissingContentMessage(m_program.InstallRoot(), m_program.ContentRoot())) {
        m_program.Messages().showMessage(*refusal);
        return false;
    }
    try {
        FillSharedIconList(m_program.SharedIcons(), m_program.ContentRoot());
    } catch (const ImageListError& error) {
        m_program.Messages().showMessage(error.UserText());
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
    m_program.Faces() = LoadFaceList(m_program.InstallRoot(), collect);
    m_program.Users() =
        LoadUserRegistry(m_program.InstallRoot(), m_program.Faces().Count(), collect);
    if (faults.isEmpty())
        return;
    // A face list that cannot be read faults every pupil's face: the box names the first few.
    constexpr qsizetype Shown = 10;
    if (faults.size() > Shown) {
        const qsizetype more = faults.size() - Shown;
        faults.resize(Shown);
        faults << QStringLiteral("… i jeszcze %1 (wszystkie wypisze zelmora-check)").arg(more);
    }
    m_program.Messages().showMessage(faults.join(QLatin1Char('\n')));
}

void TLoginForm::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    if (!event->spontaneous())
        PrepareLogin();
}

void TLoginForm::PrepareLogin() {
    ListBox1->clear();
    if (!m_program.ReadSettings())
        return;
    const QString intro = m_program.ContentPath(QStringLiteral("\\Intro\\intro.exe"));
    if (m_program.CurrentSettings().O_Intro && QFileInfo::exists(intro)) {
        setEnabled(false);
        RunAndWait(intro, true);
        setEnabled(true);
    }
    LoadBackground(m_program.ContentPath(QStringLiteral("\\Back\\Login.bmp")));
    FillUserList();
}

void TLoginForm::FillUserList() {
    const UserRegistry& users = m_program.Users();
    // Selecting rows one by one would show every face on the way.
    const QSignalBlocker quiet(ListBox1);
    ListBox1->clear();
    for (int index = 0; index < users.Count(); ++index)
        ListBox1->addItem(FromCp1250(users.Name(index)));
    img_face->clear();
    if (users.Count() > 0) {
        ListBox1->setCurrentRow(0);
        ShowUserFace(0);
    }
    ListBox1->setFocus();
}

void TLoginForm::ShowUserFace(int index) {
    const std::optional<int> face = m_program.Users().Face(index);
    ShowFacePicture(img_face,
                    LoadFacePicture(m_program.InstallRoot(), m_program.Faces(), face.value_or(0)));
}

bool TLoginForm::SignIn(int position) {
    QListWidgetItem* item = ListBox1->item(position);
    if (!item || item->text().isEmpty())
        return false;
    m_program.Results() = ResultTable();
    const UserRegistry& users = m_program.Users();
    const std::optional<int> index = users.Find(ToCp1250(item->text()));
    if (!index)
        return false;
    try {
        const UserRecord record = users.Record(*index);
        const QString resultFile = ResultFilePath(m_program.InstallRoot(), record.Folder);
        m_program.Results() = LoadResults(resultFile, m_program.Catalogue());
        m_program.SignedInPupil() = {record.Name, record.Folder, record.Face.value_or(0),
                                     record.UserSex};
        m_program.Recorder().SetResultFile(resultFile);
    } catch (const ContentError& error) {
        m_program.Messages().showMessage(DescribeContentError(error));
        return false;
    }
    m_program.Services().CommentCount = 0;
    return true;
}

void TLoginForm::SignInAndEnter() {
    if (SignIn(ListBox1->currentRow()))
        m_program.ShowMainScreen();
}

void TLoginForm::OpenChangeFace() {
    const int row = ListBox1->currentRow();
    if (row < 0)
        return;
    m_program.ChangeFaceForm().Open(row + 1);
}

bool TLoginForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SignInAndEnter();
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

void TLoginForm::closeEvent(QCloseEvent* event) {
    Screen::closeEvent(event);
    if (event->isAccepted())
        m_program.EndProgram();
}

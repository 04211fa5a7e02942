/*
 * Builds the main room screen: ten picture buttons from one table, an idle animation cycle and a
 * clickable logo, each wired to a door of RoomDoors or to the cycle. The buttons are made in the
 * constructor but get their pictures only in FormCreate, which has to run before the room is
 * shown. Each showing the program asks for stops the idle cycle, loads the background, tells the
 * doors and then restarts the cycle. The Koniec button pauses the cycle around the quit question,
 * and RoomState's exercise timer drives the quarter-hour comment.
 */
#include "FrmMain.h"

#include "controls/FreshOnMouse.h"
#include "controls/TransparentButton.h"
#include "navigation/ExerciseTimerComment.h"
#include "navigation/RoomDoors.h"
#include "platform/UserMessages.h"
#include "shell/ProgramPaths.h"
#include "shell/QuitControl.h"
#include "shell/ScreenKit.h"
#include "shell/Settings.h"
#include "shell/SharedServices.h"
#include "users/Pupil.h"

#include <QShowEvent>

namespace {

struct RoomButton {
    const char* picture;
    QPoint place;
    const char* hint;
};

// The room's buttons by the index of their picture in the room's own list.
const RoomButton RoomButtons[] = {
    {"\\Ikonki\\Main\\Multim.bmp", {480, 0}, "Multimedia"},
    {"\\Ikonki\\Main\\Ustawie.bmp", {509, 176}, "Ustawienia"},
    {"\\Ikonki\\Main\\Cos.bmp", {478, 219}, "Słowniki"},
    {"\\Ikonki\\Main\\Cwicz.bmp", {581, 222}, "Ćwiczenia"},
    {"\\Ikonki\\Main\\Podrecz.bmp", {512, 352}, "Podręcznik"},
    {"\\Ikonki\\Main\\Window.bmp", {310, 47}, "Koniec"},
    {"\\Ikonki\\Main\\Wyprac.bmp", {75, 342}, "Wzory wypracowań"},
    {"\\Ikonki\\Main\\OProgr.bmp", {157, 111}, "O programie"},
    {"\\Ikonki\\Main\\TopTen.bmp", {0, 0}, "Lista najlepszych"},
    {"\\Ikonki\\Main\\Test.bmp", {0, 150}, "Test z literatury"},
};

} // namespace

// Members are built in declaration order, so MyImageList1 already exists when AddButton hands its
// address to each button, although it holds no pictures yet.
TMainForm::TMainForm(const ScreenKit& kit, RoomDoors& doors, const RoomState& state,
                     RandomSource& random, QWidget* stage)
    : Screen(kit, QSize(640, 480), QuitRule::AskToQuit, stage)
    , TB_Multim(AddButton(0))
    , TB_Ustaw(AddButton(1))
    , TB_Cos(AddButton(2))
    , TB_Cwicz(AddButton(3))
    , TB_Podrecznik(AddButton(4))
    , TB_Koniec(AddButton(5))
    , TB_Wyprac(AddButton(6))
    , TB_About(AddButton(7))
    , TB_topten(AddButton(8))
    , TB_TestLit(AddButton(9))
    , Idle(*this, kit.paths.InstallRoot(), random, kit.paths.Messages())
    , lbl_anim_logo(new TFreshOnMouse(this))
    , m_doors(doors)
    , m_state(state)
    , m_random(random) {
    lbl_anim_logo->setGeometry(488, 296, 73, 49);
    lbl_anim_logo->setCursor(Qt::WhatsThisCursor);
    // Registers the cycle with the shared services so other screens can stop and restart it; the
    // destructor unregisters it before Idle is destroyed.
    m_kit.services.SetIdleAnimations(&Idle);

    // The buttons of the areas still to come show their hints and do nothing yet.
    connect(TB_Cwicz, &TTransparentButton::clicked, this,
            [this] { m_doors.OpenExerciseChooser(); });
    connect(TB_TestLit, &TTransparentButton::clicked, this,
            [this] { m_doors.OpenLiteratureTestChooser(); });
    connect(TB_topten, &TTransparentButton::clicked, this, [this] { m_doors.OpenTopTen(); });
    connect(TB_Cos, &TTransparentButton::clicked, this, [this] { m_doors.OpenDictionaries(); });
    connect(TB_Multim, &TTransparentButton::clicked, this, [this] { m_doors.OpenMultimedia(); });
    connect(TB_Podrecznik, &TTransparentButton::clicked, this, [this] {
        // Reset on every visit to the handbook, so the handbook always begins with a count of
        // zero.
        m_kit.services.CommentCount = 0;
        m_doors.OpenHandbook();
    });
    connect(TB_Wyprac, &TTransparentButton::clicked, this, [this] { m_doors.OpenEssayChooser(); });
    connect(TB_Koniec, &TTransparentButton::clicked, this, &TMainForm::TB_KoniecClick);
    connect(TB_Ustaw, &TTransparentButton::clicked, this, [this] { m_doors.OpenSettings(); });
    connect(TB_About, &TTransparentButton::clicked, this, [this] { m_doors.OpenAbout(); });
    connect(lbl_anim_logo, &TFreshOnMouse::clicked, this, [this] { Idle.PlayLogo(); });
    // The timer belongs to RoomState, not to the room; its timeout is only forwarded here, and
    // ExerciseTimerComment decides whether anything plays.
    connect(&state.exerciseTimer, &QTimer::timeout, this, &TMainForm::Timer_CwiczTimer);
}

TMainForm::~TMainForm() {
    m_kit.services.SetIdleAnimations(nullptr);
}

TTransparentButton* TMainForm::AddButton(int image) {
    // The table index doubles as the picture index: FormCreate adds pictures in table order, so
    // picture i of MyImageList1 belongs to button i.
    const RoomButton& button = RoomButtons[image];
    return CreateStandardButton(this, &MyImageList1, button.place, image,
                                QString::fromUtf8(button.hint));
}

bool TMainForm::FormCreate() {
    try {
        for (const RoomButton& button : RoomButtons) {
            MyImageList1.AddPicture(Paths().ContentPath(QString::fromLatin1(button.picture)), 3, 0,
                                    0);
        }
    } catch (const ImageListError& error) {
        Paths().Messages().showMessage(error.UserText());
        // Stops at the first picture that fails to load; the pictures after it are never added.
        return false;
    }
    return true;
}

void TMainForm::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    // Only showings the program itself asks for rerun FormShow; a show coming from the window
    // system, such as a restore, leaves the room as it is.
    if (!event->spontaneous())
        FormShow();
}

void TMainForm::FormShow() {
    SharedServices& services = m_kit.services;
    // Stopped first, so that the showing always starts the cycle afresh.
    services.IdleStop();
    LoadBackground(Paths().ContentPath(QStringLiteral("\\Back\\Main.bmp")));
    m_doors.RoomShown();
    services.IdleRestart();
}

void TMainForm::TB_KoniecClick() {
    SharedServices& services = m_kit.services;
    services.IdleStop();
    m_kit.quit.ConfirmQuit();
    // The cycle stays stopped when the quit went ahead and resumes only when the question was
    // refused.
    if (!m_kit.quit.Ended())
        services.IdleRestart();
}

void TMainForm::Timer_CwiczTimer() {
    const std::optional<std::string> comment = ExerciseTimerComment(
        m_state.running, m_state.settings.O_Animki, m_state.pupil.IsMan(), m_random);
    if (comment)
        m_kit.services.PlayComment(*comment);
}

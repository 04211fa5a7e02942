#include "Program.h"

#include "app/ProgramEndings.h"
#include "controls/MyImageList.h"
#include "controls/TransparentButton.h"
#include "exercises/ExerciseScreen.h"
#include "exercises/KindRegistry.h"
#include "guidance/FrmAnimacja.h"
#include "guidance/FrmAnimacja1.h"
#include "guidance/FrmAnimacja2.h"
#include "guidance/FrmInfo.h"
#include "guidance/FrmPoprawne.h"
#include "guidance/FrmPoprawne2.h"
#include "guidance/FrmRavozore.h"
#include "guidance/NarratorStart.h"
#include "navigation/ChooserIconPictures.h"
#include "navigation/FrmMain.h"
#include "navigation/FrmWybCwicz.h"
#include "navigation/FrmWybTest.h"
#include "navigation/FrmWybTestLit.h"
#include "platform/Codec.h"
#include "platform/ContentPath.h"
#include "platform/MediaPlayer.h"
#include "platform/TextFiles.h"
#include "platform/UserMessages.h"
#include "shell/ContentError.h"
#include "shell/FrmPodklad.h"
#include "shell/FrmZapytanie.h"
#include "shell/SharedServices.h"
#include "shell/StartUp.h"
#include "shell/TextLines.h"
#include "users/FrmChangeFace.h"
#include "users/FrmLogin.h"
#include "users/FrmNewLogin.h"
#include "users/FrmPodsumowanie.h"
#include "users/FrmTopTen.h"
#include "users/ResultRecorder.h"
#include "users/TopTenFiles.h"

#include <QApplication>
#include <QThread>

Program::Program(QString installRoot, UserMessages& messages)
    : m_installRoot(std::move(installRoot))
    , m_messages(messages)
    , m_sharedIcons(std::make_unique<TMyImageList>())
    , m_services(std::make_unique<SharedServices>(m_contentRoot, messages))
    , m_endings(std::make_unique<ProgramEndings>(*this)) {}

Program::~Program() = default;

bool Program::Create() {
    m_podklad = std::make_unique<TPodkladForm>(*this);
    m_login = std::make_unique<TLoginForm>(*this, m_podklad.get());
    if (!m_login->FormCreate())
        return false;
    m_main = std::make_unique<TMainForm>(*this, m_random, m_podklad.get());
    // The main screen's creation reads the lists, which the Program keeps, then its own pictures.
    try {
        m_lists = LoadCatalogue(m_installRoot);
    } catch (const ContentError& error) {
        m_messages.showMessage(DescribeContentError(error));
        return false;
    }
    if (!m_main->FormCreate())
        return false;
    QWidget* backdrop = m_podklad.get();
    m_chooserIcons = PaintChooserIcons();
    m_wybCwicz = std::make_unique<TWybCwiczForm>(*this, backdrop);
    m_ravozore = std::make_unique<TRavozoreForm>(*this, backdrop);
    for (const KindRegistration* kind : RegisteredKinds())
        AddExerciseForm(kind->CreateScreen(*this, backdrop));
    m_newLogin = std::make_unique<TNewLoginFOrm>(*this, backdrop);
    m_podsumowanie = std::make_unique<TPodsumowanieForm>(*this, backdrop);
    m_wybTest = std::make_unique<TWybTestForm>(*this, backdrop);
    m_info = std::make_unique<TInfoForm>(*this, backdrop);
    m_zapytanie = std::make_unique<TZapytanieForm>(*this, backdrop);
    m_topTenForm = std::make_unique<TTopTenForm>(*this, backdrop);
    m_changeFace = std::make_unique<TChangeFaceForm>(*this, backdrop);
    m_wybTestLit = std::make_unique<TWybTestLitForm>(*this, backdrop);
    m_animacja = std::make_unique<TAnimacjaForm>(*this, backdrop);
    m_poprawne = std::make_unique<TPoprawneForm>(*this, backdrop);
    m_animacja1 = std::make_unique<TAnimacja1Form>(*this, backdrop);
    m_animacja2 = std::make_unique<TAnimacja2Form>(*this, backdrop);
    m_narrators =
        std::make_unique<NarratorStart>(*m_services, *m_animacja1, *m_animacja, *m_animacja2);
    m_services->SetNarratorLauncher(m_narrators.get());
    m_poprawne2 = std::make_unique<TPoprawne2Form>(*this, backdrop);
    m_recorder = std::make_unique<ResultRecorder>(m_lists.Catalogue, m_running, m_results, m_pupil,
                                                  m_topTen, m_settings, *m_services, m_messages,
                                                  *m_podsumowanie, m_random);
    ApplyInfoButtonSetting();
    return true;
}

void Program::Start() {
    m_podklad->showMaximized();
    m_login->show();
}

QString Program::InstallPath(const QString& fragment) const {
    return ResolvePath(m_installRoot, fragment);
}

QString Program::ContentPath(const QString& fragment) const {
    return ResolvePath(m_contentRoot, fragment);
}

void Program::ApplySettings(const Settings& settings) {
    m_settings = settings;
    m_contentRoot = FromCp1250(settings.contentRoot);
    ApplyInfoButtonSetting();
}

ExerciseScreen* Program::ExerciseForm(int kindNumber) const {
    if (kindNumber < 1 || kindNumber > KindCount)
        return nullptr;
    return m_exerciseForms[static_cast<std::size_t>(kindNumber - 1)].get();
}

void Program::SetBookButtonsVisible(bool visible) {
    SetButtonOnExerciseScreens(&ExerciseScreen::btn_Book, visible);
}

void Program::SetButtonOnExerciseScreens(TTransparentButton* ExerciseScreen::*button,
                                         bool visible) {
    for (const std::unique_ptr<ExerciseScreen>& screen : m_exerciseForms) {
        if (screen && !screen->Kind().KeepsGuideButtons)
            ((*screen).*button)->setVisible(visible);
    }
}

void Program::AddExerciseForm(std::unique_ptr<ExerciseScreen> screen) {
    const int kind = screen->Kind().KindNumber;
    m_exerciseForms[static_cast<std::size_t>(kind - 1)] = std::move(screen);
}

void Program::ApplyInfoButtonSetting() {
    SetButtonOnExerciseScreens(&ExerciseScreen::btn_Info, m_settings.O_Info);
}

bool Program::ReadSettings() {
    try {
        ApplySettings(LoadSettingsFile(m_installRoot));
        return true;
    } catch (const ContentError& error) {
        m_messages.showMessage(DescribeContentError(error));
        EndProgram();
        return false;
    }
}

void Program::WriteSettings() {
    try {
        WriteFileAtomically(InstallPath(QStringLiteral("\\Dravik.ini")),
                            joinCrLf(FormatSettings(m_settings)));
    } catch (const ContentError& error) {
        m_messages.showMessage(DescribeContentError(error));
    }
}

void Program::ShowMainScreen() {
    m_main->show();
}

void Program::OpenExerciseChooser() {
    m_wybCwicz->Open();
}

void Program::OpenLiteratureTestChooser() {
    m_wybTestLit->Open();
}

std::vector<RankingCandidate> Program::RankingCandidates() const {
    std::vector<RankingCandidate> pupils;
    for (int index = 0; index < m_users.Count(); ++index) {
        try {
            const UserRecord pupil = m_users.Record(index);
            pupils.push_back({pupil.Name, pupil.Folder, pupil.Face.value_or(0)});
        } catch (const ContentError&) {
            // Reported when the registry was read; a line nobody can sign in with has no place.
        }
    }
    return pupils;
}

void Program::OpenTopTen() {
    // The ranking reads every pupil's file, this pupil's latest work included.
    m_recorder->SaveResults();
    std::vector<std::string> faceNames;
    for (int face = 1; face <= m_faces.Count(); ++face)
        faceNames.push_back(m_faces.Name(face));
    m_topTenForm->ShowRanking(RankPupils(m_installRoot, RankingCandidates(), m_messages),
                              faceNames);
    m_topTenForm->exec();
}

void Program::ComputeTopTen() {
    const std::vector<RankingCandidate> pupils = RankingCandidates();
    if (pupils.empty())
        return;
    ApplyRanking(m_topTen, RankPupils(m_installRoot, pupils, m_messages), m_pupil.Folder);
}

void Program::ConfirmQuit() {
    const int answer =
        m_zapytanie->Ask(ContentPath(QStringLiteral("\\Back\\Zapyt.bmp")),
                         QStringLiteral("Czy na pewno chcesz zakończyć działanie programu ?"));
    if (answer != 1) {
        m_messages.beep();
        return;
    }
    m_recorder->SaveResults();
    if (m_services->SoundPlayer().mode() == MediaMode::Open)
        m_services->SoundPlayer().close();
    m_login->close();
}

void Program::EndProgram() {
    if (m_ended)
        return;
    m_ended = true;
    m_services->SoundPlayer().close();
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    // Leaving the event loop only when one runs: an exit asked for outside one would make
    // every later modal loop of this process end at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void Program::ShowSolution(int kindNumber) {
    if (m_solutionDisplay)
        m_solutionDisplay->ShowSolution(kindNumber);
    else if (ExerciseScreen* screen = ExerciseForm(kindNumber))
        screen->ShowSolution();
}

/*
 * Builds the application's screens, owns them, wires them to each other and keeps the state they
 * share: the loaded lists, the running exercise, results, advice pages, dictionary and multimedia
 * page lists, settings and the signed-in pupil. The constructor sets up paths, shared services,
 * icons, the kit handed to every screen and a launcher bound to that shared state. Create must
 * then succeed before Start shows the background and login screens. After that, screens call back
 * into the Program to open other screens, apply settings, begin a session, rank pupils or quit.
 * Content errors are shown as messages, and EndProgram tears down once.
 */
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
#include "navigation/FrmMain.h"
#include "navigation/FrmWybCwicz.h"
#include "navigation/FrmWybTest.h"
#include "navigation/FrmWybTestLit.h"
#include "platform/Codec.h"
#include "platform/ContentPath.h"
#include "platform/MediaPlayer.h"
#include "platform/UserMessages.h"
#include "reference/DictionaryIndex.h"
#include "reference/FrmFindMultim.h"
#include "reference/FrmFindSlow.h"
#include "reference/FrmMultimedia.h"
#include "reference/FrmPodrecznik.h"
#include "reference/FrmSGram.h"
#include "reference/FrmUniversal2.h"
#include "reference/FrmWybierzCos.h"
#include "reference/FrmWybierzWyp.h"
#include "reference/FrmWypracowania.h"
#include "shell/ContentError.h"
#include "shell/FrmAbout.h"
#include "shell/FrmPodklad.h"
#include "shell/FrmUstawienia.h"
#include "shell/FrmZapytanie.h"
#include "shell/SharedServices.h"
#include "shell/StartUp.h"
#include "users/FrmChangeFace.h"
#include "users/FrmLogin.h"
#include "users/FrmNewLogin.h"
#include "users/FrmPodsumowanie.h"
#include "users/FrmTopTen.h"
#include "users/ResultRecorder.h"
#include "users/TopTenFiles.h"

#include <QApplication>
#include <QThread>

// Members are built in their declaration order, not the order listed here. m_kit and m_launcher
// dereference m_services and m_sharedIcons, so those must be declared before them. LaunchState
// binds the launcher to members that stay empty until Create fills them, such as m_lists.
Program::Program(QString installRoot, UserMessages& messages)
    : m_paths(std::move(installRoot), messages)
    , m_sharedIcons(std::make_unique<TMyImageList>())
    , m_services(std::make_unique<SharedServices>(m_paths.ContentRoot(), messages))
    , m_endings(std::make_unique<ProgramEndings>(*this))
    , m_kit{m_paths, *m_services, *m_sharedIcons, *this}
    , m_launcher(std::make_unique<Launcher>(
          m_paths, *m_services,
          LaunchState{m_lists, m_running, m_results, m_advice, m_multimedia, m_dictionaryPages},
          *this)) {}

// Defined here, where the headers of the owned screen types are included, because a unique_ptr can
// only destroy a complete type.
Program::~Program() = default;

// A false return means the login screen, the main screen or the catalogue failed, and Start must
// not follow. The background form is made first because every screen is parented to it as the
// stage.
bool Program::Create() {
    m_podklad = std::make_unique<TPodkladForm>(*this);
    QWidget* stage = m_podklad.get();
    m_login = std::make_unique<TLoginForm>(m_kit, m_accounts, *this, *this, stage);
    if (!m_login->FormCreate())
        return false;
    m_main = std::make_unique<TMainForm>(m_kit, *this, m_roomState, m_random, stage);
    // The main screen's creation reads the lists, which the Program keeps, then its own pictures.
    try {
        // This runs after the main screen object exists but before its FormCreate, because that
        // call reads the lists. A ContentError is turned into a message and Create stops.
        m_lists = LoadCatalogue(m_paths.InstallRoot());
    } catch (const ContentError& error) {
        Messages().showMessage(DescribeContentError(error));
        return false;
    }
    if (!m_main->FormCreate())
        return false;
    // The doors use m_wybierzCos and m_wybCwicz, which are only made further down. They are
    // dereferenced only when a door is used, so no door may fire before Create has finished.
    m_podrecznik = std::make_unique<TPodrecznikForm>(
        m_kit, m_lists.Catalogue,
        HandbookDoors{
            .openDictionaries = [this] { m_wybierzCos->ShowModal(); },
            .openPageExercises =
                [this](const std::vector<int>& entries) { m_wybCwicz->OpenForPage(entries); },
            .showAdvice =
                [this](const std::vector<std::string>& pages) {
                    // The pages go into the shared advice state first, because ShowAdvice reads
                    // them from there and starts at page 1.
                    m_advice.Pages = pages;
                    ShowAdvice();
                },
        },
        stage);
    m_wybCwicz = std::make_unique<TWybCwiczForm>(m_kit, m_chooserData, *m_launcher, stage);
    m_ravozore = std::make_unique<TRavozoreForm>(m_kit, m_advice, m_settings, stage);
    // Each registered kind makes its own screen, which AddExerciseForm files under the kind's
    // number.
    for (const KindRegistration* kind : RegisteredKinds())
        AddExerciseForm(kind->CreateScreen(m_kit, *this, stage));
    m_newLogin = std::make_unique<TNewLoginFOrm>(m_kit, m_accounts, *m_login, stage);
    m_podsumowanie = std::make_unique<TPodsumowanieForm>(m_kit, *this, stage);
    m_sgram = std::make_unique<TSGramForm>(
        m_kit, m_podrecznik->History(),
        [this](const std::string& page) { m_podrecznik->LoadHandbookPage(page); }, stage);
    // The grammar screen needs the handbook's history, so the handbook is built first and only
    // learns of the grammar screen afterwards.
    m_podrecznik->SetGrammarScreen(m_sgram.get());
    m_wybTest = std::make_unique<TWybTestForm>(m_kit, m_chooserData, *m_launcher, stage);
    m_info = std::make_unique<TInfoForm>(m_kit, stage);
    m_zapytanie = std::make_unique<TZapytanieForm>(m_kit, stage);
    m_topTenForm = std::make_unique<TTopTenForm>(m_kit, stage);
    m_changeFace = std::make_unique<TChangeFaceForm>(m_kit, m_accounts, *m_login, stage);
    m_wybTestLit = std::make_unique<TWybTestLitForm>(m_kit, m_chooserData, *m_launcher, stage);
    m_universal2 = std::make_unique<TS_Universal2Form>(m_kit, m_lists.References.DictionaryIndex,
                                                       m_dictionaryPages, m_multimedia, stage);
    m_wybierzCos = std::make_unique<TWybierzCosForm>(m_kit, m_dictionaryData, *m_universal2, stage);
    m_findSlow = std::make_unique<TFindSlowForm>(m_kit, *m_wybierzCos, stage);
    // The dictionary chooser and its search window point at each other, so the link is set once
    // both exist.
    m_wybierzCos->SetSearchWindow(m_findSlow.get());
    m_wypracowania = std::make_unique<TWypracowaniaForm>(
        m_kit,
        EssayData{m_lists.References.EssayList, m_lists.References.DictionaryIndex,
                  m_dictionaryPages, m_multimedia, m_pupil, m_random},
        *m_universal2, stage);
    m_wybierzWyp = std::make_unique<TWybierzWypForm>(m_kit, m_lists.References.EssayList,
                                                     m_chooserIcons, *m_wypracowania, stage);
    m_animacja = std::make_unique<TAnimacjaForm>(m_kit, stage);
    m_poprawne = std::make_unique<TPoprawneForm>(m_kit, *this, stage);
    m_animacja1 = std::make_unique<TAnimacja1Form>(m_kit, stage);
    m_animacja2 = std::make_unique<TAnimacja2Form>(m_kit, stage);
    m_about = std::make_unique<TAboutForm>(m_kit, stage);
    m_ustawienia = std::make_unique<TUstawieniaForm>(m_kit, *this, stage);
    m_login->SetAccountScreens(m_newLogin.get(), m_changeFace.get());
    m_wybCwicz->SetTestChooser(m_wybTest.get());
    m_wybCwicz->SetStartListener(
        [this](const std::string& entryName) { m_podrecznik->ExerciseStarted(entryName); });
    // The narrators need all three animation screens, and the services only get the launcher once
    // it is built.
    m_narrators =
        std::make_unique<NarratorStart>(*m_services, *m_animacja1, *m_animacja, *m_animacja2);
    m_services->SetNarratorLauncher(m_narrators.get());
    m_poprawne2 = std::make_unique<TPoprawne2Form>(m_kit, stage);
    // The recorder writes through the summary screen and m_resultFile, so it comes after
    // m_podsumowanie.
    m_recorder = std::make_unique<ResultRecorder>(
        RecordingState{m_lists.Catalogue, m_running, m_results, m_pupil, m_topTen, m_settings},
        RecordingOutlets{*m_podsumowanie, *m_services, m_resultFile, Messages(), m_random});
    // This comes last: the multimedia wiring connects to m_universal2 and to the exercise screens.
    // The info-button setting also needs the exercise screens to exist.
    CreateMultimediaScreens(stage);
    ApplyInfoButtonSetting();
    return true;
}

// The chooser needs the multimedia screen, and the search window needs the chooser. Each
// connection has a screen as its context, so it is dropped when that screen is destroyed.
void Program::CreateMultimediaScreens(QWidget* stage) {
    m_multimediaForm = std::make_unique<TMultimediaForm>(m_kit, m_multimedia, stage);
    m_wybierzMulti =
        std::make_unique<TWybierzMultiForm>(m_kit, m_multimediaData, *m_multimediaForm, stage);
    m_findMultim = std::make_unique<TFindMultimForm>(m_kit, *m_wybierzMulti, stage);
    m_wybierzMulti->SetSearchWindow(m_findMultim.get());
    QObject::connect(m_universal2->btn_Multimedia, &TTransparentButton::clicked, m_universal2.get(),
                     [this] { ShowDictionaryPageMultimedia(); });
    for (const std::unique_ptr<ExerciseScreen>& screen : m_exerciseForms) {
        // A kind number with no registered screen leaves an empty slot, and that slot is skipped.
        if (screen)
            QObject::connect(screen->btn_Multimedia, &TTransparentButton::clicked, screen.get(),
                             [this] { ShowExerciseMultimedia(); });
    }
}

void Program::OpenMultimedia() {
    m_wybierzMulti->Open();
}

void Program::ShowDictionaryPageMultimedia() {
    // The list is shared: an exercise's button may have filled it since the dictionary page
    // came up, so the page on show lists its own multimedia pages again.
    const int current = m_dictionaryPages.Current;
    const std::vector<std::string>& index = m_lists.References.DictionaryIndex;
    // Both indexes are 1-based. For example, Current 2 takes Pages[1]; a Line of 5 there takes
    // index[4]. If either index is out of range, the list is left as the last filler left it, but
    // it is still shown from page 1.
    if (current >= 1 && current <= static_cast<int>(m_dictionaryPages.Pages.size())) {
        const int line = m_dictionaryPages.Pages[static_cast<std::size_t>(current - 1)].Line;
        if (line >= 1 && line <= static_cast<int>(index.size()))
            FillEntryMultimedia(index[static_cast<std::size_t>(line - 1)], m_multimedia);
    }
    m_multimedia.Current = 1;
    m_multimediaForm->ShowCurrentPage(false);
}

void Program::ShowExerciseMultimedia() {
    // The launcher fills the shared multimedia list for the running exercise. A false return
    // leaves the screen untouched.
    if (!m_launcher->PrepareExerciseMultimedia())
        return;
    m_multimedia.Current = 1;
    m_multimediaForm->ShowCurrentPage(false);
}

void Program::Start() {
    m_podklad->ShowFullScreen();
    m_login->show();
}

void Program::ApplySettings(const Settings& settings) {
    m_settings = settings;
    // The stored content root is CP1250 text and is converted before the paths take it. The info
    // buttons follow the new settings at once.
    m_paths.SetContentRoot(FromCp1250(settings.contentRoot));
    ApplyInfoButtonSetting();
}

// Kind numbers 1 to KindCount map to slots 0 to KindCount-1. The result is nullptr for a number
// outside that range or for a kind with no screen.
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
    // A pointer to member picks the same button on every screen. Screens whose kind keeps its
    // guide buttons are never changed.
    for (const std::unique_ptr<ExerciseScreen>& screen : m_exerciseForms) {
        if (screen && !screen->Kind().KeepsGuideButtons)
            ((*screen).*button)->setVisible(visible);
    }
}

void Program::AddExerciseForm(std::unique_ptr<ExerciseScreen> screen) {
    // The kind number is not checked and must lie in 1 to KindCount. A second screen of the same
    // kind replaces and destroys the first.
    const int kind = screen->Kind().KindNumber;
    m_exerciseForms[static_cast<std::size_t>(kind - 1)] = std::move(screen);
}

void Program::ApplyInfoButtonSetting() {
    SetButtonOnExerciseScreens(&ExerciseScreen::btn_Info, m_settings.O_Info);
}

bool Program::ReadSettings() {
    // A settings file that cannot be read ends the program after the message.
    try {
        ApplySettings(LoadSettingsFile(m_paths.InstallRoot()));
        return true;
    } catch (const ContentError& error) {
        Messages().showMessage(DescribeContentError(error));
        EndProgram();
        return false;
    }
}

bool Program::WriteSettings() {
    // Unlike reading, a failed save only reports and keeps the program running.
    try {
        SaveSettingsFile(m_paths.InstallRoot(), m_settings);
        return true;
    } catch (const ContentError& error) {
        Messages().showMessage(DescribeContentError(error));
        return false;
    }
}

void Program::ClearResults() {
    m_results = ResultTable();
    // The emptied table must never be saved over the file of the pupil signed in before.
    m_resultFile.SetPath({});
}

void Program::BeginSession(const Pupil& pupil, ResultTable results, const QString& resultFile) {
    m_results = std::move(results);
    m_pupil = pupil;
    m_resultFile.SetPath(resultFile);
}

void Program::EnterMainRoom() {
    m_main->show();
}

void Program::RoomShown() {
    m_login->hide();
    ComputeTopTen();
}

void Program::OpenExerciseChooser() {
    m_wybCwicz->Open();
}

void Program::OpenLiteratureTestChooser() {
    m_wybTestLit->Open();
}

void Program::OpenDictionaries() {
    m_wybierzCos->Open();
}

void Program::OpenHandbook() {
    m_podrecznik->OpenHandbookAtStart();
}

void Program::OpenSettings() {
    m_ustawienia->Open();
}

void Program::OpenAbout() {
    m_about->Open();
}

// CurrentEntry is 1-based. With no exercise entry in range, nothing opens.
void Program::OpenHandbookAtPage() {
    const int entry = m_running.CurrentEntry;
    if (entry < 1 || entry > m_lists.Catalogue.Count())
        return;
    m_podrecznik->OpenHandbookAtPage(m_lists.Catalogue.Entry(entry).EntryName);
}

void Program::OpenEssayChooser() {
    m_wybierzWyp->Open();
}

std::vector<RankingCandidate> Program::RankingCandidates() const {
    std::vector<RankingCandidate> pupils;
    for (int index = 0; index < m_users.Count(); ++index) {
        try {
            // Record throws for a registry line that cannot be read, and that pupil is left out. A
            // pupil with no face gets 0.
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
    m_resultFile.SaveResults();
    // Face numbers are 1-based, so faceNames[0] holds face 1.
    std::vector<std::string> faceNames;
    for (int face = 1; face <= m_faces.Count(); ++face)
        faceNames.push_back(m_faces.Name(face));
    m_topTenForm->ShowRanking(RankPupils(m_paths.InstallRoot(), RankingCandidates(), Messages()),
                              faceNames);
    m_topTenForm->ShowModal();
}

void Program::ComputeTopTen() {
    const std::vector<RankingCandidate> pupils = RankingCandidates();
    // With no candidates, the previous ranking in m_topTen stays as it was.
    if (pupils.empty())
        return;
    ApplyRanking(m_topTen, RankPupils(m_paths.InstallRoot(), pupils, Messages()), m_pupil.Folder);
}

void Program::ConfirmQuit() {
    const int answer =
        m_zapytanie->Ask(m_paths.ContentPath(QStringLiteral("\\Back\\Zapyt.bmp")),
                         QStringLiteral("Czy na pewno chcesz zakończyć działanie programu ?"));
    // Any answer other than 1 counts as a refusal and only beeps.
    if (answer != 1) {
        Messages().beep();
        return;
    }
    // The pupil has just been told why their results were not written; they may rather free
    // some space and quit again than lose this run's work.
    if (!m_resultFile.SaveResults() &&
        m_zapytanie->Ask(m_paths.ContentPath(QStringLiteral("\\Back\\Zapyt.bmp")),
                         QStringLiteral("Wyniki nie zostały zapisane. Czy mimo to zakończyć "
                                        "działanie programu ?")) != 1)
        return;
    // The sound player is closed only if it is open. Closing the login window is the step that
    // ends the run here.
    if (m_services->SoundPlayer().mode() == MediaMode::Open)
        m_services->SoundPlayer().close();
    m_login->close();
}

void Program::EndProgram() {
    // m_ended makes the teardown happen at most once, however many paths call it.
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
    // A solution display, when set, takes the place of the exercise screen's own solution.
    if (m_solutionDisplay)
        m_solutionDisplay->ShowSolution(kindNumber);
    else if (ExerciseScreen* screen = ExerciseForm(kindNumber))
        screen->ShowSolution();
}

void Program::PrepareAdvicePaging(std::size_t pages) {
    // Paging starts on page 1, so back is always hidden, and next appears only when there are at
    // least two pages.
    m_ravozore->btn_next->setVisible(pages >= 2);
    m_ravozore->btn_back->hide();
}

void Program::RestartExerciseTimer() {
    m_exerciseTimer.start(ExerciseTimerInterval);
}

bool Program::StartExercise(const QString& descriptorFragment) {
    return m_launcher->StartExercise(descriptorFragment);
}

void Program::ShowInstruction(const QString& instructionFile) {
    if (m_info->LoadInstructionText(m_paths.InstallPath(instructionFile)))
        m_info->show();
}

// With no pages, nothing is shown. Both paging buttons are hidden, and the screen appears only if
// the first page loads.
void Program::ShowAdvice() {
    if (m_advice.Pages.empty())
        return;
    m_advice.Current = 1;
    m_ravozore->btn_back->hide();
    m_ravozore->btn_next->hide();
    if (m_ravozore->LoadAdvicePage(m_advice.Pages.front()))
        m_ravozore->show();
}

void Program::ShowBiographies() {
    if (!m_launcher->PrepareExerciseBiographies())
        return;
    // A biography named anywhere but last in the attachments is listed without being the
    // current page; the pupil then starts at the first one rather than at a stale page.
    if (m_dictionaryPages.Current == 0) {
        // This assumes that a true return from PrepareExerciseBiographies leaves at least one page
        // whose Line is 1 or more.
        m_dictionaryPages.Current = 1;
        FillEntryMultimedia(m_lists.References.DictionaryIndex[static_cast<std::size_t>(
                                m_dictionaryPages.Pages.front().Line - 1)],
                            m_multimedia);
    }
    m_universal2->ShowCurrentPage(false);
}

int Program::Ask(const QString& picture, const QString& question) {
    return m_zapytanie->Ask(picture, question);
}

void Program::ExerciseActive(bool active) {
    // True restarts the timer from the full interval, and false stops it.
    if (active)
        RestartExerciseTimer();
    else
        m_exerciseTimer.stop();
}

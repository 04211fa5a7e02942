#pragma once

#include "exercises/ExerciseKinds.h"
#include "exercises/ExerciseSession.h"
#include "exercises/SolutionDisplay.h"
#include "navigation/AdviceList.h"
#include "navigation/Attachments.h"
#include "navigation/ChooserScreen.h"
#include "navigation/Launcher.h"
#include "navigation/LoadCatalogue.h"
#include "navigation/RoomDoors.h"
#include "navigation/RunningExercise.h"
#include "reference/FrmWybierzCos.h"
#include "reference/FrmWybierzMulti.h"
#include "shell/ProgramPaths.h"
#include "shell/QuitControl.h"
#include "shell/ScreenKit.h"
#include "shell/Settings.h"
#include "shell/SettingsKeeper.h"
#include "users/FaceList.h"
#include "users/Pupil.h"
#include "users/PupilAccounts.h"
#include "users/PupilResultFile.h"
#include "users/PupilSession.h"
#include "users/RandomSource.h"
#include "users/ResultTable.h"
#include "users/TopTenRanking.h"
#include "users/TopTenState.h"
#include "users/UserRegistry.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QTimer>

#include <array>
#include <memory>

class ExerciseEndings;
class NarratorStart;
class TAboutForm;
class TAnimacja1Form;
class TAnimacja2Form;
class TAnimacjaForm;
class ResultRecorder;
class TPodrecznikForm;
class TPodsumowanieForm;
class TSGramForm;
class TPoprawne2Form;
class TPoprawneForm;
class ExerciseScreen;
class SharedServices;
class TChangeFaceForm;
class TInfoForm;
class TLoginForm;
class TNewLoginFOrm;
class TMainForm;
class TMyImageList;
class TPodkladForm;
class TRavozoreForm;
class TTopTenForm;
class TWybCwiczForm;
class TFindSlowForm;
class TS_Universal2Form;
class TWybierzCosForm;
class TWybierzWypForm;
class TWypracowaniaForm;
class TWybTestForm;
class TWybTestLitForm;
class TTransparentButton;
class TUstawieniaForm;
class TZapytanieForm;
class UserMessages;
class TFindMultimForm;
class TMultimediaForm;

// The composition root: it owns the program-wide state (roots, settings, catalogue, results,
// registry, running exercise) and every screen, creates them in their fixed order and wires
// them, handing each screen only the small interfaces it uses. `main` makes one; tests make
// as many as they like over temporary installations.
class Program final : public QuitControl,
                      public SettingsKeeper,
                      public PupilSession,
                      public RoomDoors,
                      public SolutionDisplay,
                      public ExerciseScreens,
                      public ExerciseSession {
public:
    // `installRoot` is the program file's folder, with its trailing separator.
    Program(QString installRoot, UserMessages& messages);
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Creates every screen in its fixed order. False when the program must not run; the
    // reason has been shown to the user.
    bool Create();
    // Shows the stage and the login screen.
    void Start();

    const QString& InstallRoot() const { return m_paths.InstallRoot(); }
    const QString& ContentRoot() const { return m_paths.ContentRoot(); }
    const ProgramPaths& Paths() const { return m_paths; }
    // What the screens are made with; tests make screens of their own with it.
    const ScreenKit& Kit() const { return m_kit; }
    PupilAccounts& Accounts() { return m_accounts; }

    // SettingsKeeper
    const Settings& CurrentSettings() const override { return m_settings; }
    void ApplySettings(const Settings& settings) override;
    bool ReadSettings() override;
    bool WriteSettings() override;

    // PupilSession
    void ClearResults() override;
    void BeginSession(const Pupil& pupil, ResultTable results, const QString& resultFile) override;
    void EnterMainRoom() override;

    // RoomDoors
    void OpenExerciseChooser() override;
    void OpenLiteratureTestChooser() override;
    // Saves the pupil's results, then shows the five best pupils.
    void OpenTopTen() override;
    void OpenDictionaries() override;
    void OpenHandbook() override;
    void OpenSettings() override;
    void OpenAbout() override;
    void OpenEssayChooser() override;
    void OpenMultimedia() override;
    void RoomShown() override;
    // The ranking of all pupils of the installation, worked out again.
    void ComputeTopTen();

    // QuitControl
    void ConfirmQuit() override;
    void EndProgram() override;
    bool Ended() const override { return m_ended; }

    // SolutionDisplay: shows the correct answers on the screen of the given exercise kind.
    void ShowSolution(int kindNumber) override;
    // Who shows them instead; tests listen here.
    void SetSolutionDisplay(SolutionDisplay* display) { m_solutionDisplay = display; }

    // ExerciseScreens
    ExerciseScreen* ExerciseForm(int kindNumber) const override;
    ExerciseScreen* ActiveExerciseForm() const override { return m_activeExerciseForm; }
    void SetActiveExerciseForm(ExerciseScreen* screen) override { m_activeExerciseForm = screen; }
    void SetBookButtonsVisible(bool visible) override;
    void PrepareAdvicePaging(std::size_t pages) override;
    void RestartExerciseTimer() override;

    // ExerciseSession
    RunningExercise& Running() override { return m_running; }
    const ExerciseCatalogue& Catalogue() const override { return m_lists.Catalogue; }
    ExerciseEndings& Endings() override { return *m_endings; }
    bool StartExercise(const QString& descriptorFragment) override;
    void ShowInstruction(const QString& instructionFile) override;
    void ShowAdvice() override;
    void ShowBiographies() override;
    // The handbook at the page of the running entry; nothing when no entry bears its name.
    void OpenHandbookAtPage() override;
    int Ask(const QString& picture, const QString& question) override;
    void ExerciseActive(bool active) override;
    bool PupilIsMan() const override { return m_pupil.IsMan(); }
    RandomSource& Random() override { return m_random; }

    const RunningExercise& Running() const { return m_running; }
    const ReferenceLists& References() const { return m_lists.References; }
    AdviceList& Advice() { return m_advice; }
    MultimediaList& Multimedia() { return m_multimedia; }
    DictionaryPageList& DictionaryPages() { return m_dictionaryPages; }
    ResultTable& Results() { return m_results; }
    UserRegistry& Users() { return m_users; }
    FaceList& Faces() { return m_faces; }
    Pupil& SignedInPupil() { return m_pupil; }
    TopTenState& TopTen() { return m_topTen; }
    ResultRecorder& Recorder() { return *m_recorder; }
    // The signed-in pupil's dane.txt, which the recorder saves to.
    PupilResultFile& ResultFile() { return m_resultFile; }
    Launcher& ExerciseLauncher() { return *m_launcher; }

    // Ticks after fifteen minutes on one exercise while its screen stays active.
    static constexpr int ExerciseTimerInterval = 15 * 60 * 1000;
    QTimer& ExerciseTimer() { return m_exerciseTimer; }

    UserMessages& Messages() { return m_paths.Messages(); }
    SharedServices& Services() { return *m_services; }
    TMyImageList& SharedIcons() { return *m_sharedIcons; }

    TLoginForm& LoginForm() { return *m_login; }
    TNewLoginFOrm& NewLoginForm() { return *m_newLogin; }
    TChangeFaceForm& ChangeFaceForm() { return *m_changeFace; }
    TMainForm& MainForm() { return *m_main; }
    TZapytanieForm& ZapytanieForm() { return *m_zapytanie; }
    TPodkladForm& PodkladForm() { return *m_podklad; }
    TPodsumowanieForm& PodsumowanieForm() { return *m_podsumowanie; }
    TPoprawneForm& PoprawneForm() { return *m_poprawne; }
    TPoprawne2Form& Poprawne2Form() { return *m_poprawne2; }
    TInfoForm& InfoForm() { return *m_info; }
    TRavozoreForm& RavozoreForm() { return *m_ravozore; }
    TTopTenForm& TopTenForm() { return *m_topTenForm; }
    TWybCwiczForm& WybCwiczForm() { return *m_wybCwicz; }
    TWybTestForm& WybTestForm() { return *m_wybTest; }
    TWybTestLitForm& WybTestLitForm() { return *m_wybTestLit; }
    TWybierzCosForm& WybierzCosForm() { return *m_wybierzCos; }
    TPodrecznikForm& PodrecznikForm() { return *m_podrecznik; }
    TSGramForm& SGramForm() { return *m_sgram; }
    TFindSlowForm& FindSlowForm() { return *m_findSlow; }
    TS_Universal2Form& Universal2Form() { return *m_universal2; }
    TWybierzWypForm& WybierzWypForm() { return *m_wybierzWyp; }
    TWypracowaniaForm& WypracowaniaForm() { return *m_wypracowania; }
    TAnimacjaForm& AnimacjaForm() { return *m_animacja; }
    TAnimacja1Form& Animacja1Form() { return *m_animacja1; }
    TAnimacja2Form& Animacja2Form() { return *m_animacja2; }
    TUstawieniaForm& UstawieniaForm() { return *m_ustawienia; }
    TAboutForm& AboutForm() { return *m_about; }
    TMultimediaForm& MultimediaForm() { return *m_multimediaForm; }
    TWybierzMultiForm& WybierzMultiForm() { return *m_wybierzMulti; }
    TFindMultimForm& FindMultimForm() { return *m_findMultim; }

private:
    ProgramPaths m_paths;
    Settings m_settings;
    StartUpLists m_lists;
    RunningExercise m_running;
    ResultTable m_results;
    UserRegistry m_users;
    FaceList m_faces;
    Pupil m_pupil;
    TopTenState m_topTen;
    SystemRandom m_random;
    AdviceList m_advice;
    MultimediaList m_multimedia;
    DictionaryPageList m_dictionaryPages;
    QTimer m_exerciseTimer;
    ExerciseScreen* m_activeExerciseForm = nullptr;
    bool m_ended = false;
    SolutionDisplay* m_solutionDisplay = nullptr;
    std::unique_ptr<TMyImageList> m_sharedIcons;
    QList<QPixmap> m_chooserIcons;
    std::unique_ptr<SharedServices> m_services;
    std::unique_ptr<ExerciseEndings> m_endings;
    // What the screens are handed, each a view of the state above.
    ScreenKit m_kit;
    PupilAccounts m_accounts{m_users, m_faces, m_lists.Catalogue};
    RoomState m_roomState{m_running, m_settings, m_pupil, m_exerciseTimer};
    ChooserData m_chooserData{m_lists.Catalogue, m_results, m_chooserIcons};
    DictionaryData m_dictionaryData{m_lists.References.DictionaryIndex, m_dictionaryPages,
                                    m_multimedia, m_chooserIcons};
    PupilResultFile m_resultFile{m_lists.Catalogue, m_results, m_paths.Messages()};
    std::unique_ptr<Launcher> m_launcher;
    // The stage is made first: every screen stands on it.
    std::unique_ptr<TPodkladForm> m_podklad;
    std::unique_ptr<TLoginForm> m_login;
    std::unique_ptr<TNewLoginFOrm> m_newLogin;
    std::unique_ptr<TMainForm> m_main;
    std::unique_ptr<TPodrecznikForm> m_podrecznik;
    std::unique_ptr<TSGramForm> m_sgram;
    std::unique_ptr<TPodsumowanieForm> m_podsumowanie;
    std::unique_ptr<TZapytanieForm> m_zapytanie;
    std::unique_ptr<TTopTenForm> m_topTenForm;
    std::unique_ptr<TChangeFaceForm> m_changeFace;
    std::unique_ptr<TPoprawneForm> m_poprawne;
    std::unique_ptr<TPoprawne2Form> m_poprawne2;
    std::unique_ptr<TWybCwiczForm> m_wybCwicz;
    std::unique_ptr<TRavozoreForm> m_ravozore;
    std::unique_ptr<TInfoForm> m_info;
    std::unique_ptr<TWybTestForm> m_wybTest;
    std::unique_ptr<TWybTestLitForm> m_wybTestLit;
    std::unique_ptr<TS_Universal2Form> m_universal2;
    std::unique_ptr<TWybierzCosForm> m_wybierzCos;
    std::unique_ptr<TFindSlowForm> m_findSlow;
    // The model essays: the chooser and the essay screen above it.
    std::unique_ptr<TWypracowaniaForm> m_wypracowania;
    std::unique_ptr<TWybierzWypForm> m_wybierzWyp;
    std::unique_ptr<TAnimacjaForm> m_animacja;
    std::unique_ptr<TAnimacja1Form> m_animacja1;
    std::unique_ptr<TAnimacja2Form> m_animacja2;
    std::unique_ptr<TUstawieniaForm> m_ustawienia;
    std::unique_ptr<TAboutForm> m_about;
    std::unique_ptr<NarratorStart> m_narrators;
    std::unique_ptr<ResultRecorder> m_recorder;
    // By kind number less one.
    std::array<std::unique_ptr<ExerciseScreen>, KindCount> m_exerciseForms;
    // The multimedia corner: the viewer, the chooser and its search.
    MultimediaData m_multimediaData{m_lists.References.MultimediaIndex, m_multimedia,
                                    m_chooserIcons};
    std::unique_ptr<TMultimediaForm> m_multimediaForm;
    std::unique_ptr<TWybierzMultiForm> m_wybierzMulti;
    std::unique_ptr<TFindMultimForm> m_findMultim;
    void CreateMultimediaScreens(QWidget* stage);
    // The running exercise's multimedia pages, from the first, beside the exercise.
    void ShowExerciseMultimedia();
    // The multimedia pages of the dictionary page on show, from the first.
    void ShowDictionaryPageMultimedia();

    void AddExerciseForm(std::unique_ptr<ExerciseScreen> screen);
    // The registry's pupils as the ranking takes them.
    std::vector<RankingCandidate> RankingCandidates() const;
    void ApplyInfoButtonSetting();
    // Shows or hides one button of the column on every exercise screen that follows the rules.
    void SetButtonOnExerciseScreens(TTransparentButton* ExerciseScreen::*button, bool visible);
};

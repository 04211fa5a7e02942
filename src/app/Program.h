#pragma once

#include "exercises/ExerciseKinds.h"
#include "navigation/AdviceList.h"
#include "navigation/Attachments.h"
#include "navigation/LoadCatalogue.h"
#include "navigation/RunningExercise.h"
#include "shell/Settings.h"
#include "users/FaceList.h"
#include "users/Pupil.h"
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
class TAnimacja1Form;
class TAnimacja2Form;
class TAnimacjaForm;
class ResultRecorder;
class TPodsumowanieForm;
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
class TWybTestForm;
class TWybTestLitForm;
class TTransparentButton;
class TZapytanieForm;
class UserMessages;

// Shows a kind's correct answers on that kind's exercise screen.
class SolutionDisplay {
public:
    virtual ~SolutionDisplay() = default;
    virtual void ShowSolution(int kindNumber) = 0;
};

// The whole running program: its two roots, its settings, its shared services and every
// screen. `main` makes one; tests make as many as they like over temporary installations.
class Program {
public:
    // `installRoot` is the program file's folder, with its trailing separator.
    Program(QString installRoot, UserMessages& messages);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Creates every screen in its fixed order. False when the program must not run; the
    // reason has been shown to the user.
    bool Create();
    // Shows the backdrop and the login screen.
    void Start();

    const QString& InstallRoot() const { return m_installRoot; }
    const QString& ContentRoot() const { return m_contentRoot; }
    // A file below a root, from a backslash fragment such as "\Back\Login.bmp".
    QString InstallPath(const QString& fragment) const;
    QString ContentPath(const QString& fragment) const;

    const Settings& CurrentSettings() const { return m_settings; }
    // Takes settings over, with the content root they name.
    void ApplySettings(const Settings& settings);
    // Reads the settings file again and applies it. A file that cannot be read is reported
    // and ends the program; the answer says whether it was read.
    bool ReadSettings();
    // Rewrites the settings file whole from memory. A failure is reported.
    void WriteSettings();

    // After sign-in: the main room, which hides the login screen.
    void ShowMainScreen();
    // The choosers the main room opens; each returns once its chooser has closed.
    void OpenExerciseChooser();
    void OpenLiteratureTestChooser();
    // Saves the pupil's results, then shows the five best pupils.
    void OpenTopTen();
    // The ranking of all pupils of the installation, worked out again.
    void ComputeTopTen();

    // The quit question; on yes the program ends in order, otherwise a beep.
    void ConfirmQuit();
    // Ends the program at once, as closing the login screen does.
    void EndProgram();
    bool Ended() const { return m_ended; }

    const ExerciseCatalogue& Catalogue() const { return m_lists.Catalogue; }
    const ReferenceLists& References() const { return m_lists.References; }

    // Shows the correct answers on the screen of the given exercise kind (1..19); the
    // correct-answer and summary panels call it with the kind they were given.
    void ShowSolution(int kindNumber);
    // Who shows them; nothing is shown while none is set.
    void SetSolutionDisplay(SolutionDisplay* display) { m_solutionDisplay = display; }

    RunningExercise& Running() { return m_running; }
    const RunningExercise& Running() const { return m_running; }
    AdviceList& Advice() { return m_advice; }
    MultimediaList& Multimedia() { return m_multimedia; }
    DictionaryPageList& DictionaryPages() { return m_dictionaryPages; }
    ExerciseEndings& Endings() { return *m_endings; }
    ResultTable& Results() { return m_results; }
    // The pupils and the faces they choose from, read by the login screen's creation.
    UserRegistry& Users() { return m_users; }
    FaceList& Faces() { return m_faces; }
    Pupil& SignedInPupil() { return m_pupil; }
    TopTenState& TopTen() { return m_topTen; }
    ResultRecorder& Recorder() { return *m_recorder; }

    // The screen of an exercise kind, or null while the kind has no screen.
    ExerciseScreen* ExerciseForm(int kindNumber) const;
    ExerciseScreen* ActiveExerciseForm() const { return m_activeExerciseForm; }
    void SetActiveExerciseForm(ExerciseScreen* screen) { m_activeExerciseForm = screen; }
    // The handbook button of every exercise screen but the one that never has it.
    void SetBookButtonsVisible(bool visible);

    // Ticks after fifteen minutes on one exercise while its window stays active.
    static constexpr int ExerciseTimerInterval = 15 * 60 * 1000;
    QTimer& ExerciseTimer() { return m_exerciseTimer; }

    UserMessages& Messages() { return m_messages; }
    SharedServices& Services() { return *m_services; }
    TMyImageList& SharedIcons() { return *m_sharedIcons; }
    // The small pictures before the choosers' rows, by ChooserIcon.
    const QList<QPixmap>& ChooserIcons() const { return m_chooserIcons; }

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
    TAnimacjaForm& AnimacjaForm() { return *m_animacja; }
    TAnimacja1Form& Animacja1Form() { return *m_animacja1; }
    TAnimacja2Form& Animacja2Form() { return *m_animacja2; }

private:
    QString m_installRoot;
    QString m_contentRoot;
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
    UserMessages& m_messages;
    bool m_ended = false;
    SolutionDisplay* m_solutionDisplay = nullptr;
    std::unique_ptr<TMyImageList> m_sharedIcons;
    QList<QPixmap> m_chooserIcons;
    std::unique_ptr<SharedServices> m_services;
    std::unique_ptr<ExerciseEndings> m_endings;
    // The backdrop is made first so that every screen can stay above it; its place in the
    // creation order matters only for what its creation does, which is nothing.
    std::unique_ptr<TPodkladForm> m_podklad;
    std::unique_ptr<TLoginForm> m_login;
    std::unique_ptr<TNewLoginFOrm> m_newLogin;
    std::unique_ptr<TMainForm> m_main;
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
    std::unique_ptr<TAnimacjaForm> m_animacja;
    std::unique_ptr<TAnimacja1Form> m_animacja1;
    std::unique_ptr<TAnimacja2Form> m_animacja2;
    std::unique_ptr<NarratorStart> m_narrators;
    std::unique_ptr<ResultRecorder> m_recorder;
    // By kind number less one; empty while a kind has no screen.
    std::array<std::unique_ptr<ExerciseScreen>, KindCount> m_exerciseForms;

    void AddExerciseForm(std::unique_ptr<ExerciseScreen> screen);
    // The registry's pupils as the ranking takes them.
    std::vector<RankingCandidate> RankingCandidates() const;
    void ApplyInfoButtonSetting();
    // Shows or hides one button of the column on every exercise screen that follows the rules.
    void SetButtonOnExerciseScreens(TTransparentButton* ExerciseScreen::*button, bool visible);
};

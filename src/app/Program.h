#pragma once

#include "navigation/LoadCatalogue.h"
#include "shell/Settings.h"

#include <QString>

#include <memory>

class SharedServices;
class TLoginForm;
class TMyImageList;
class TPodkladForm;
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

    UserMessages& Messages() { return m_messages; }
    SharedServices& Services() { return *m_services; }
    TMyImageList& SharedIcons() { return *m_sharedIcons; }

    TLoginForm& LoginForm() { return *m_login; }
    TZapytanieForm& ZapytanieForm() { return *m_zapytanie; }
    TPodkladForm& PodkladForm() { return *m_podklad; }

private:
    QString m_installRoot;
    QString m_contentRoot;
    Settings m_settings;
    StartUpLists m_lists;
    UserMessages& m_messages;
    bool m_ended = false;
    SolutionDisplay* m_solutionDisplay = nullptr;
    std::unique_ptr<TMyImageList> m_sharedIcons;
    std::unique_ptr<SharedServices> m_services;
    // The backdrop is made first so that every screen can stay above it; its place in the
    // creation order matters only for what its creation does, which is nothing.
    std::unique_ptr<TPodkladForm> m_podklad;
    std::unique_ptr<TLoginForm> m_login;
    std::unique_ptr<TZapytanieForm> m_zapytanie;
};

#include "Program.h"

#include "controls/MyImageList.h"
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
#include "users/FrmLogin.h"

#include <QApplication>

Program::Program(QString installRoot, UserMessages& messages)
    : m_installRoot(std::move(installRoot))
    , m_messages(messages)
    , m_sharedIcons(std::make_unique<TMyImageList>())
    , m_services(std::make_unique<SharedServices>(m_contentRoot, messages)) {}

Program::~Program() = default;

bool Program::Create() {
    m_podklad = std::make_unique<TPodkladForm>(*this);
    m_login = std::make_unique<TLoginForm>(*this, m_podklad.get());
    if (!m_login->FormCreate())
        return false;
    // The main screen's creation reads the lists; until that screen exists, it happens here.
    try {
        m_lists = LoadCatalogue(m_installRoot);
    } catch (const ContentError& error) {
        m_messages.showMessage(DescribeContentError(error));
        return false;
    }
    m_zapytanie = std::make_unique<TZapytanieForm>(*this, m_podklad.get());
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

void Program::ConfirmQuit() {
    const int answer =
        m_zapytanie->Ask(ContentPath(QStringLiteral("\\Back\\Zapyt.bmp")),
                         QStringLiteral("Czy na pewno chcesz zakończyć działanie programu ?"));
    if (answer != 1) {
        m_messages.beep();
        return;
    }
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
    QCoreApplication::exit(0);
}

void Program::ShowSolution(int kindNumber) {
    if (m_solutionDisplay)
        m_solutionDisplay->ShowSolution(kindNumber);
}

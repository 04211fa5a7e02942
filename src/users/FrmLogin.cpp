#include "FrmLogin.h"

#include "app/Program.h"
#include "controls/MyImageList.h"
#include "platform/ContentPath.h"
#include "platform/RunAndWait.h"
#include "platform/UserMessages.h"
#include "shell/ContentError.h"
#include "shell/StartUp.h"

#include <QCloseEvent>
#include <QFileInfo>

TLoginForm::TLoginForm(Program& program, QWidget* backdrop)
    : Screen(program, QSize(337, 194), QuitRule::CloseScreen, backdrop) {}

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
        QString message = error.message();
        if (!message.contains(error.file()))
            message += QStringLiteral(" („%1”)").arg(error.file());
        m_program.Messages().showMessage(message);
        return false;
    }
    return true;
}

void TLoginForm::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    if (!event->spontaneous())
        PrepareLogin();
}

void TLoginForm::PrepareLogin() {
    if (!m_program.ReadSettings())
        return;
    const QString intro = m_program.ContentPath(QStringLiteral("\\Intro\\intro.exe"));
    if (m_program.CurrentSettings().O_Intro && QFileInfo::exists(intro)) {
        setEnabled(false);
        RunAndWait(intro, true);
        setEnabled(true);
    }
    LoadBackground(m_program.ContentPath(QStringLiteral("\\Back\\Login.bmp")));
}

void TLoginForm::closeEvent(QCloseEvent* event) {
    Screen::closeEvent(event);
    if (event->isAccepted())
        m_program.EndProgram();
}

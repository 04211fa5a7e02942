#include "FrmAbout.h"

#include "controls/TransparentButton.h"
#include "htmlview/PageViewer.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"
#include "shell/SharedServices.h"

#include <QShowEvent>

namespace {

constexpr QSize ScreenSize(640, 480);
constexpr QRect ViewerPlace(14, 14, 613, 401);

} // namespace

TAboutForm::TAboutForm(const ScreenKit& kit, QWidget* stage)
    : Screen(kit, ScreenSize, QuitRule::AskToQuit, stage)
    , FrameViewer1(new PageViewer(kit.paths.Messages(), this))
    , btn_Zamknij(
          CreateStandardButton(this, &kit.icons, QPoint(577, 422), 3, QStringLiteral("Wyjście"))) {
    FrameViewer1->setGeometry(ViewerPlace);
    connect(btn_Zamknij, &TTransparentButton::clicked, this, &QWidget::close);
}

void TAboutForm::Open() {
    BringToFront();
}

void TAboutForm::showEvent(QShowEvent* event) {
    // The window coming back after being minimised keeps the page where the pupil left it.
    if (event->spontaneous()) {
        Screen::showEvent(event);
        return;
    }
    m_kit.services.IdleStop();
    LoadBackground(Paths().ContentPath(QStringLiteral("\\Back\\About.bmp")));
    // A missing page has been reported by the viewer; the frame then stays empty rather than
    // keeping a page that is no longer there, and the screen can still be left.
    if (!FrameViewer1->LoadPage(Paths().InstallRoot(), QString::fromLatin1(CreditsPage)))
        FrameViewer1->clear();
    FrameViewer1->setFocus();
    Screen::showEvent(event);
}

void TAboutForm::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) {
        ClearBackground();
        m_kit.services.IdleRestart();
    }
    Screen::hideEvent(event);
}

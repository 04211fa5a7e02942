/*
 * Shows one essay's page in the viewer and lets the pupil step along the essay list, open the
 * biography page screen, or leave. ShowEssay is the one path that loads a page, records m_number
 * and sets the back, next and biography buttons. OpenEssay adds the comment rearm and raising the
 * screen, while Step and the arrow keys reach ShowEssay after a bounds check. Timer1 runs only
 * while the screen is shown: showEvent starts it, hideEvent and the biography button stop it, and
 * each timeout asks m_comment whether a narrator line is due.
 */
#include "FrmWypracowania.h"

#include "controls/TransparentButton.h"
#include "htmlview/PageMenu.h"
#include "htmlview/PageViewer.h"
#include "navigation/ReferenceLists.h"
#include "platform/Codec.h"
#include "reference/FrmUniversal2.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"
#include "shell/SharedServices.h"
#include "users/Pupil.h"

#include <QKeyEvent>
#include <QTimer>

namespace {

constexpr QSize EssayScreenSize(640, 480);
constexpr QRect ViewerPlace(14, 14, 613, 401);
// All four buttons share this top edge; only their x positions differ.
constexpr int ButtonTop = 426;
// The narrators centre themselves; the point is the one the program always names.
constexpr QPoint CommentPosition(350, 421);

} // namespace

// PopupMenu1 takes the viewer by reference, which works because FrameViewer1 is declared first in
// the header and so is built first.
TWypracowaniaForm::TWypracowaniaForm(const ScreenKit& kit, const EssayData& data,
                                     TS_Universal2Form& pageScreen, QWidget* stage)
    : Screen(kit, EssayScreenSize, QuitRule::AskToQuit, stage)
    , FrameViewer1(new PageViewer(kit.paths.Messages(), this))
    , btn_back(CreateStandardButton(this, &kit.icons, QPoint(40, ButtonTop), 5,
                                    QStringLiteral("Poprzednie")))
    , btn_next(CreateStandardButton(this, &kit.icons, QPoint(104, ButtonTop), 6,
                                    QStringLiteral("Następne")))
    , btn_Biogr(CreateStandardButton(this, &kit.icons, QPoint(300, ButtonTop), 23,
                                     QStringLiteral("Biografie")))
    , btn_Koniec(CreateStandardButton(this, &kit.icons, QPoint(560, ButtonTop), 3,
                                      QStringLiteral("Wyjście")))
    , PopupMenu1(new PageMenu(*FrameViewer1, this))
    , Timer1(new QTimer(this))
    , m_data(data)
    , m_pageScreen(pageScreen) {
    FrameViewer1->setGeometry(ViewerPlace);
    // Filtering the viewer's events lets eventFilter catch arrow keys before the page handles
    // them.
    FrameViewer1->installEventFilter(this);
    // The back, next and biography buttons stay hidden until ShowEssay decides which apply; the
    // exit button is never hidden here.
    btn_back->hide();
    btn_next->hide();
    btn_Biogr->hide();
    // QTimer intervals are milliseconds, so a CommentInterval of 70000 gives one tick every 70
    // seconds.
    Timer1->setInterval(CommentInterval);

    // Both step buttons go through Step, which checks the list's ends before calling ShowEssay.
    connect(btn_back, &TTransparentButton::clicked, this, [this] { Step(-1); });
    connect(btn_next, &TTransparentButton::clicked, this, [this] { Step(1); });
    connect(btn_Biogr, &TTransparentButton::clicked, this, &TWypracowaniaForm::btn_BiogrClick);
    connect(btn_Koniec, &TTransparentButton::clicked, this, &TWypracowaniaForm::btn_KoniecClick);
    connect(Timer1, &QTimer::timeout, this, &TWypracowaniaForm::Timer1Timer);
}

bool TWypracowaniaForm::ShowEssay(int number) {
    // The number is checked before indexing: with 5 essays, both 0 and 6 return false and nothing
    // changes.
    if (number < 1 || number > static_cast<int>(m_data.essays.size()))
        return false;
    const EssayListRow& essay = m_data.essays[static_cast<std::size_t>(number - 1)];
    // The row's Page text goes through FromCp1250; a Page of "abc" gives the fragment
    // \S_wypr\abc.htm below the content root.
    const QString fragment =
        QStringLiteral("\\S_wypr\\") + FromCp1250(essay.Page) + QStringLiteral(".htm");
    if (!FrameViewer1->LoadPage(Paths().ContentRoot(), fragment))
        return false;
    // m_number changes only after a successful load, so a failed page leaves the previous essay
    // and its buttons in place.
    m_number = number;

    // StepsOfEssay says which neighbours exist and gives their hints; a tooltip is set only on a
    // button that will show.
    const EssaySteps steps = StepsOfEssay(m_data.essays, number);
    btn_back->setVisible(steps.Back);
    btn_next->setVisible(steps.Next);
    if (steps.Back)
        btn_back->setToolTip(FromCp1250(steps.BackHint));
    if (steps.Next)
        btn_next->setToolTip(FromCp1250(steps.NextHint));

    // This call receives the essay's Biography entry along with the mutable page and multimedia
    // lists that the page screen uses, and its answer decides whether the biography button shows.
    const bool biographies = PrepareEssayBiographies(essay.Biography, m_data.dictionaryIndex,
                                                     m_data.pages, m_data.multimedia);
    btn_Biogr->setVisible(biographies);
    return true;
}

bool TWypracowaniaForm::OpenEssay(int number, bool rearmComment) {
    // On failure the screen is neither rearmed nor brought to the front.
    if (!ShowEssay(number))
        return false;
    if (rearmComment)
        m_comment.Rearm();
    BringToFront();
    // Focus goes to the viewer so that its event filter sees the arrow keys at once.
    FrameViewer1->setFocus();
    return true;
}

void TWypracowaniaForm::Step(int direction) {
    // With essay 3 of 3 on show, Step(1) computes 4 and returns before ShowEssay, so nothing
    // happens at either end.
    const int to = m_number + direction;
    if (to < 1 || to > static_cast<int>(m_data.essays.size()))
        return;
    ShowEssay(to);
}

void TWypracowaniaForm::btn_BiogrClick() {
    // Whoever has looked a writer up is reading on purpose: no comment for the rest of the visit.
    Timer1->stop();
    // The page screen takes over from here, with the lists filled by the last ShowEssay call.
    m_pageScreen.ShowCurrentPage(true);
}

void TWypracowaniaForm::btn_KoniecClick() {
    close();
    // This resumes the idle handling that showEvent stopped with IdleStop.
    m_kit.services.IdleRestart();
}

void TWypracowaniaForm::Timer1Timer() {
    // Tick decides from the pupil's sex and the random source whether a comment is due; an empty
    // optional means silence for this tick.
    if (const std::optional<std::string> comment =
            m_comment.Tick(m_data.pupil.IsMan(), m_data.random))
        m_kit.services.StartNarrator('M', CommentPosition, *comment);
}

// An arrow key counts as handled even when its button is hidden, so at the first or last essay the
// key is swallowed rather than passed on.
bool TWypracowaniaForm::ArrowKey(int key) {
    if (key == Qt::Key_Left) {
        if (btn_back->isVisible())
            Step(-1);
        return true;
    }
    if (key == Qt::Key_Right) {
        if (btn_next->isVisible())
            Step(1);
        return true;
    }
    return false;
}

bool TWypracowaniaForm::eventFilter(QObject* watched, QEvent* event) {
    // The screen sees the arrow keys before the page, which would scroll sideways.
    if (watched == FrameViewer1 && event->type() == QEvent::KeyPress &&
        ArrowKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    // All other events, including non-arrow keys on the viewer, go on to the base filter.
    return Screen::eventFilter(watched, event);
}

void TWypracowaniaForm::keyPressEvent(QKeyEvent* event) {
    // Arrow keys that reach the screen itself step the same way; all other keys go to Screen.
    if (!ArrowKey(event->key()))
        Screen::keyPressEvent(event);
}

void TWypracowaniaForm::showEvent(QShowEvent* event) {
    // Idle handling is stopped while the essay is up; the background is loaded on every show and
    // dropped on every hide.
    m_kit.services.IdleStop();
    LoadBackground(Paths().ContentPath(QStringLiteral("\\Back\\Wyprac.bmp")));
    Timer1->start();
    Screen::showEvent(event);
}

void TWypracowaniaForm::hideEvent(QHideEvent* event) {
    // Stopping here keeps comments from starting while the screen is hidden; the next showEvent
    // restarts the timer with a full interval.
    Timer1->stop();
    ClearBackground();
    Screen::hideEvent(event);
}

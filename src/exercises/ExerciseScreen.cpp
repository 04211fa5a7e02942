/*
 * Builds the window that every exercise kind shares and runs its check protocol. The check button
 * counts attempts, asks the kind's EvaluateAnswers, and ends the exercise through SolvedEnding or
 * FailedEnding, which report to the session's ExerciseEndings. The session's running position in
 * the catalogue lets the next button advance TestPosition and start the following component.
 * LoadExercise must come before any check, since it resets Attempts and Finished before the kind
 * takes its pending exercise over.
 */
#include "ExerciseScreen.h"

#include "ExerciseKinds.h"
#include "controls/PaintBox.h"
#include "controls/TransparentButton.h"
#include "exercises/ExerciseEndings.h"
#include "exercises/ExerciseSession.h"
#include "navigation/Catalogue.h"
#include "navigation/ExerciseFolders.h"
#include "navigation/RunningExercise.h"
#include "platform/Codec.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"
#include "shell/SharedServices.h"

#include <QCloseEvent>
#include <QLabel>
#include <QShortcut>
#include <QTimer>

namespace {
// The left edge shared by the whole column of standard buttons.
constexpr int ButtonColumnLeft = 573;
}

ExerciseScreen::ExerciseScreen(const ScreenKit& kit, ExerciseSession& session,
                               const ExerciseKind& kind, QWidget* stage)
    : Screen(kit, QSize(640, 480), QuitRule::AskToQuit, stage)
    , lbl_Polecenie(new QLabel(this))
    , DXRamka(new PaintBox(this))
    , m_session(session)
    , m_kind(kind) {
    lbl_Polecenie->setWordWrap(true);
    lbl_Polecenie->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Clicks pass through the instruction label to whatever lies beneath it.
    lbl_Polecenie->setAttribute(Qt::WA_TransparentForMouseEvents);

    TMyImageList* icons = &kit.icons;
    const auto button = [this, icons](int image, int top, const char* hint) {
        return CreateStandardButton(this, icons, QPoint(ButtonColumnLeft, top), image,
                                    QString::fromUtf8(hint));
    };
    btn_Info = button(20, 52, "Jak rozwiązać ćwiczenie?");
    btn_Book = button(16, 104, "Podręcznik");
    btn_Ravozore = button(17, 164, "Dobre rady");
    btn_sprawdz = button(18, 220, "Sprawdź");
    btn_Next = button(4, 220, "Następne ćwiczenie");
    btn_Multimedia = button(22, 280, "Multimedia");
    btn_SBiog = button(23, 332, "Biografie");
    btn_Zakoncz = button(3, 392, "Wyjście");
    // The check and next buttons share one spot; next starts hidden and appears only when an
    // ending shows it.
    btn_Next->hide();

    connect(btn_Info, &TTransparentButton::clicked, this, &ExerciseScreen::btn_InfoClick);
    connect(btn_Ravozore, &TTransparentButton::clicked, this, &ExerciseScreen::btn_ravozoreClick);
    connect(btn_SBiog, &TTransparentButton::clicked, this, [this] { m_session.ShowBiographies(); });
    connect(btn_Book, &TTransparentButton::clicked, this,
            [this] { m_session.OpenHandbookAtPage(); });
    connect(btn_sprawdz, &TTransparentButton::clicked, this, &ExerciseScreen::btn_sprawdzClick);
    connect(btn_Next, &TTransparentButton::clicked, this, &ExerciseScreen::btn_NextClick);
    connect(btn_Zakoncz, &TTransparentButton::clicked, this, &ExerciseScreen::btn_ZakonczClick);

    // A pupil who types the answers need not reach for the mouse to check them or to go on.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | key), this);
        // Ctrl+Enter fires only while the focus is inside this screen, an edit box the pupil types
        // in included.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, &ExerciseScreen::CheckOrGoOn);
    }
}

void ExerciseScreen::CheckOrGoOn() {
    // Check comes first. Once an ending hides it, the same keys reach the next button, and with
    // neither button visible they do nothing.
    if (btn_sprawdz->isVisible())
        btn_sprawdzClick();
    else if (btn_Next->isVisible())
        btn_NextClick();
}

void ExerciseScreen::LoadExercise() {
    // Reset before the kind lays the exercise out, so ItemCursor and the check count start from an
    // unfinished exercise.
    Attempts = 0;
    Finished = false;
    TakePendingExercise();
    DXRamka->update();
}

void ExerciseScreen::btn_InfoClick() {
    m_session.ShowInstruction(QString::fromLatin1(m_kind.InstructionFile));
}

void ExerciseScreen::btn_ravozoreClick() {
    m_session.ShowAdvice();
}

void ExerciseScreen::btn_sprawdzClick() {
    ++Attempts;
    Services().PlaySound("\\Sound\\Ok.wav", true);
    // The attempt count is stored in the running exercise before judging, so the endings see the
    // current try.
    m_session.Running().AttemptNumber = Attempts;
    // A fourth click gives up without evaluating.
    if (Attempts >= 4) {
        FailedEnding();
        return;
    }
    const CheckOutcome outcome = EvaluateAnswers();
    if (outcome == CheckOutcome::AllRight) {
        SolvedEnding();
        return;
    }
    DXRamka->update();
    // A refused answer has used up the attempt counted above, but it returns before the comment
    // and before the repeat below.
    if (outcome == CheckOutcome::Refused)
        return;
    m_session.Endings().WrongAnswerComment(Attempts);
    // After the third wrong comment the check calls itself: Attempts becomes 4 and the branch
    // above ends the exercise as failed. So a pupil who is wrong on tries 1, 2 and 3 hears three
    // comments and then gets the given-up ending.
    if (Attempts == 3)
        btn_sprawdzClick();
}

bool ExerciseScreen::MoreExercisesFollow() const {
    const RunningExercise& running = m_session.Running();
    const int components = m_session.Catalogue().Entry(running.CurrentEntry).ComponentCount();
    // TestPosition counts the components started so far. With 3 components, positions 1 and 2 have
    // more to follow and position 3 has none. An entry with no components never has more.
    return components > 0 && running.TestPosition < components;
}

void ExerciseScreen::SolvedEnding() {
    HideAnsweringControls();
    Finished = true;
    ExerciseEndings& endings = m_session.Endings();
    endings.SetSummaryKind(0);
    btn_sprawdz->hide();
    // The first record is the non-finishing one; the finishing record follows only when the
    // position equals the component count.
    endings.RecordResult(false, true);
    const RunningExercise& running = m_session.Running();
    // Equality also holds for 0 components at position 0. An earlier component shows the next
    // button, with praise unless a comment was already shown. Any other case hides the next
    // button.
    if (m_session.Catalogue().Entry(running.CurrentEntry).ComponentCount() ==
        running.TestPosition) {
        endings.RecordResult(true, false);
    } else if (MoreExercisesFollow()) {
        btn_Next->show();
        if (!running.CommentShown)
            endings.ShowPraisePanel();
    } else {
        btn_Next->hide();
    }
    DXRamka->update();
}

void ExerciseScreen::FailedEnding() {
    HideAnsweringControls();
    Finished = true;
    ExerciseEndings& endings = m_session.Endings();
    // Unlike the solved ending, the summary is set to this kind, so its O.K. shows the solution.
    endings.SetSummaryKind(m_kind.KindNumber);
    btn_sprawdz->hide();
    const bool more = MoreExercisesFollow();
    btn_Next->setVisible(more);
    DXRamka->update();
    // While more components follow, the answer panel comes up and the pupil may go on; otherwise
    // the result is recorded as finished at once.
    if (more)
        endings.ShowAnswerPanel(m_kind.KindNumber);
    else
        endings.RecordResult(true, false);
}

void ExerciseScreen::btn_NextClick() {
    // The active form is remembered so that this screen closes only when starting the next
    // component changed it.
    ExerciseScreen* previous = m_session.ActiveExerciseForm();
    RunningExercise& running = m_session.Running();
    const CatalogueEntry& entry = m_session.Catalogue().Entry(running.CurrentEntry);
    // At or past the last component the click does nothing, which also covers Ctrl+Enter after the
    // end.
    if (running.TestPosition >= entry.ComponentCount())
        return;
    // The position is raised first so that Components[TestPosition-1] is the next one: from
    // position 1 it becomes 2 and Components[1] starts.
    ++running.TestPosition;
    const std::string& name =
        entry.Components[static_cast<std::size_t>(running.TestPosition - 1)].ComponentName;
    const std::string_view folder = ComponentFolder(name);
    if (!m_session.StartExercise(
            QString::fromLatin1(folder.data(), static_cast<qsizetype>(folder.size())) +
            FromCp1250(name) + QStringLiteral(".fcs"))) {
        // The next exercise could not start: the pupil stays where they were and may try again.
        --running.TestPosition;
        return;
    }
    // Only when starting changed the active form does this screen close.
    if (m_session.ActiveExerciseForm() != previous)
        close();
}

void ExerciseScreen::btn_ZakonczClick() {
    // A finished exercise closes without asking. Otherwise the screen closes only when the
    // question returns 1.
    if (Finished) {
        close();
        return;
    }
    const int answer = m_session.Ask(Paths().ContentPath(QStringLiteral("\\Back\\Zapyt2.bmp")),
                                     QStringLiteral("Czy chcesz opuścić ćwiczenie ?"));
    if (answer == 1)
        close();
}

void ExerciseScreen::ActiveChanged(bool active) {
    // Fifteen minutes on one exercise earn a comment; the time counts only while the
    // exercise's screen is the active one.
    m_session.ExerciseActive(active);
}

void ExerciseScreen::closeEvent(QCloseEvent* event) {
    // The background is cleared only when the base class accepted the close.
    Screen::closeEvent(event);
    if (event->isAccepted())
        ClearBackground();
}

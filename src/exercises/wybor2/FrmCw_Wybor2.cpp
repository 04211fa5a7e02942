/*
 * Qt screen for the multiple choice exercise. ReadExercise parses the descriptor and the exercise
 * file into m_pending, and TakePendingExercise moves that into m_exercise and lays out the passage
 * and answer column. A click on a label or marker reaches lbl_1Click, which toggles the tick.
 * Mouse entry and exit set m_hovered, and ShowMarker combines that flag with the exercise's ticked
 * state to pick one of four marker pictures. EvaluateAnswers and ShowSolution change the
 * exercise's state and then redraw every marker from it.
 */
#include "FrmCw_Wybor2.h"

#include "controls/FreshOnMouse.h"
#include "controls/PaintBox.h"
#include "controls/TransparentButton.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/ExerciseSession.h"
#include "exercises/NarratorComment.h"
#include "exercises/wybor2/Wybor2Registration.h"
#include "navigation/ExerciseDescriptor.h"
#include "platform/TextFiles.h"
#include "shell/SharedServices.h"

#include <QPainter>

#include <ranges>

namespace {

constexpr const char* ClickSound = "\\Sound\\OK.wav";
// Where the narrator's comment on ticking all four answers appears.
const QPoint CommentPosition(100, 100);

} // namespace

// Signals are connected for all MaxAnswers slots whatever the file holds, so lbl_1Click must
// reject indexes beyond the loaded answer count.
TCW_Wybor2Form::TCW_Wybor2Form(const ScreenKit& kit, ExerciseSession& session, QWidget* stage)
    : ExerciseScreen(kit, session, KindByNumber(Wybor2KindNumber), stage)
    , Answers(this, Wybor2File::MaxAnswers)
    , m_hovered(Wybor2File::MaxAnswers, false) {
    for (int i = 0; i < Wybor2File::MaxAnswers; ++i) {
        TFreshOnMouse* label = Answers.Labels[static_cast<std::size_t>(i)];
        TFreshOnMouseImage* marker = Answers.Markers[static_cast<std::size_t>(i)];
        connect(label, &TFreshOnMouse::clicked, this, [this, i] { lbl_1Click(i); });
        connect(marker, &TFreshOnMouse::clicked, this, [this, i] { lbl_1Click(i); });
        // The label lights its marker up even once the exercise is over; the marker itself
        // only while it runs.
        const auto hover = [this, i](bool entered, bool always) {
            if (!m_exercise || (!always && Finished))
                return;
            m_hovered[static_cast<std::size_t>(i)] = entered;
            ShowMarker(i);
        };
        connect(label, &TFreshOnMouse::mouseEntered, this, [hover] { hover(true, true); });
        connect(label, &TFreshOnMouse::mouseLeft, this, [hover] { hover(false, true); });
        connect(marker, &TFreshOnMouse::mouseEntered, this, [hover] { hover(true, false); });
        connect(marker, &TFreshOnMouse::mouseLeft, this, [hover] { hover(false, false); });
    }
    // Before the first exercise is taken, the paint box draws no passage.
    connect(DXRamka, &PaintBox::painting, this, [this](QPainter& painter) {
        if (m_exercise)
            m_passage.Paint(painter);
    });
}

void TCW_Wybor2Form::ReadExercise(const ExerciseFiles& files) {
    const QString descriptorPath = files.Descriptor();
    const ExerciseDescriptor descriptor =
        ExerciseDescriptor::Parse(ReadTextLines(descriptorPath), descriptorPath.toStdString());
    const QString path = files.WithExtension(Kind().Extension);
    // The exercise, including the shuffle of its answers, is built here with the session's random
    // source. The answer area comes from the descriptor's work area.
    m_pending.emplace(
        Pending{Wybor2Exercise(ParseWybor2File(ReadTextLines(path), path.toStdString()),
                               m_session.Random()),
                {descriptor.WorkAreaLeft, descriptor.WorkAreaTop, descriptor.WorkAreaWidth}});
}

void TCW_Wybor2Form::TakePendingExercise() {
    // This needs m_pending to hold a value. Moving out of the optional leaves it engaged, so the
    // reset is what empties it.
    Pending pending = std::move(*m_pending);
    m_pending.reset();
    m_exercise = std::move(pending.Exercise);
    const ChoicePassage& passage = m_exercise->File().Passage;
    DXRamka->setGeometry(passage.Left, passage.Top, passage.Width, ChoicePassage::Height);
    m_passage.LayOut(passage.Words, passage.Width);
    Answers.Place(m_exercise->File().Answers, pending.Area);
    Answers.SetCursors(Qt::PointingHandCursor);
    // Hover flags left from the previous exercise would otherwise draw lit markers on the new
    // answers.
    m_hovered.assign(m_hovered.size(), false);
    for (int i = 0; i < m_exercise->AnswerCount(); ++i)
        ShowMarker(i);
}

void TCW_Wybor2Form::AfterStart() {
    for (TTransparentButton* button : {btn_Book, btn_Ravozore, btn_Multimedia, btn_SBiog})
        button->hide();
}

void TCW_Wybor2Form::lbl_1Click(int index) {
    // Clicks after the check or on slots with no answer do nothing. For example, with 3 answers,
    // index 3 is ignored.
    if (!m_exercise || Finished || index >= m_exercise->AnswerCount())
        return;
    m_exercise->Toggle(index);
    ShowMarker(index);
    Services().PlaySound(ClickSound, true);
}

void TCW_Wybor2Form::ShowMarker(int index) {
    const bool ticked = m_exercise->ShowsTicked(index);
    const bool hovered = m_hovered[static_cast<std::size_t>(index)];
    // The two flags give four looks. For example, ticked and hovered gives BoxTickedHovered, while
    // neither gives Box.
    const MarkerLook look = ticked
                                ? (hovered ? MarkerLook::BoxTickedHovered : MarkerLook::BoxTicked)
                                : (hovered ? MarkerLook::BoxHovered : MarkerLook::Box);
    Answers.Markers[static_cast<std::size_t>(index)]->setPixmap(ChoiceMarkerPicture(look));
}

CheckOutcome TCW_Wybor2Form::EvaluateAnswers() {
    // The comment comes while the four ticks are still on show; the check wipes them after.
    if (m_exercise->AnswerCount() == Wybor2File::MaxAnswers &&
        std::ranges::all_of(std::views::iota(0, Wybor2File::MaxAnswers),
                            [this](int i) { return m_exercise->Ticked(i); })) {
        if (const std::optional<NarratorComment> comment =
                ChooseAllMarkedComment(m_session.PupilIsMan(), m_session.Random()))
            Services().StartNarrator(comment->Narrator, CommentPosition, comment->Name);
    }
    const Wybor2Check check = m_exercise->Check();
    // Markers are redrawn because Check may have cleared ticks.
    for (int i = 0; i < m_exercise->AnswerCount(); ++i)
        ShowMarker(i);
    // When all four were ticked, the cleared ticks make AllRight true only if no answer is right.
    return check.AllRight ? CheckOutcome::AllRight : CheckOutcome::SomeWrong;
}

void TCW_Wybor2Form::HideAnsweringControls() {
    // Only the cursor changes here. Clicks are stopped by the Finished test in lbl_1Click.
    Answers.SetCursors(Qt::ArrowCursor);
}

// Without a loaded exercise there is nothing to reveal.
void TCW_Wybor2Form::ShowSolution() {
    if (!m_exercise)
        return;
    m_exercise->ShowSolution();
    for (int i = 0; i < m_exercise->AnswerCount(); ++i)
        ShowMarker(i);
}

/*
 * Runs the choice exercise on screen. ReadExercise parses the descriptor and the exercise file
 * into a Pending, and TakePendingExercise later moves it into m_exercise and resets every control,
 * so ReadExercise must come first. Clicks on answers go to lbl_1Click and drop-down picks go to
 * Picked; both hand the judging to WyborExercise and turn its results into attempt numbers for
 * RunningExercise, narrator comments, and the solved or failed ending. The answer column only
 * mirrors the exercise's Shown state through ShowAnswers.
 */
#include "FrmCw_Wybor.h"

#include "controls/AnswerBox.h"
#include "controls/DropDownCell.h"
#include "controls/FreshOnMouse.h"
#include "controls/PaintBox.h"
#include "controls/TransparentButton.h"
#include "exercises/DropDownPictures.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/ExerciseSession.h"
#include "exercises/wybor/WyborRegistration.h"
#include "navigation/ExerciseDescriptor.h"
#include "navigation/RunningExercise.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "platform/TextFiles.h"
#include "shell/ProgramPaths.h"
#include "shell/Settings.h"
#include "shell/SharedServices.h"

#include <QLabel>
#include <QPainter>

namespace {

// Played for every judged click and whenever the drop-down opens.
constexpr const char* ClickSound = "\\Sound\\OK.wav";
// Where a narrator's comment is started.
const QPoint CommentPosition(350, 421);
// The kind's own arrow for the plain background name "tlo".
constexpr const char* PlainBackgroundMarker = "\\Back\\_PCb_1.bmp";
// Pixels between an answer label's right end and the drop-down.
constexpr int ComboGap = 20;

} // namespace

TCW_WyborForm::TCW_WyborForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage)
    : ExerciseScreen(kit, session, KindByNumber(WyborKindNumber), stage)
    , Answers(this, WyborFile::MaxAnswers)
    , lbl_combo(new DropDownCell(this)) {
    // Every click is judged at once: there is nothing to check.
    btn_sprawdz->hide();
    lbl_combo->SetFonts(PixelFont(QStringLiteral("MS Sans Serif"), 13),
                        PixelFont(QStringLiteral("MS Sans Serif"), 13, true));
    lbl_combo->SetTextColour(PupilBlue);
    lbl_combo->hide();

    for (int i = 0; i < WyborFile::MaxAnswers; ++i) {
        TFreshOnMouse* label = Answers.Labels[static_cast<std::size_t>(i)];
        TFreshOnMouseImage* marker = Answers.Markers[static_cast<std::size_t>(i)];
        // `i` is captured by value, so each control reports its own answer; label and marker
        // clicks differ only in onMarker, which decides the drop-down's top.
        connect(label, &TFreshOnMouse::clicked, this, [this, i] { lbl_1Click(i, false); });
        connect(marker, &TFreshOnMouse::clicked, this, [this, i] { lbl_1Click(i, true); });
        for (TFreshOnMouse* control :
             {static_cast<TFreshOnMouse*>(label), static_cast<TFreshOnMouse*>(marker)}) {
            connect(control, &TFreshOnMouse::mouseEntered, this, [this, i] { Hover(i, true); });
            connect(control, &TFreshOnMouse::mouseLeft, this, [this, i] { Hover(i, false); });
        }
    }
    connect(lbl_combo, &DropDownCell::opened, this,
            [this] { Services().PlaySound(ClickSound, true); });
    connect(lbl_combo, &DropDownCell::picked, this, &TCW_WyborForm::Picked);
    connect(DXRamka, &PaintBox::painting, this, [this](QPainter& painter) {
        // Before the first exercise is taken there is no laid-out passage to paint.
        if (m_exercise)
            m_passage.Paint(painter);
    });
}

void TCW_WyborForm::ReadExercise(const ExerciseFiles& files) {
    const QString descriptorPath = files.Descriptor();
    const ExerciseDescriptor descriptor =
        ExerciseDescriptor::Parse(ReadTextLines(descriptorPath), descriptorPath.toStdString());
    const QString path = files.WithExtension(Kind().Extension);
    // The exercise is built here, so its answers are shuffled when the files are read.
    WyborExercise exercise(ParseWyborFile(ReadTextLines(path), path.toStdString()),
                           m_session.Random());
    Pending pending{std::move(exercise),
                    {descriptor.WorkAreaLeft, descriptor.WorkAreaTop, descriptor.WorkAreaWidth},
                    {}};
    // The drop-down's pictures are needed only once the right answer is found; a missing one
    // is reported now, before anything of the exercise shows.
    if (pending.Exercise.DropDownMode())
        pending.Pictures = DropDownPictures::Read(Paths(), descriptor, PlainBackgroundMarker);
    m_pending = std::move(pending);
}

void TCW_WyborForm::TakePendingExercise() {
    // The optional is dereferenced without a test, so ReadExercise must have filled it.
    Pending pending = std::move(*m_pending);
    m_pending.reset();
    m_exercise = std::move(pending.Exercise);
    const WyborFile& file = m_exercise->File();
    m_stageTwoInstruction = FromCp1250(file.StageTwoInstruction);

    // Picked and ShowSolution leave the drop-down locked and filled, so each new exercise closes,
    // clears and reopens it.
    lbl_combo->CloseList();
    lbl_combo->hide();
    lbl_combo->SetText(QString());
    lbl_combo->SetOpenable(true);
    QStringList choices;
    for (const std::string& choice : file.Choices)
        choices.push_back(FromCp1250(choice));
    lbl_combo->SetEntries(choices);
    if (pending.Pictures.Marker)
        lbl_combo->SetMarkerPicture(*pending.Pictures.Marker);
    lbl_combo->SetFacePicture(pending.Pictures.Face);
    lbl_combo->SetPanelPicture(pending.Pictures.Panel);

    DXRamka->setGeometry(file.Passage.Left, file.Passage.Top, file.Passage.Width,
                         ChoicePassage::Height);
    m_passage.LayOut(file.Passage.Words, file.Passage.Width);

    std::vector<ChoiceAnswer> answers;
    for (int i = 0; i < m_exercise->AnswerCount(); ++i)
        answers.push_back(m_exercise->Answer(i));
    // Answers are placed in the exercise's shuffled order, so control index equals answer index.
    Answers.Place(answers, pending.Area);
    Answers.SetCursors(Qt::PointingHandCursor);
    const QPixmap round = ChoiceMarkerPicture(MarkerLook::Round);
    for (TFreshOnMouseImage* marker : Answers.Markers)
        marker->setPixmap(round);
}

void TCW_WyborForm::lbl_1Click(int index, bool onMarker) {
    // Clicks are ignored once the right answer is found and on answers already hidden.
    if (!m_exercise || Finished || m_exercise->Found() || !m_exercise->Shown(index))
        return;
    Services().PlaySound(ClickSound, true);
    const AnswerClick click = m_exercise->ClickAnswer(index);
    RunningExercise& running = m_session.Running();
    // A mode 2 click brings no number and keeps the one already recorded.
    if (click.AttemptNumber)
        running.AttemptNumber = *click.AttemptNumber;
    ShowAnswers();
    if (!click.Right) {
        // TriesLeft is read after the click's decrement, e.g. a first wrong click leaves 3.
        SpeakComment(m_session.CurrentSettings().O_Animki
                         ? ChooseWrongAnswerComment(m_exercise->TriesLeft(), m_session.Random())
                         : std::nullopt);
        return;
    }
    Answers.SetCursors(Qt::ArrowCursor);
    const std::size_t k = static_cast<std::size_t>(index);
    // Solved comes only in mode 1; in mode 2 a right click leads to the second stage.
    if (click.Solved) {
        Answers.Markers[k]->setPixmap(ChoiceMarkerPicture(MarkerLook::RoundGood));
        SpeakComment(m_session.CurrentSettings().O_Animki2
                         ? ChooseLateRightComment(m_exercise->TriesLeft(), m_session.Random())
                         : std::nullopt);
        SolvedEnding();
        return;
    }
    // The second stage: the drop-down beside the answer found, level with what was clicked.
    lbl_Polecenie->setText(m_stageTwoInstruction);
    const TFreshOnMouse* label = Answers.Labels[k];
    // The drop-down's top follows whichever control was clicked.
    const int top = onMarker ? Answers.Markers[k]->y() : label->y();
    lbl_combo->PlaceAtText(label->x() + label->width() + ComboGap, top);
    lbl_combo->show();
    lbl_combo->raise();
}

void TCW_WyborForm::Picked(int index) {
    if (!m_exercise || Finished)
        return;
    RunningExercise& running = m_session.Running();
    switch (m_exercise->Pick(index)) {
    case PickOutcome::Right:
        // The pick after one wrong one is the second try, as a second check would be.
        running.AttemptNumber = m_exercise->WrongChoices() + 1;
        lbl_combo->SetOpenable(false);
        SolvedEnding();
        break;
    case PickOutcome::Wrong:
        // After the first wrong pick the number is 1, after the second 2; a right pick after two
        // wrong ones records 3.
        running.AttemptNumber = m_exercise->WrongChoices();
        break;
    case PickOutcome::Failed:
        running.AttemptNumber = m_exercise->WrongChoices();
        lbl_combo->SetOpenable(false);
        FailedEnding();
        break;
    }
}

void TCW_WyborForm::Hover(int index, bool entered) {
    // The column holds MaxAnswers controls, but the exercise may have fewer answers; hovering over
    // a spare control does nothing.
    if (!m_exercise || Finished || index >= m_exercise->AnswerCount())
        return;
    Answers.Markers[static_cast<std::size_t>(index)]->setPixmap(
        ChoiceMarkerPicture(entered ? MarkerLook::RoundHovered : MarkerLook::Round));
}

void TCW_WyborForm::SpeakComment(const std::optional<NarratorComment>& comment) {
    // No comment means silence.
    if (comment)
        Services().StartNarrator(comment->Narrator, CommentPosition, comment->Name);
}

void TCW_WyborForm::ShowAnswers() {
    for (int i = 0; i < m_exercise->AnswerCount(); ++i)
        Answers.SetAnswerShown(i, m_exercise->Shown(i));
}

void TCW_WyborForm::ShowSolution() {
    if (!m_exercise)
        return;
    m_exercise->ShowSolution();
    ShowAnswers();
    Answers.SetCursors(Qt::ArrowCursor);
    // In mode 2 the right word is put into the drop-down and the drop-down is locked.
    if (m_exercise->DropDownMode()) {
        lbl_combo->SetText(FromCp1250(m_exercise->Picked()));
        lbl_combo->SetOpenable(false);
    }
}

CheckOutcome TCW_WyborForm::EvaluateAnswers() {
    // Never asked: the screen has no check button and judges each click itself.
    return CheckOutcome::Refused;
}

// The drop-down's list is closed so that nothing more can be picked.
void TCW_WyborForm::HideAnsweringControls() {
    Answers.SetCursors(Qt::ArrowCursor);
    lbl_combo->CloseList();
}

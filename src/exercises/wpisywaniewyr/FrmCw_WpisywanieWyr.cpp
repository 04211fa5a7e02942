/*
 * Runs the typed expressions screen: one line edit moves from field to field over rows of prompt,
 * field picture and field text, while WpisywanieWyrExercise holds every field's state.
 * ReadExercise parses and checks the files and only stores the result as pending.
 * TakePendingExercise then makes it live and lays out the widgets. Clicks and keys arrive through
 * eventFilter, which judges the field being left before moving the box. After every change
 * ShowFields redraws the fields from the model.
 */
#include "FrmCw_WpisywanieWyr.h"

#include "controls/AnswerBox.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseSession.h"
#include "exercises/wpisywaniewyr/WpisywanieWyrLayout.h"
#include "exercises/wpisywaniewyr/WpisywanieWyrRegistration.h"
#include "navigation/ExerciseDescriptor.h"
#include "navigation/RunningExercise.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/TextFiles.h"
#include "shell/ProgramPaths.h"
#include "shell/SharedServices.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

constexpr const char* ClickSound = "\\Sound\\OK.wav";
// The x coordinate the hidden edit box is parked at.
constexpr int OffScreen = -500;

// A plain white field with a thin frame, for an installation without the field picture.
QImage PlainFieldPicture() {
    // The back labels scale their contents, so this small picture is stretched to each field's
    // size.
    QImage picture(40, 16, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
    return picture;
}

} // namespace

TCW_WpisywanieWyrForm::TCW_WpisywanieWyrForm(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage)
    : ExerciseScreen(kit, session, KindByNumber(WpisywanieWyrKindNumber), stage)
    , Edit1(nullptr)
    , m_promptFont(PixelFont(QStringLiteral("MS Sans Serif"), 13, true))
    , m_fieldFont(PixelFont(QStringLiteral("MS Sans Serif"), 13))
    , m_promptMeasure(m_promptFont) {
    // Every slot gets its picture, bold prompt and field label up front, all hidden;
    // TakePendingExercise shows only the slots the exercise uses.
    for (int k = 0; k < MaxItems; ++k) {
        const auto index = static_cast<std::size_t>(k);
        back[index] = new QLabel(this);
        back[index]->setScaledContents(true);
        Lbl[index] = new QLabel(this);
        Lbl[index]->setFont(m_promptFont);
        // Clicks on a prompt go through to whatever lies beneath it.
        Lbl[index]->setAttribute(Qt::WA_TransparentForMouseEvents);
        Odp[index] = new QLabel(this);
        Odp[index]->setFont(m_fieldFont);
        Odp[index]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        for (QLabel* label : {back[index], Lbl[index], Odp[index]})
            label->hide();
        // A click on the picture's rim counts as one on its field.
        Odp[index]->installEventFilter(this);
        back[index]->installEventFilter(this);
    }
    Edit1 = new QLineEdit(this);
    Edit1->setFont(m_fieldFont);
    Edit1->setFixedHeight(WpisywanieWyrLayout::EditBoxHeight);
    SetRoleColour(*Edit1, QPalette::Text, PupilBlue);
    Edit1->hide();
    // Filtering both the edit box and the form lets eventFilter see the navigation keys wherever
    // the focus is.
    Edit1->installEventFilter(this);
    installEventFilter(this);
    // textEdited fires only on the pupil's typing, not on setText, so PlaceEditBox filling the box
    // does not feed back into the model.
    connect(Edit1, &QLineEdit::textEdited, this, &TCW_WpisywanieWyrForm::Edit1Change);
}

QString TCW_WpisywanieWyrForm::FieldPicturePath(const std::string& pictureName) const {
    std::string name = pictureName;
    // These picture names all resolve to the same default field picture.
    if (name == "aaa" || name == "_PCb_def" || name == "_CB_def")
        name = "_wp1_def";
    return Paths().ContentPath(QStringLiteral("\\Back\\") + FromCp1250(name) +
                               QStringLiteral(".bmp"));
}

void TCW_WpisywanieWyrForm::ReadExercise(const ExerciseFiles& files) {
    const QString path = files.WithExtension(Kind().Extension);
    WpisywanieWyrExercise exercise(ParseWpisywanieWyrFile(ReadTextLines(path), path.toStdString()));
    const WorkAreaGeometry area = files.WorkArea(Kind());
    // A throwaway layout, built only so the exercise is checked against the stage before anything
    // on screen changes.
    WpisywanieWyrLayout(exercise, m_promptMeasure, area.Left, area.Top)
        .RequireOnStage(path.toStdString());
    const QString descriptorPath = files.Descriptor();
    const ExerciseDescriptor descriptor =
        ExerciseDescriptor::Parse(ReadTextLines(descriptorPath), descriptorPath.toStdString());
    QImage picture = LoadPicture(FieldPicturePath(descriptor.DescriptorPicture1));
    if (picture.isNull())
        picture = PlainFieldPicture();
    // Nothing on screen changes here; the exercise now on show stays until TakePendingExercise
    // takes this one.
    m_pending.emplace(Pending{std::move(exercise), area, std::move(picture)});
}

void TCW_WpisywanieWyrForm::TakePendingExercise() {
    m_exercise.emplace(std::move(m_pending->Exercise));
    m_workArea = m_pending->WorkArea;
    img_pod = std::move(m_pending->FieldPicture);
    m_pending.reset();

    // Built from the same exercise, measure and work area as the check in ReadExercise, so the
    // widgets land where that check placed them.
    const WpisywanieWyrLayout layout(*m_exercise, m_promptMeasure, m_workArea.Left, m_workArea.Top);
    const QPixmap picture = QPixmap::fromImage(img_pod);
    for (int k = 0; k < MaxItems; ++k) {
        const auto index = static_cast<std::size_t>(k);
        const bool used = k < m_exercise->ItemCount();
        back[index]->setVisible(used);
        Lbl[index]->setVisible(used);
        Odp[index]->setVisible(used);
        if (!used)
            continue;
        const WpisywanieWyrRow& row = layout.Rows()[index];
        const auto rect = [](const ScreenRect& r) {
            return QRect(r.Left, r.Top, r.Width, r.Height);
        };
        Lbl[index]->setText(FromCp1250(m_exercise->Prompt(k)));
        Lbl[index]->setGeometry(rect(row.Prompt));
        Odp[index]->setGeometry(rect(row.Field));
        back[index]->setGeometry(rect(row.Picture));
        back[index]->setPixmap(picture);
        // The picture goes behind its prompt and field text so they stay readable on top of it.
        back[index]->lower();
    }
    ShowFields();
    // Room for two characters beyond the longest answer: with a longest answer of 8 the box takes
    // 10.
    Edit1->setMaxLength(m_exercise->LongestAnswer() + 2);
    Edit1->setFixedWidth(layout.FieldWidth());
    Edit1->show();
    Edit1->raise();
    // Placed without focus; AfterStart gives it focus once the exercise starts.
    PlaceEditBox(false);
}

void TCW_WpisywanieWyrForm::AfterStart() {
    if (m_exercise && !Finished)
        PlaceEditBox(true);
}

// The hand cursor marks a field a click can still move the box to; settled fields and a finished
// exercise show the arrow.
void TCW_WpisywanieWyrForm::ShowFields() {
    for (int k = 0; k < m_exercise->ItemCount(); ++k) {
        QLabel* field = Odp[static_cast<std::size_t>(k)];
        field->setText(FromCp1250(m_exercise->FieldText(k)));
        SetRoleColour(*field, QPalette::WindowText,
                      m_exercise->FieldBlue(k) ? PupilBlue : Qt::black);
        field->setCursor(Finished || m_exercise->Settled(k) ? Qt::ArrowCursor
                                                            : Qt::PointingHandCursor);
    }
}

void TCW_WpisywanieWyrForm::PlaceEditBox(bool focus) {
    // The layout is rebuilt on each call rather than kept, from the same inputs each time.
    const WpisywanieWyrLayout layout(*m_exercise, m_promptMeasure, m_workArea.Left, m_workArea.Top);
    const ScreenRect& box = layout.Rows()[static_cast<std::size_t>(m_exercise->Current())].EditBox;
    Edit1->move(box.Left, box.Top);
    Edit1->setText(FromCp1250(m_exercise->FieldText(m_exercise->Current())));
    // Selecting the text lets the first keystroke replace what the field held.
    Edit1->selectAll();
    if (focus)
        Edit1->setFocus();
}

void TCW_WpisywanieWyrForm::Edit1Change(const QString& text) {
    if (Finished || !m_exercise)
        return;
    // The field under the box is redrawn from the model, so it shows the same text as the box.
    m_exercise->SetCurrentText(ToCp1250(text));
    ShowFields();
}

bool TCW_WpisywanieWyrForm::JudgeCurrentField() {
    const bool solved = m_exercise->JudgeCurrent();
    ShowFields();
    if (!solved)
        return false;
    // Solved without a check: it scores as the check that would come next.
    m_session.Running().AttemptNumber = Attempts + 1;
    SolvedEnding();
    return true;
}

void TCW_WpisywanieWyrForm::LeaveField(void (WpisywanieWyrExercise::*move)()) {
    // If this judgement solved the exercise, the ending has run: no move, no sound, no box.
    if (JudgeCurrentField())
        return;
    ((*m_exercise).*move)();
    Services().PlaySound(ClickSound, true);
    PlaceEditBox(true);
}

void TCW_WpisywanieWyrForm::Odp_1Click(int item) {
    if (item >= m_exercise->ItemCount())
        return;
    // The field being left is judged before the box goes anywhere, just as with the keys.
    if (JudgeCurrentField())
        return;
    // Clicking a locked field leaves the box where it is unless the judgement just locked the
    // current field.
    if (!m_exercise->Select(item)) {
        // The box never stays over a field that has just locked: it goes on to the next open one.
        if (m_exercise->Locked(m_exercise->Current())) {
            m_exercise->MoveNext();
            PlaceEditBox(true);
        }
        return;
    }
    Services().PlaySound(ClickSound, true);
    PlaceEditBox(true);
}

CheckOutcome TCW_WpisywanieWyrForm::EvaluateAnswers() {
    // Pressing the check button leaves the current field as much as a click on another does.
    const bool solved = m_exercise->JudgeCurrent();
    if (solved) {
        ShowFields();
        return CheckOutcome::AllRight;
    }
    // Check empties the wrong open fields and never locks one, but the JudgeCurrent above may have
    // locked the current field without solving the exercise.
    m_exercise->Check();
    if (m_exercise->Locked(m_exercise->Current()))
        m_exercise->MoveNext();
    ShowFields();
    // No focus here: the check button's outcome is handled by the common frame.
    PlaceEditBox(false);
    return CheckOutcome::SomeWrong;
}

void TCW_WpisywanieWyrForm::HideAnsweringControls() {
    Edit1->hide();
    // Parked at x -500 keeping its row, so it cannot be reached even if shown again.
    Edit1->move(OffScreen, Edit1->y());
    if (!m_exercise)
        return;
    for (int k = 0; k < m_exercise->ItemCount(); ++k)
        Odp[static_cast<std::size_t>(k)]->setCursor(Qt::ArrowCursor);
}

void TCW_WpisywanieWyrForm::ShowSolution() {
    if (!m_exercise)
        return;
    m_exercise->ShowSolution();
    ShowFields();
}

bool TCW_WpisywanieWyrForm::eventFilter(QObject* watched, QEvent* event) {
    // Before an exercise is loaded or once it is finished, every event gets the frame's own
    // handling.
    if (Finished || !m_exercise)
        return ExerciseScreen::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        for (int k = 0; k < MaxItems; ++k) {
            const auto index = static_cast<std::size_t>(k);
            // A press on a field or on its picture counts as a click on that field and is
            // consumed.
            if (watched == Odp[index] || watched == back[index]) {
                Odp_1Click(k);
                return true;
            }
        }
    }
    if (event->type() != QEvent::KeyPress)
        return ExerciseScreen::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    // Consumed here, Tab never moves the focus out of the box the usual way; it walks the open
    // fields instead.
    case Qt::Key_Tab:
    case Qt::Key_Down:
        LeaveField(&WpisywanieWyrExercise::MoveNext);
        return true;
    case Qt::Key_Up:
        LeaveField(&WpisywanieWyrExercise::MovePrevious);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter moves on only from the edit box; elsewhere the frame handles it.
        if (watched != Edit1)
            break;
        LeaveField(&WpisywanieWyrExercise::MoveNext);
        return true;
    default:
        break;
    }
    return ExerciseScreen::eventFilter(watched, event);
}

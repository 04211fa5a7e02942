/*
 * Shows a WpisywanieExercise model on three parallel widget arrays: question labels, answer labels
 * and answer boxes. ReadExercise parses and lays out a file into the pending members.
 * TakePendingExercise later moves them in, places the widgets and calls ShowAnswers, which is the
 * one path that copies the model's state to the widgets. The pupil's input reaches the model
 * through eventFilter (keys, focus loss, clicks on answer labels) and through each box's
 * textChanged. m_moving is raised around every change the screen makes itself, so the signals and
 * focus events it causes are not taken for the pupil's.
 */
#include "FrmCw_Wpisywanie.h"

#include "controls/AnswerBox.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/wpisywanie/WpisywanieLayout.h"
#include "exercises/wpisywanie/WpisywanieRegistration.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "platform/TextFiles.h"
#include "shell/SharedServices.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

constexpr const char* ClickSound = "\\Sound\\OK.wav";

// With no frame, no scroll bars and no margin, the box can lie over its answer label's rectangle
// and show its text in the same place. It stays hidden until ShowAnswers opens it.
QPlainTextEdit* AnswerBox(QWidget* parent, const QFont& font) {
    auto* box = new QPlainTextEdit(parent);
    box->setFont(font);
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->document()->setDocumentMargin(0);
    box->setTabChangesFocus(true);
    SetRoleColour(*box, QPalette::Text, PupilBlue);
    box->hide();
    return box;
}

// Each label stays hidden until TakePendingExercise places it for a question.
QLabel* Label(QWidget* parent, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A pupil's "<b>" is shown as typed, never taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->hide();
    return label;
}

QRect Geometry(const ScreenRect& rect) {
    return {rect.Left, rect.Top, rect.Width, rect.Height};
}

// Enter takes no line break in a box, so a pasted one would never come out again either.
QString OneLine(QString text) {
    // Each of the four breaks becomes one space, so "a\r\nb" turns into "a  b", with two spaces.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QChar::ParagraphSeparator, QLatin1Char(' '));
    text.replace(QChar::LineSeparator, QLatin1Char(' '));
    return text;
}

} // namespace

TCW_WpisywanieForm::TCW_WpisywanieForm(const ScreenKit& kit, ExerciseSession& session,
                                       QWidget* stage)
    : ExerciseScreen(kit, session, KindByNumber(WpisywanieKindNumber), stage)
    , m_font(PixelFont(QStringLiteral("MS Sans Serif"), 13))
    , m_measure(m_font) {
    // With every box closed the keys still reach the screen, to open one again.
    setFocusPolicy(Qt::StrongFocus);
    // Question labels let mouse presses through. Answer labels and boxes report to this screen's
    // eventFilter, and each box's textChanged carries its own index k.
    for (int k = 0; k < Capacity; ++k) {
        const auto index = static_cast<std::size_t>(k);
        lbl[index] = Label(this, m_font);
        lbl[index]->setObjectName(QStringLiteral("lbl_%1").arg(k + 1));
        lbl[index]->setWordWrap(true);
        lbl[index]->setAttribute(Qt::WA_TransparentForMouseEvents);
        odp[index] = Label(this, m_font);
        odp[index]->setObjectName(QStringLiteral("odp_%1").arg(k + 1));
        odp[index]->installEventFilter(this);
        Edit[index] = AnswerBox(this, m_font);
        Edit[index]->setObjectName(QStringLiteral("Edit%1").arg(k + 1));
        Edit[index]->installEventFilter(this);
        connect(Edit[index], &QPlainTextEdit::textChanged, this, [this, k] { Edit1Change(k); });
    }
    // The screen filters its own events too, so keys still arrive when no box has the focus.
    installEventFilter(this);
}

// The file is parsed and laid out before either pending member is set, so a ContentError from
// parsing leaves the pending and shown exercises as they were.
void TCW_WpisywanieForm::ReadExercise(const ExerciseFiles& files) {
    const QString path = files.WithExtension(Kind().Extension);
    const std::string fileName = path.toStdString();
    WpisywanieContents contents = ParseWpisywanieFile(ReadTextLines(path), fileName);
    const WorkAreaGeometry area = files.WorkArea(Kind());
    const WpisywanieLayout layout(contents, area.Left, area.Top, m_measure);
    RefuseQuestionsOutsideStage(contents, layout, fileName);
    m_pending.emplace(std::move(contents));
    m_pendingLayout.emplace(layout);
}

// This expects a pending exercise and layout from ReadExercise. Hiding and clearing the boxes
// fires textChanged and focus loss, which m_moving makes Edit1Change and Edit1Exit ignore.
void TCW_WpisywanieForm::TakePendingExercise() {
    m_exercise = std::move(m_pending);
    m_pending.reset();
    const WpisywanieLayout layout = std::move(*m_pendingLayout);
    m_pendingLayout.reset();
    m_moving = true;
    for (int k = 0; k < Capacity; ++k) {
        const auto index = static_cast<std::size_t>(k);
        Edit[index]->hide();
        Edit[index]->clear();
        lbl[index]->hide();
        odp[index]->hide();
        // This restores the pointing hand that HideAnsweringControls replaced with an arrow.
        odp[index]->setCursor(Qt::PointingHandCursor);
        // Widgets past the question count stay hidden and empty.
        if (k >= m_exercise->QuestionCount())
            continue;
        const WpisywanieQuestionPlace& place = layout.Questions[index];
        lbl[index]->setGeometry(Geometry(place.Question));
        lbl[index]->setText(FromCp1250(m_exercise->Question(k).Text));
        lbl[index]->show();
        Edit[index]->setGeometry(Geometry(place.Answer));
        // The box and its answer label get the same wrapping, so committed text breaks the same
        // way as it did while typed.
        Edit[index]->setLineWrapMode(place.Wraps ? QPlainTextEdit::WidgetWidth
                                                 : QPlainTextEdit::NoWrap);
        odp[index]->setGeometry(Geometry(place.Answer));
        odp[index]->setWordWrap(place.Wraps);
        odp[index]->show();
    }
    m_moving = false;
    // No focus is taken yet; AfterStart gives it to the open box once the exercise starts.
    ShowAnswers(false);
}

void TCW_WpisywanieForm::AfterStart() {
    if (m_exercise && m_exercise->BoxOpen())
        ShowAnswers(true);
}

void TCW_WpisywanieForm::ShowLabel(int index) {
    QLabel* label = odp[static_cast<std::size_t>(index)];
    label->setText(FromCp1250(m_exercise->LabelText(index)));
    SetRoleColour(*label, QPalette::WindowText,
                  m_exercise->LabelBlue(index) ? PupilBlue : Qt::black);
}

void TCW_WpisywanieForm::ShowAnswers(bool focus) {
    m_moving = true;
    const int current = m_exercise->Current();
    QPlainTextEdit* open = nullptr;
    // The open box is raised over its answer label, which has the same geometry.
    if (m_exercise->BoxOpen()) {
        open = Edit[static_cast<std::size_t>(current)];
        open->show();
        open->raise();
    }
    for (int k = 0; k < m_exercise->QuestionCount(); ++k) {
        QPlainTextEdit* box = Edit[static_cast<std::size_t>(k)];
        const QString text = FromCp1250(m_exercise->BoxText(k));
        // Setting only changed text avoids a needless textChanged and keeps the cursor where it
        // is.
        if (box->toPlainText() != text)
            box->setPlainText(text);
        if (box != open)
            box->hide();
        ShowLabel(k);
    }
    // With every box closed, the screen itself takes the focus, so that a key can open a box
    // again.
    if (focus && open) {
        open->setFocus();
        open->moveCursor(QTextCursor::End);
    } else if (focus) {
        setFocus();
    }
    m_moving = false;
}

void TCW_WpisywanieForm::Moved() {
    Services().PlaySound(ClickSound, true);
    ShowAnswers(true);
}

void TCW_WpisywanieForm::Edit1Change(int index) {
    // Only the open, current box feeds the model, so text the screen puts into hidden boxes
    // changes nothing.
    if (m_moving || Finished || !m_exercise || !m_exercise->BoxOpen() ||
        m_exercise->Current() != index)
        return;
    QPlainTextEdit* box = Edit[static_cast<std::size_t>(index)];
    // The model cuts the text at 250 bytes. If that cut or OneLine changed the text, the box is
    // rewritten, so a pasted "a\nb" then shows as "a b".
    m_exercise->SetBoxText(ToCp1250(OneLine(box->toPlainText())));
    const QString kept = FromCp1250(m_exercise->BoxText(index));
    if (box->toPlainText() != kept) {
        m_moving = true;
        box->setPlainText(kept);
        box->moveCursor(QTextCursor::End);
        m_moving = false;
    }
}

bool TCW_WpisywanieForm::Edit1KeyPress(const QKeyEvent* key) {
    // Returning true for these keys keeps the box from inserting a line break or moving the focus
    // by itself.
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_exercise->Enter();
        break;
    case Qt::Key_Tab:
    case Qt::Key_Down:
        m_exercise->Move(1);
        break;
    case Qt::Key_Backtab:
    case Qt::Key_Up:
        m_exercise->Move(-1);
        break;
    default:
        return false;
    }
    Moved();
    return true;
}

void TCW_WpisywanieForm::Edit1Exit(QFocusEvent* focus) {
    if (m_moving || Finished || !m_exercise)
        return;
    // Only the pupil's own click elsewhere leaves a box (Tab is handled as a key): a panel or a
    // narrator coming up over the screen takes the focus for a while, and that moves nothing.
    if (focus->reason() != Qt::MouseFocusReason)
        return;
    // The model ignores this until some key has been pressed on the screen.
    m_exercise->LeaveBox();
    ShowAnswers(false);
}

void TCW_WpisywanieForm::odp_1Click(int index) {
    // A click is dropped once the exercise is finished or when the label has no question.
    if (Finished || !m_exercise || index >= m_exercise->QuestionCount())
        return;
    m_exercise->ClickAnswer(index);
    Moved();
}

bool TCW_WpisywanieForm::eventFilter(QObject* watched, QEvent* event) {
    // Before an exercise is loaded, every event goes unchanged to the frame.
    if (!m_exercise)
        return ExerciseScreen::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (Finished)
            break;
        // Every key press counts as seen, even one with Alt or Ctrl, before the modifier test lets
        // it pass.
        m_exercise->KeyPressed();
        auto* key = static_cast<QKeyEvent*>(event);
        // Alt+F4 and the like belong to the frame.
        if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
            break;
        if (Edit1KeyPress(key))
            return true;
        break;
    }
    case QEvent::FocusOut:
        // Only a box or an answer label losing the focus can leave a box; the screen's own focus
        // loss is ignored.
        if (watched != this)
            Edit1Exit(static_cast<QFocusEvent*>(event));
        break;
    case QEvent::MouseButtonPress:
        // A press on any answer label is consumed, even when odp_1Click then ignores it.
        for (int k = 0; k < Capacity; ++k) {
            if (watched == odp[static_cast<std::size_t>(k)]) {
                odp_1Click(k);
                return true;
            }
        }
        break;
    default:
        break;
    }
    return ExerciseScreen::eventFilter(watched, event);
}

CheckOutcome TCW_WpisywanieForm::EvaluateAnswers() {
    // On failure, Check has emptied the wrong answers while the open box stays open, and
    // ShowAnswers gives it the focus for another try.
    const bool allRight = m_exercise->Check();
    ShowAnswers(!allRight);
    return allRight ? CheckOutcome::AllRight : CheckOutcome::SomeWrong;
}

void TCW_WpisywanieForm::HideAnsweringControls() {
    m_moving = true;
    if (m_exercise) {
        // CloseBox copies nothing into a label, so the labels are redrawn from what the model
        // already holds.
        m_exercise->CloseBox();
        for (int k = 0; k < m_exercise->QuestionCount(); ++k)
            ShowLabel(k);
    }
    for (int k = 0; k < Capacity; ++k) {
        Edit[static_cast<std::size_t>(k)]->hide();
        // The arrow cursor marks the answer labels as no longer clickable.
        odp[static_cast<std::size_t>(k)]->setCursor(Qt::ArrowCursor);
    }
    m_moving = false;
}

// The model fills in the labels; the boxes stay hidden as HideAnsweringControls left them.
void TCW_WpisywanieForm::ShowSolution() {
    if (!m_exercise)
        return;
    m_exercise->ShowSolution();
    for (int k = 0; k < m_exercise->QuestionCount(); ++k)
        ShowLabel(k);
}

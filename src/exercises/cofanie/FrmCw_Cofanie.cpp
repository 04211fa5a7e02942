/*
 * The screen of the move-back exercise: it reads and checks the file, keeps the exercise and a
 * layout rebuilt after every change, paints the words into DXRamka and moves one QLineEdit over
 * whichever slot is open. A click, Tab or Enter opens a movable word through OpenWord. Anything
 * that ends the answer first goes through CloseSlot, which stores the edit text, converted to
 * CP1250, back into the exercise. ReadExercise only stores a pending exercise; TakePendingExercise
 * makes it current. The hidden BTN_TO_FOCUS holds the keyboard whenever the edit box is parked.
 */
#include "FrmCw_Cofanie.h"

#include "controls/AnswerBox.h"
#include "controls/PaintBox.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/cofanie/CofanieRegistration.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "platform/TextFiles.h"
#include "shell/ContentError.h"
#include "shell/ScreenKit.h"
#include "shell/SharedServices.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr const char* ClickSound = "\\Sound\\OK.wav";
// Off the visible area; the edit box rests here while no slot is open.
const QPoint ParkedEdit1(-300, -300);
// Lime would all but vanish on the light page of the work area; the darker green the other
// passage exercises use reads as clearly as the black words and still marks what is to move.
const QColor MoveGreen(0, 128, 0);

QColor ColourOf(CofanieColour colour) {
    switch (colour) {
    case CofanieColour::Green:
        return MoveGreen;
    case CofanieColour::Blue:
        return PupilBlue;
    case CofanieColour::Black:
        break;
    }
    return Qt::black;
}

// Both Return and keypad Enter count, and Shift is allowed; Ctrl or Alt makes the key something
// else.
bool IsPlainEnter(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

TCW_CofanieForm::TCW_CofanieForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage)
    : ExerciseScreen(kit, session, KindByNumber(CofanieKindNumber), stage)
    , Edit1(new QLineEdit(this))
    , BTN_TO_FOCUS(new QPushButton(this))
    , m_font(PixelFont(QStringLiteral("MS Sans Serif"), 13))
    , m_measure(m_font) {
    MakeAnswerBox(*Edit1, m_font, CofanieLayout::EditBoxHeight);
    // OpenWord raises this limit for an incoming word that is longer.
    Edit1->setMaxLength(CofanieMaxTypedLength);
    Edit1->setTextMargins(-1, 0, -1, 0);
    Edit1->move(ParkedEdit1);
    Edit1->installEventFilter(this);
    // Far off screen but able to take focus, so key presses still reach the filter.
    BTN_TO_FOCUS->setGeometry(-2000, 0, 10, 10);
    BTN_TO_FOCUS->setFocusPolicy(Qt::StrongFocus);
    BTN_TO_FOCUS->installEventFilter(this);
    // The instruction takes a click: it closes the open slot as the check does.
    lbl_Polecenie->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    lbl_Polecenie->installEventFilter(this);
    installEventFilter(this);

    connect(DXRamka, &PaintBox::painting, this, &TCW_CofanieForm::DXRamkaPaint);
    connect(DXRamka, &PaintBox::mousePressed, this,
            [this](QPoint position, Qt::MouseButton) { DXRamkaMouseDown(position); });
    connect(DXRamka, &PaintBox::mouseMoved, this, &TCW_CofanieForm::DXRamkaMouseMove);
}

void TCW_CofanieForm::ReadExercise(const ExerciseFiles& files) {
    const QString path = files.WithExtension(Kind().Extension);
    const std::string fileName = path.toStdString();
    CofanieExercise exercise(ParseCofanieFile(ReadTextLines(path), fileName));
    // A passage running past the bottom of its work area would hide words the pupil has to
    // move, at the start or once the expected texts stand in the slots.
    const WorkAreaGeometry area = files.WorkArea(Kind());
    // The solution is laid out as well, because the expected texts can be wider and push words
    // lower.
    CofanieExercise solved = exercise;
    solved.ShowSolution();
    for (const CofanieExercise* shown : {&exercise, &solved}) {
        // Laid out at the work area's width, not at the paint box's current width.
        const CofanieLayout layout(*shown, area.Width, m_measure);
        if (const std::optional<int> below = layout.FirstWordBelow(area.Height))
            throw ContentError(fileName, shown->Word(*below).Line,
                               "tekst nie mieści się w ramce wysokiej na " +
                                   std::to_string(area.Height) +
                                   " pikseli; od tego wiersza pliku wyrazy wychodzą poza nią");
    }
    // Kept only when both layouts fit.
    m_pending.emplace(std::move(exercise));
}

void TCW_CofanieForm::TakePendingExercise() {
    // Parked before the old layout goes, so that the box does not stay over a slot of the old
    // passage.
    ParkEdit1();
    m_layout.reset();
    m_exercise = std::move(m_pending);
    // A moved-from optional is still engaged, so it is cleared explicitly.
    m_pending.reset();
    Relayout();
}

void TCW_CofanieForm::AfterStart() {
    BTN_TO_FOCUS->setFocus();
}

void TCW_CofanieForm::ShowSolution() {
    if (!m_exercise)
        return;
    ParkEdit1();
    m_exercise->ShowSolution();
    Relayout();
}

// The slot is closed first so that the text in the box is judged; a slot left empty shows a dash.
// A current exercise is required here.
CheckOutcome TCW_CofanieForm::EvaluateAnswers() {
    CloseSlot(CofanieExercise::EmptySlot::ShowsADash);
    const bool allRight = m_exercise->Check();
    Relayout();
    return allRight ? CheckOutcome::AllRight : CheckOutcome::SomeWrong;
}

void TCW_CofanieForm::HideAnsweringControls() {
    CloseSlot(CofanieExercise::EmptySlot::ShowsADash);
    DXRamka->setCursor(Qt::ArrowCursor);
}

// Requires a current exercise. The layout holds a reference to it, so it is rebuilt after every
// change to the exercise.
void TCW_CofanieForm::Relayout() {
    m_layout.emplace(*m_exercise, DXRamka->width(), m_measure);
    DXRamka->update();
}

void TCW_CofanieForm::ParkEdit1() {
    // Focus is read before hiding, since hiding the box takes focus from it.
    const bool hadFocus = Edit1->hasFocus();
    Edit1->hide();
    Edit1->move(ParkedEdit1);
    if (hadFocus)
        BTN_TO_FOCUS->setFocus();
}

void TCW_CofanieForm::CloseSlot(CofanieExercise::EmptySlot empty) {
    // Does nothing without an exercise or an open slot.
    if (!m_exercise || m_exercise->OpenSlot() == CofanieExercise::NoSlot)
        return;
    // The text is read before parking, while it is still in the box.
    m_exercise->Close(ToCp1250(Edit1->text()), empty);
    ParkEdit1();
    Relayout();
}

void TCW_CofanieForm::OpenWord(int word) {
    Services().PlaySound(ClickSound, true);
    // The layout is rebuilt before placing the box, because the slot's place only exists once the
    // word is opened. The paint box's position is added, since the slot's place is relative to the
    // paint box.
    const QString text = FromCp1250(m_exercise->Open(word));
    Relayout();
    const ScreenRect box = m_layout->EditBox(DXRamka->x(), DXRamka->y());
    Edit1->setGeometry(box.Left, box.Top, box.Width, box.Height);
    // A word longer than the pupil may type still comes into the box whole.
    Edit1->setMaxLength(std::max(CofanieMaxTypedLength, static_cast<int>(text.size())));
    Edit1->setText(text);
    Edit1->show();
    Edit1->raise();
    Edit1->setFocus();
    Edit1->selectAll();
    // The pointer may rest over the word that is now open.
    DXRamka->setCursor(Qt::ArrowCursor);
}

void TCW_CofanieForm::Edit1Enter() {
    // Read before closing, because the search for the next word starts from this slot.
    const int open = m_exercise->OpenSlot();
    CloseSlot(CofanieExercise::EmptySlot::GivesBackTheWord);
    const int next = m_exercise->NextMovableAfter(open);
    if (next != CofanieExercise::NoSlot) {
        OpenWord(next);
        return;
    }
    // With no movable word left, only the sound plays and the box stays parked.
    Services().PlaySound(ClickSound, true);
}

void TCW_CofanieForm::MoveRound() {
    const int open = m_exercise->OpenSlot();
    CloseSlot(CofanieExercise::EmptySlot::GivesBackTheWord);
    const int next = m_exercise->NextMovableRound(open);
    if (next != CofanieExercise::NoSlot)
        OpenWord(next);
}

void TCW_CofanieForm::DXRamkaPaint(QPainter& painter) {
    if (!m_exercise || !m_layout)
        return;
    painter.setFont(m_font);
    // drawText places text by its baseline, so the ascent is added to the line's top.
    const int ascent = QFontMetrics(m_font).ascent();
    for (const CofaniePlace& place : m_layout->Places()) {
        if (!place.Drawn)
            continue;
        painter.setPen(ColourOf(place.Colour));
        painter.drawText(QPoint(place.X, place.Y + ascent), FromCp1250(place.Shown));
    }
}

void TCW_CofanieForm::DXRamkaMouseDown(QPoint position) {
    if (Finished || !m_exercise || !m_layout)
        return;
    // The word is the one under the pointer as the pupil saw it, before the open slot closes
    // and the passage flows anew.
    const std::optional<int> word = m_layout->MovableAt(position.x(), position.y());
    CloseSlot(CofanieExercise::EmptySlot::GivesBackTheWord);
    if (word)
        OpenWord(*word);
}

void TCW_CofanieForm::DXRamkaMouseMove(QPoint position) {
    if (!m_exercise || !m_layout)
        return;
    // The hand cursor shows only before the exercise is finished.
    const bool overWord = !Finished && m_layout->MovableAt(position.x(), position.y());
    DXRamka->setCursor(overWord ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool TCW_CofanieForm::eventFilter(QObject* watched, QEvent* event) {
    if (Finished || !m_exercise)
        return ExerciseScreen::eventFilter(watched, event);
    // A click on the instruction closes the slot with a dash; the click itself is still passed on.
    if (watched == lbl_Polecenie) {
        if (event->type() == QEvent::MouseButtonPress)
            CloseSlot(CofanieExercise::EmptySlot::ShowsADash);
        return ExerciseScreen::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return ExerciseScreen::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool open = m_exercise->OpenSlot() != CofanieExercise::NoSlot;
    if (IsPlainEnter(*key)) {
        // Without an open slot Enter starts at the first word to move, as Tab does.
        if (open && watched == Edit1)
            Edit1Enter();
        else if (!open)
            MoveRound();
        // Enter is consumed whenever a slot is open, and on the hidden button; otherwise it goes
        // on to the base filter.
        return open || watched == BTN_TO_FOCUS;
    }
    switch (key->key()) {
    case Qt::Key_Tab:
        // Tab is always consumed, so focus never moves between controls by Tab.
        MoveRound();
        return true;
    case Qt::Key_Backtab:
        // The slot stays open rather than losing the keyboard to a button.
        return open;
    default:
        return ExerciseScreen::eventFilter(watched, event);
    }
}

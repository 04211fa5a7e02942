/*
 * Runs the gap passage screen. It loads the file into a WpisywanieWyr2Exercise, keeps a
 * WpisywanieWyr2Layout of it for the paint box DXRamka, and moves a single QLineEdit from gap to
 * gap. ReadExercise only parses and checks, leaving the result pending; TakePendingExercise then
 * makes it current and lays it out. Each change to a gap's text goes through StoreEditText into
 * the exercise and is followed by Relayout, so what is painted follows the exercise's texts. Keys
 * from the edit box, the hidden focus button and the form all pass through eventFilter, which
 * turns them into moves between gaps.
 */
#include "FrmCw_WpisywanieWyr2.h"

#include "controls/AnswerBox.h"
#include "controls/PaintBox.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/wpisywaniewyr2/WpisywanieWyr2Registration.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "platform/TextFiles.h"
#include "shell/ContentError.h"
#include "shell/ScreenKit.h"
#include "shell/SharedServices.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr const char* ClickSound = "\\Sound\\OK.wav";
// Lime would all but vanish on the light page of the work area; the darker green the spaces
// exercise uses reads as clearly as the black words and still tells a gap from them.
const QColor GapGreen(0, 128, 0);

// Gives a word's colour as a pen colour. Any value other than Green or Blue, Black included, draws
// black.
QColor ColourOf(Wyr2Colour colour) {
    switch (colour) {
    case Wyr2Colour::Green:
        return GapGreen;
    case Wyr2Colour::Blue:
        return PupilBlue;
    case Wyr2Colour::Black:
        break;
    }
    return Qt::black;
}

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TCW_WpisywanieWyr2Form::TCW_WpisywanieWyr2Form(const ScreenKit& kit, ExerciseSession& session,
                                               QWidget* stage)
    : ExerciseScreen(kit, session, KindByNumber(WpisywanieWyr2KindNumber), stage)
    , Edit1(new QLineEdit(this))
    , BTN_TO_FOCUS(new QPushButton(this))
    , m_fonts(PixelFont(QStringLiteral("MS Sans Serif"), 13)) {
    // The box's font is size 11, smaller than the 13 the passage fonts are built with.
    MakeAnswerBox(*Edit1, PixelFont(QStringLiteral("MS Sans Serif"), 11),
                  WpisywanieWyr2Layout::EditBoxHeight);
    Edit1->setMaxLength(Wyr2MaxTypedLength);
    Edit1->setTextMargins(-1, 0, -1, 0);
    // The edit box, the off-screen focus button and the form all route their events through
    // eventFilter. That way Tab, the arrows and Enter are handled wherever the focus is.
    Edit1->installEventFilter(this);
    BTN_TO_FOCUS->setGeometry(-2000, 0, 10, 10);
    BTN_TO_FOCUS->setFocusPolicy(Qt::StrongFocus);
    BTN_TO_FOCUS->installEventFilter(this);
    installEventFilter(this);

    connect(DXRamka, &PaintBox::painting, this, &TCW_WpisywanieWyr2Form::DXRamkaPaint);
    connect(DXRamka, &PaintBox::mousePressed, this,
            [this](QPoint position, Qt::MouseButton) { DXRamkaMouseDown(position); });
    connect(DXRamka, &PaintBox::mouseMoved, this, &TCW_WpisywanieWyr2Form::DXRamkaMouseMove);
}

void TCW_WpisywanieWyr2Form::ReadExercise(const ExerciseFiles& files) {
    const QString path = files.WithExtension(Kind().Extension);
    const std::string fileName = path.toStdString();
    WpisywanieWyr2Exercise exercise(ParseWpisywanieWyr2File(ReadTextLines(path), fileName));
    // A passage running past the bottom of its work area would hide gaps the pupil has to fill.
    const WorkAreaGeometry area = files.WorkArea(Kind());
    // The check lays out with the work area's width given by the files; Relayout later uses the
    // paint box's own width.
    const WpisywanieWyr2Layout layout(exercise, area.Width, m_fonts.Measures());
    for (int i = 0; i < exercise.WordCount(); ++i) {
        const Wyr2Place& place = layout.Places()[static_cast<std::size_t>(i)];
        // Only drawn places count. The first word whose bottom passes the area's height raises the
        // error at that word's file line: with a line height of 18 and an area 300 high, a word at
        // y 290 fails.
        if (place.Drawn && place.Y + layout.LineHeight() > area.Height)
            throw ContentError(fileName, exercise.Word(i).Line,
                               "tekst nie mieści się w ramce wysokiej na " +
                                   std::to_string(area.Height) +
                                   " pikseli; od tego wiersza pliku "
                                   "wyrazy wychodzą poza nią");
    }
    // A file that throws above never reaches here, so the running exercise stays untouched.
    m_pending.emplace(std::move(exercise));
}

void TCW_WpisywanieWyr2Form::TakePendingExercise() {
    // The box is hidden and the old layout dropped before the new exercise comes in, so no gap of
    // the old passage stays open. m_pending is reset because a moved-from optional still holds a
    // value.
    Edit1->hide();
    m_layout.reset();
    m_exercise = std::move(m_pending);
    m_pending.reset();
    Relayout();
}

void TCW_WpisywanieWyr2Form::AfterStart() {
    BTN_TO_FOCUS->setFocus();
}

void TCW_WpisywanieWyr2Form::ShowSolution() {
    // Before the first exercise is loaded there is nothing to fill in.
    if (!m_exercise)
        return;
    m_exercise->ShowSolution();
    Relayout();
}

CheckOutcome TCW_WpisywanieWyr2Form::EvaluateAnswers() {
    // What is still in the box is stored first so the last typing is judged. Check rewrites gap
    // texts (trimmed when right, the placeholder when wrong), so the layout is rebuilt after it.
    StoreEditText();
    Edit1->hide();
    m_exercise->SelectGap(WpisywanieWyr2Exercise::NoGap);
    const bool allRight = m_exercise->Check();
    Relayout();
    return allRight ? CheckOutcome::AllRight : CheckOutcome::SomeWrong;
}

void TCW_WpisywanieWyr2Form::HideAnsweringControls() {
    Edit1->hide();
    DXRamka->setCursor(Qt::ArrowCursor);
}

void TCW_WpisywanieWyr2Form::Relayout() {
    // Needs a current exercise. The layout is rebuilt whole at the paint box's present width.
    m_layout.emplace(*m_exercise, DXRamka->width(), m_fonts.Measures());
    DXRamka->update();
}

void TCW_WpisywanieWyr2Form::StoreEditText() {
    // A hidden box still holds the text of the gap it last served, so only a visible one is
    // stored. Text goes to the exercise converted by ToCp1250 into the byte form the exercise
    // keeps.
    if (m_exercise && Edit1->isVisible() && m_exercise->StoreCurrentText(ToCp1250(Edit1->text())))
        Relayout();
}

void TCW_WpisywanieWyr2Form::OpenEditBox(int gapWord) {
    // SelectGap comes first, so a word that is no gap throws before the box moves. DXRamka's
    // position is passed along because the box is a child of the form, not of the paint box.
    m_exercise->SelectGap(gapWord);
    const Wyr2Rect box = m_layout->EditBox(gapWord, DXRamka->x(), DXRamka->y());
    Edit1->setGeometry(box.Left, box.Top, box.Width, box.Height);
    Edit1->setText(FromCp1250(m_exercise->Word(gapWord).Text));
    Edit1->show();
    Edit1->raise();
    Edit1->setFocus();
    // With everything selected, the first key replaces the placeholder or the earlier answer.
    Edit1->selectAll();
    DXRamka->setCursor(Qt::ArrowCursor);
}

void TCW_WpisywanieWyr2Form::Edit1Enter() {
    Services().PlaySound(ClickSound, true);
    StoreEditText();
    bool wrapped = false;
    // With gaps at words 3, 7 and 12 and word 12 current, NextGap returns 3 and sets wrapped.
    const int next = m_exercise->NextGap(&wrapped);
    if (!wrapped) {
        OpenEditBox(next);
        return;
    }
    // Past the last gap the box goes; the next Enter or Tab brings it back at the first gap.
    m_exercise->SelectGap(next);
    Edit1->hide();
    BTN_TO_FOCUS->setFocus();
}

void TCW_WpisywanieWyr2Form::MoveEditBox(bool forward) {
    Services().PlaySound(ClickSound, true);
    StoreEditText();
    // A box hidden by a click in the paint box, or by Enter past the end, reopens on the gap still
    // current instead of skipping ahead. With no current gap, NextGap gives the first gap and
    // PreviousGap the last.
    if (!Edit1->isVisible() && m_exercise->CurrentGap() != WpisywanieWyr2Exercise::NoGap) {
        OpenEditBox(m_exercise->CurrentGap());
        return;
    }
    OpenEditBox(forward ? m_exercise->NextGap() : m_exercise->PreviousGap());
}

void TCW_WpisywanieWyr2Form::DXRamkaPaint(QPainter& painter) {
    if (!m_exercise || !m_layout)
        return;
    for (const Wyr2Place& place : m_layout->Places()) {
        if (!place.Drawn)
            continue;
        const QFont& font = m_fonts.In(place.Style);
        painter.setFont(font);
        painter.setPen(ColourOf(place.Colour));
        // place.Y is the word's top, so the font's ascent is added to get the baseline that
        // drawText expects.
        painter.drawText(QPoint(place.TextX, place.Y + QFontMetrics(font).ascent()),
                         FromCp1250(place.Shown));
    }
}

void TCW_WpisywanieWyr2Form::DXRamkaMouseDown(QPoint position) {
    if (Finished || !m_exercise)
        return;
    // Any click first stores and closes the open box, so clicking off a gap ends editing. Only a
    // click on a gap opens the box again, with a sound.
    StoreEditText();
    Edit1->hide();
    BTN_TO_FOCUS->setFocus();
    const std::optional<int> gap = m_layout->GapAt(position.x(), position.y());
    if (!gap)
        return;
    Services().PlaySound(ClickSound, true);
    OpenEditBox(*gap);
}

void TCW_WpisywanieWyr2Form::DXRamkaMouseMove(QPoint position) {
    if (!m_exercise || !m_layout)
        return;
    // Once finished, the cursor stays an arrow even over gaps.
    const bool overGap = !Finished && m_layout->GapAt(position.x(), position.y()).has_value();
    DXRamka->setCursor(overGap ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool TCW_WpisywanieWyr2Form::eventFilter(QObject* watched, QEvent* event) {
    // After the end, or before any exercise exists, events go on to ExerciseScreen untouched.
    if (Finished || !m_exercise)
        return ExerciseScreen::eventFilter(watched, event);
    // When focus moves away, for example to one of the frame's buttons, the box's text is stored
    // so it is not lost; the event still goes on.
    if (event->type() == QEvent::FocusOut && watched == Edit1) {
        StoreEditText();
        return ExerciseScreen::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return ExerciseScreen::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter in the box stores its text and moves on. Enter anywhere else reaches the switch below.
    if (IsEnter(key->key()) && watched == Edit1) {
        Edit1Enter();
        return true;
    }
    // Returning true swallows the key, so Qt's own Tab focus chain never moves the focus away.
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Down:
        MoveEditBox(true);
        return true;
    case Qt::Key_Backtab:
    case Qt::Key_Up:
        MoveEditBox(false);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With the box gone past the last gap, Enter brings it back as Tab does.
        MoveEditBox(true);
        return true;
    default:
        return ExerciseScreen::eventFilter(watched, event);
    }
}

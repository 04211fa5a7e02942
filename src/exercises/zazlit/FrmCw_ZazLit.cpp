/*
 * Runs the letter-marking screen. ReadExercise parses the ".zal" file into a pending exercise, and
 * TakePendingExercise makes it current and lays it out. The paint box then draws, hit-tests and
 * toggles letters through the layout's boxes, whose indices are the exercise's letter numbers. The
 * layout is rebuilt on every resize of the paint box, while the marks stay in the exercise.
 * Checking and showing the solution are left to the exercise; the screen only repaints.
 */
#include "FrmCw_ZazLit.h"

#include "controls/AnswerBox.h"
#include "controls/PaintBox.h"
#include "controls/TransparentButton.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/zazlit/ZazLitFile.h"
#include "exercises/zazlit/ZazLitRegistration.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "platform/TextFiles.h"

#include <QEvent>
#include <QPainter>

// m_measure and m_ascent are built from m_font, which works because m_font is declared before them
// in the class.
TCW_ZazLitForm::TCW_ZazLitForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage)
    : ExerciseScreen(kit, session, KindByNumber(ZazLitKindNumber), stage)
    , m_font(PixelFont(QStringLiteral("MS Sans Serif"), 13))
    , m_measure(m_font)
    , m_ascent(QFontMetrics(m_font).ascent()) {
    btn_SBiog->setToolTip(QStringLiteral("Biografia"));
    // The filter catches the paint box's resizes, so the letters are placed again for the new
    // width.
    DXRamka->installEventFilter(this);
    connect(DXRamka, &PaintBox::painting, this, &TCW_ZazLitForm::DXRamkaPaint);
    connect(DXRamka, &PaintBox::mousePressed, this,
            [this](QPoint position, Qt::MouseButton) { DXRamkaMouseDown(position); });
    connect(DXRamka, &PaintBox::mouseMoved, this, &TCW_ZazLitForm::DXRamkaMouseMove);
}

void TCW_ZazLitForm::ReadExercise(const ExerciseFiles& files) {
    const QString path = files.WithExtension(Kind().Extension);
    // The file is parsed before emplace runs, so a ContentError from a bad file leaves m_pending
    // as it was and the exercise on show untouched.
    m_pending.emplace(ParseZazLitFile(ReadTextLines(path), path.toStdString()));
}

void TCW_ZazLitForm::TakePendingExercise() {
    // Moving from a std::optional leaves it engaged with a moved-from value, hence the explicit
    // reset.
    m_exercise = std::move(m_pending);
    m_pending.reset();
    LayOut();
}

void TCW_ZazLitForm::LayOut() {
    // A resize before the first exercise has nothing to lay out.
    if (!m_exercise)
        return;
    m_layout.emplace(m_exercise->Passage(), m_measure, DXRamka->width());
    // The letters are joined and converted once per layout rather than once per letter on every
    // paint.
    std::string letters;
    letters.reserve(m_layout->Letters().size());
    for (const ZazLitBox& box : m_layout->Letters())
        letters += box.Letter;
    // Windows-1250 has one character per byte, so the letters keep their numbers.
    m_letters = FromCp1250(letters);
}

void TCW_ZazLitForm::ShowSolution() {
    if (!m_exercise)
        return;
    m_exercise->ShowSolution();
    DXRamka->update();
}

CheckOutcome TCW_ZazLitForm::EvaluateAnswers() {
    // Check also takes back the wrong marks, so the next paint shows only the right ones.
    return m_exercise->Check() ? CheckOutcome::AllRight : CheckOutcome::SomeWrong;
}

void TCW_ZazLitForm::DXRamkaPaint(QPainter& painter) {
    if (!m_exercise || !m_layout)
        return;
    painter.setFont(m_font);
    const std::vector<ZazLitBox>& boxes = m_layout->Letters();
    // Should the conversion ever give other than one character per box, each letter is converted
    // on its own, so index i never runs past m_letters.
    const bool oneCharacterEach = m_letters.size() == static_cast<qsizetype>(boxes.size());
    // A long passage runs far below the area; only what can show is drawn.
    const QRect visible = DXRamka->rect();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const ZazLitBox& box = boxes[i];
        // The box is grown by one pixel each way because hit testing counts its right and bottom
        // edges as inside.
        if (!visible.intersects(QRect(box.Left, box.Top, box.Width + 1, box.Height + 1)))
            continue;
        painter.setPen(m_exercise->Marked(static_cast<int>(i)) ? PupilBlue : Qt::black);
        const QString letter = oneCharacterEach ? QString(m_letters.at(static_cast<qsizetype>(i)))
                                                : FromCp1250(std::string_view(&box.Letter, 1));
        // drawText places text by its baseline, so adding the ascent puts the top of the letter at
        // box.Top.
        painter.drawText(QPoint(box.Left, box.Top + m_ascent), letter);
    }
}

void TCW_ZazLitForm::DXRamkaMouseDown(QPoint position) {
    // Clicks do nothing once the exercise is finished; a layout exists only after LayOut found an
    // exercise, so m_exercise is set below.
    if (Finished || !m_layout)
        return;
    const std::optional<int> letter = m_layout->LetterAt(position.x(), position.y());
    if (!letter)
        return;
    // The layout index is the exercise's letter number, as both walk the same passage with the
    // same walker.
    m_exercise->Toggle(*letter);
    DXRamka->update();
}

// The hand shows over every letter, also once the exercise is over and clicks do nothing.
void TCW_ZazLitForm::DXRamkaMouseMove(QPoint position) {
    const bool overLetter = m_layout && m_layout->LetterAt(position.x(), position.y()).has_value();
    DXRamka->setCursor(overLetter ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool TCW_ZazLitForm::eventFilter(QObject* watched, QEvent* event) {
    // Layout is redone before the base class sees the event, which is passed on, not consumed.
    if (watched == DXRamka && event->type() == QEvent::Resize)
        LayOut();
    return ExerciseScreen::eventFilter(watched, event);
}

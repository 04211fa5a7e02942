/*
 * Shows the comma exercise: words wrap inside the DXRamka frame, and a one-character line edit,
 * Edit1, stands over the current slot as the cursor. ReadExercise parses and measures the words
 * and rejects a text that wraps past PrzecinkiMaxLines; TakePendingExercise swaps the result in.
 * Each move stores the cursor's text into the exercise, rebuilds the layout from the exercise and
 * the frame's width, hands the new line starts back to the exercise and places the cursor again.
 * Keys come through eventFilter, clicks and moves through DXRamka's signals.
 */
#include "FrmCw_Przecinki.h"

#include "controls/AnswerBox.h"
#include "controls/PaintBox.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/przecinki/PrzecinkiRegistration.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "platform/TextFiles.h"
#include "shell/ContentError.h"
#include "shell/ScreenKit.h"
#include "shell/SharedServices.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace {

constexpr const char* ClickSound = "\\Sound\\OK.wav";
// A white box vanishes on the white page of the work area; a highlighter's yellow shows the
// pupil where the comma would go.
const QColor CursorBackground(255, 236, 140);
// Room for one comma and the text cursor beside it.
constexpr int CursorWidth = 10;

QFont TextFont(bool bold) {
    return PixelFont(QStringLiteral("MS Sans Serif"), 13, bold);
}

} // namespace

TCW_PrzecinkiForm::TCW_PrzecinkiForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage)
    : ExerciseScreen(kit, session, KindByNumber(PrzecinkiKindNumber), stage)
    , Edit1(new QLineEdit(this))
    , m_plainFont(TextFont(false))
    , m_boldFont(TextFont(true))
    , m_plain(m_plainFont)
    , m_bold(m_boldFont) {
    const QFont cursorFont = PixelFont(QStringLiteral("Arial"), 11);
    // As high as a line of the text, so that it marks the whole place behind the word.
    MakeAnswerBox(*Edit1, cursorFont, QFontMetrics(m_plainFont).height());
    Edit1->setFixedWidth(CursorWidth);
    // Holds at most one character, the slot's mark.
    Edit1->setMaxLength(1);
    Edit1->setTextMargins(0, 0, 0, 0);
    Edit1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetRoleColour(*Edit1, QPalette::Base, CursorBackground);
    // Both Edit1 and the screen feed eventFilter, so arrow and tab keys act from either.
    Edit1->installEventFilter(this);
    installEventFilter(this);

    connect(DXRamka, &PaintBox::painting, this, &TCW_PrzecinkiForm::DXRamkaPaint);
    connect(DXRamka, &PaintBox::mousePressed, this,
            [this](QPoint position, Qt::MouseButton) { DXRamkaMouseDown(position); });
    connect(DXRamka, &PaintBox::mouseMoved, this, &TCW_PrzecinkiForm::DXRamkaMouseMove);
}

void TCW_PrzecinkiForm::ReadExercise(const ExerciseFiles& files) {
    const QString path = files.WithExtension(Kind().Extension);
    const std::string fileName = path.toStdString();
    std::vector<PrzecinkiWord> words = ParsePrzecinkiFile(ReadTextLines(path), fileName);
    PrzecinkiMeasures measures(words, m_plain, m_bold);
    const int width = files.WorkArea(Kind()).Width;
    // The wrap is checked against the work area's width before anything changes, so a too-long
    // text leaves the current exercise on show.
    const PrzecinkiLayout::Extent extent = PrzecinkiLayout::MostLines(measures, width);
    if (extent.FirstWordBeyondLimit) {
        const PrzecinkiWord& beyond = words[static_cast<std::size_t>(*extent.FirstWordBeyondLimit)];
        throw ContentError(fileName, beyond.Line,
                           "w ramce szerokiej na " + std::to_string(width) +
                               " pikseli tekst zajmuje " + std::to_string(extent.Lines) +
                               " wierszy, a może zajmować najwyżej " +
                               std::to_string(PrzecinkiMaxLines) + "; wiersz " +
                               std::to_string(PrzecinkiMaxLines + 1) +
                               " zaczyna się od wyrazu z tego wiersza pliku");
    }
    m_pending.emplace(PrzecinkiExercise(std::move(words)), std::move(measures));
}

void TCW_PrzecinkiForm::TakePendingExercise() {
    // Needs a prior ReadExercise: m_pending is dereferenced without a check.
    m_exercise.emplace(std::move(m_pending->Exercise));
    m_measures.emplace(std::move(m_pending->Measures));
    m_pending.reset();
    // Hidden while the layout is rebuilt and the cursor moved, then shown in its new place.
    Edit1->hide();
    Relayout();
    // No focus here; AfterStart gives it once the screen has started.
    PlaceCursor(false);
    Edit1->show();
}

void TCW_PrzecinkiForm::AfterStart() {
    if (Edit1->isVisible())
        Edit1->setFocus();
}

void TCW_PrzecinkiForm::ShowSolution() {
    if (!m_exercise)
        return;
    m_exercise->ShowSolution();
    Relayout();
}

CheckOutcome TCW_PrzecinkiForm::EvaluateAnswers() {
    // What the cursor shows is the pupil's answer for its slot, even if it has not moved on.
    StoreCursor();
    const bool allRight = m_exercise->Check();
    Relayout();
    PlaceCursor(false);
    return allRight ? CheckOutcome::AllRight : CheckOutcome::SomeWrong;
}

void TCW_PrzecinkiForm::HideAnsweringControls() {
    Edit1->hide();
    DXRamka->setCursor(Qt::ArrowCursor);
}

void TCW_PrzecinkiForm::Relayout() {
    // Rebuilt whole from the exercise's current state and the frame's current width.
    m_layout.emplace(*m_exercise, *m_measures, DXRamka->width());
    // Line moves need the lines of the new layout, so the starts are handed back at once.
    m_exercise->SetLineStarts(m_layout->LineStarts());
    DXRamka->update();
}

void TCW_PrzecinkiForm::PlaceCursor(bool focus) {
    // DXRamka's position is passed so the place comes back in the screen's coordinates, where
    // Edit1 lives.
    const PrzecinkiPoint place =
        m_layout->CursorPlace(m_exercise->CurrentSlot(), DXRamka->x(), DXRamka->y());
    Edit1->move(place.Left, place.Top);
    Edit1->setText(FromCp1250(m_exercise->CursorText()));
    if (focus)
        Edit1->setFocus();
}

void TCW_PrzecinkiForm::StoreCursor() {
    m_exercise->StoreCursorText(ToCp1250(Edit1->text()));
}

// The cursor's text is stored and the layout rebuilt before the move, so the move sees current
// line starts and the slot being left keeps what the pupil typed.
void TCW_PrzecinkiForm::MoveCursor(void (PrzecinkiExercise::*move)()) {
    Services().PlaySound(ClickSound, true);
    StoreCursor();
    Relayout();
    ((*m_exercise).*move)();
    PlaceCursor(true);
}

void TCW_PrzecinkiForm::CommaTyped() {
    Services().PlaySound(ClickSound, true);
    m_exercise->TypeComma();
    Relayout();
    PlaceCursor(true);
}

void TCW_PrzecinkiForm::DXRamkaPaint(QPainter& painter) {
    if (!m_exercise || !m_layout)
        return;
    const int ascent = QFontMetrics(m_plainFont).ascent();
    for (int i = 0; i < m_exercise->WordCount(); ++i) {
        const PrzecinkiPlace& place = m_layout->Places()[static_cast<std::size_t>(i)];
        const std::string& word = m_exercise->Word(i).Text;
        painter.setFont(m_plainFont);
        painter.setPen(Qt::black);
        // drawText places the baseline, so the ascent puts the word's top at the layout's Y.
        painter.drawText(QPoint(place.X, place.Y + ascent), FromCp1250(word));
        // The cursor shows its own slot's mark, as the pupil is changing it.
        const bool underCursor = i == m_exercise->CurrentSlot() && Edit1->isVisible();
        if (!m_exercise->HasComma(i) || underCursor)
            continue;
        painter.setFont(m_boldFont);
        painter.setPen(PupilBlue);
        // The comma is drawn bold and blue right after the word's measured width.
        painter.drawText(QPoint(place.X + m_measures->WordWidth(i), place.Y + ascent),
                         QStringLiteral(","));
    }
}

void TCW_PrzecinkiForm::DXRamkaMouseDown(QPoint position) {
    if (Finished || !m_exercise)
        return;
    // Clicks away from every slot are ignored, without a sound.
    const std::optional<int> slot = m_layout->SlotAt(position.x(), position.y());
    if (!slot)
        return;
    Services().PlaySound(ClickSound, true);
    StoreCursor();
    m_exercise->SelectSlot(*slot);
    Relayout();
    PlaceCursor(true);
    Edit1->show();
}

void TCW_PrzecinkiForm::DXRamkaMouseMove(QPoint position) {
    if (!m_exercise)
        return;
    // The hand shows only over a slot and only until the exercise is finished.
    const bool overSlot = !Finished && m_layout->SlotAt(position.x(), position.y()).has_value();
    DXRamka->setCursor(overSlot ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Once finished, or before any exercise, every event goes straight to the base filter.
bool TCW_PrzecinkiForm::eventFilter(QObject* watched, QEvent* event) {
    if (Finished || !m_exercise)
        return ExerciseScreen::eventFilter(watched, event);
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return ExerciseScreen::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyRelease) {
        // A comma acts on its release in Edit1 only; auto-repeats are skipped, so a held key
        // counts once.
        if (watched != Edit1 || key->key() != Qt::Key_Comma || key->isAutoRepeat())
            return ExerciseScreen::eventFilter(watched, event);
        CommaTyped();
        return true;
    }
    // Navigation keys act on press and are consumed: Tab, Return, Enter and Right go forward, Left
    // and Backtab back, Up and Down by line.
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Right:
        MoveCursor(&PrzecinkiExercise::NextSlot);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Backtab:
        MoveCursor(&PrzecinkiExercise::PreviousSlot);
        return true;
    case Qt::Key_Up:
        MoveCursor(&PrzecinkiExercise::LineUp);
        return true;
    case Qt::Key_Down:
        MoveCursor(&PrzecinkiExercise::LineDown);
        return true;
    default:
        return ExerciseScreen::eventFilter(watched, event);
    }
}

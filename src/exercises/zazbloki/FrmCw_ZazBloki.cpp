/*
 * Qt screen for the block marking exercise, drawn entirely in the DXRamka paint box. ReadExercise
 * parses the words into m_pending, and TakePendingExercise moves them into m_exercise and drops
 * the cached layout. Layout() rebuilds the word positions lazily whenever the box width changes.
 * Paint, mouse press and mouse move all ask that layout which word lies where. EvaluateAnswers
 * turns the exercise's BlockCheck into the frame's CheckOutcome.
 */
#include "FrmCw_ZazBloki.h"

#include "controls/AnswerBox.h"
#include "controls/PaintBox.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/ExerciseSession.h"
#include "exercises/zazbloki/ZazBlokiLayout.h"
#include "exercises/zazbloki/ZazBlokiRegistration.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "platform/TextFiles.h"
#include "shell/SharedServices.h"

#include <QPainter>

namespace {

constexpr const char* ClickSound = "\\Sound\\OK.wav";
// Where the narrator who turns away an answer of every word is asked to appear.
constexpr QPoint CommentPosition(100, 100);

} // namespace

TCW_ZazBlokiForm::TCW_ZazBlokiForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage)
    : ExerciseScreen(kit, session, KindByNumber(ZazBlokiKindNumber), stage)
    , m_fonts(PixelFont(QStringLiteral("MS Sans Serif"), 13)) {
    connect(DXRamka, &PaintBox::painting, this, &TCW_ZazBlokiForm::DXRamkaPaint);
    connect(DXRamka, &PaintBox::mousePressed, this,
            [this](QPoint position, Qt::MouseButton) { DXRamkaMouseDown(position); });
    connect(DXRamka, &PaintBox::mouseMoved, this, &TCW_ZazBlokiForm::DXRamkaMouseMove);
}

void TCW_ZazBlokiForm::ReadExercise(const ExerciseFiles& files) {
    const QString path = files.WithExtension(Kind().Extension);
    m_pending.emplace(ParseZazBlokiFile(ReadTextLines(path), path.toStdString()));
}

void TCW_ZazBlokiForm::TakePendingExercise() {
    // A moved-from optional stays engaged, so the reset is needed to empty m_pending. The cached
    // layout belongs to the old words and is dropped.
    m_exercise = std::move(m_pending);
    m_pending.reset();
    m_layout.reset();
}

const ZazBlokiLayout& TCW_ZazBlokiForm::Layout() const {
    // This needs m_exercise to hold a value, as every caller checks first. A changed width, for
    // example after a resize, rebuilds the layout on the next paint or mouse event.
    const int width = DXRamka->width();
    if (!m_layout || m_layoutWidth != width) {
        m_layout.emplace(*m_exercise, m_fonts.Measures(), width);
        m_layoutWidth = width;
    }
    return *m_layout;
}

void TCW_ZazBlokiForm::ShowSolution() {
    if (!m_exercise)
        return;
    m_exercise->ShowSolution();
    DXRamka->update();
}

CheckOutcome TCW_ZazBlokiForm::EvaluateAnswers() {
    // The comment comes while the marks are still on show; the refusal clears them after.
    if (m_exercise->EveryWordSelected()) {
        if (const std::optional<NarratorComment> comment =
                ChooseAllMarkedComment(m_session.PupilIsMan(), m_session.Random()))
            Services().StartNarrator(comment->Narrator, CommentPosition, comment->Name);
    }
    // A refusal of the all-marked answer becomes Refused rather than SomeWrong.
    switch (m_exercise->Check()) {
    case BlockCheck::Right:
        return CheckOutcome::AllRight;
    case BlockCheck::AllMarked:
        return CheckOutcome::Refused;
    case BlockCheck::Wrong:
        break;
    }
    return CheckOutcome::SomeWrong;
}

void TCW_ZazBlokiForm::DXRamkaPaint(QPainter& painter) {
    if (!m_exercise)
        return;
    const ZazBlokiLayout& layout = Layout();
    for (int i = 0; i < m_exercise->WordCount(); ++i) {
        const PlacedBlockWord& word = layout.Words()[static_cast<std::size_t>(i)];
        // Layout entries are indexed like the exercise's words, and entries that are not drawn are
        // skipped.
        if (!word.Drawn)
            continue;
        const QFont& font = m_fonts.In(word.Style);
        painter.setFont(font);
        painter.setPen(m_exercise->Selected(i) ? PupilBlue : QColor(Qt::black));
        // Word.Y is the top of the word, so the ascent is added to reach the baseline drawText
        // expects. The stored Windows-1250 bytes are converted for Qt.
        painter.drawText(QPoint(word.X, word.Y + QFontMetrics(font).ascent()),
                         FromCp1250(word.Text));
    }
}

void TCW_ZazBlokiForm::DXRamkaMouseDown(QPoint position) {
    if (Finished || !m_exercise)
        return;
    // A press that misses every word is ignored, with no sound.
    const std::optional<int> word = Layout().WordAt(position.x(), position.y());
    if (!word)
        return;
    m_exercise->ToggleBlockOf(*word);
    Services().PlaySound(ClickSound, true);
    DXRamka->update();
}

void TCW_ZazBlokiForm::DXRamkaMouseMove(QPoint position) {
    // Once the exercise is over no word takes a click, so the hand must not stay behind.
    const bool overWord =
        !Finished && m_exercise && Layout().WordAt(position.x(), position.y()).has_value();
    DXRamka->setCursor(overWord ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

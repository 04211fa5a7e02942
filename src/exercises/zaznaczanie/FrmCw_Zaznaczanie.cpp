/*
 * Runs the marking screen for ZaznaczanieItem exercises. The file is parsed into a pending
 * exercise, taken over on request, and its items are placed by a ZaznaczanieLayout that Layout
 * builds lazily and rebuilds whenever the paint box width differs from the one it was built for.
 * Painting, clicks and the cursor all go through Layout, so they see the same places, indexed as
 * the exercise numbers its items. A click on an item plays a sound and toggles it, and the
 * exercise answers whether that changed anything.
 */
#include "FrmCw_Zaznaczanie.h"

#include "controls/AnswerBox.h"
#include "controls/PaintBox.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/zaznaczanie/ZaznaczanieRegistration.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "platform/TextFiles.h"
#include "shell/SharedServices.h"

#include <QPainter>

namespace {

constexpr const char* ClickSound = "\\Sound\\OK.wav";

} // namespace

TCw_ZaznaczanieForm::TCw_ZaznaczanieForm(const ScreenKit& kit, ExerciseSession& session,
                                         QWidget* stage)
    : ExerciseScreen(kit, session, KindByNumber(ZaznaczanieKindNumber), stage)
    , m_fonts(PixelFont(QStringLiteral("MS Sans Serif"), 13)) {
    // The hand shows from the start; once an exercise is loaded, mouse moves set it to ItemCursor
    // or the arrow.
    DXRamka->setCursor(Qt::PointingHandCursor);
    connect(DXRamka, &PaintBox::painting, this, &TCw_ZaznaczanieForm::DXRamkaPaint);
    connect(DXRamka, &PaintBox::mousePressed, this,
            [this](QPoint position, Qt::MouseButton) { DXRamkaMouseDown(position); });
    connect(DXRamka, &PaintBox::mouseMoved, this, &TCw_ZaznaczanieForm::DXRamkaMouseMove);
}

void TCw_ZaznaczanieForm::ReadExercise(const ExerciseFiles& files) {
    const QString path = files.WithExtension(Kind().Extension);
    // The file is parsed before emplace runs, so a failing parse leaves the pending and current
    // exercises as they were.
    m_pending.emplace(ParseZaznaczanieFile(ReadTextLines(path), path.toStdString()));
}

void TCw_ZaznaczanieForm::TakePendingExercise() {
    m_exercise = std::move(m_pending);
    m_pending.reset();
    // Dropping the layout makes the next Layout call place the new exercise's items.
    m_layout.reset();
}

// Const, yet it rebuilds m_layout and m_layoutWidth; comparing the width on each call catches
// resizes without an event filter. With no exercise it lays out the empty static list, which
// outlives any layout built from it.
const ZaznaczanieLayout& TCw_ZaznaczanieForm::Layout() const {
    static const std::vector<ZaznaczanieItem> NoItems;
    const int width = DXRamka->width();
    if (!m_layout || m_layoutWidth != width) {
        m_layout.emplace(m_exercise ? m_exercise->Items() : NoItems, width, m_fonts.Measures());
        m_layoutWidth = width;
    }
    return *m_layout;
}

void TCw_ZaznaczanieForm::ShowSolution() {
    if (!m_exercise)
        return;
    m_exercise->ShowSolution();
    DXRamka->update();
}

CheckOutcome TCw_ZaznaczanieForm::EvaluateAnswers() {
    return m_exercise->Check() ? CheckOutcome::AllRight : CheckOutcome::SomeWrong;
}

void TCw_ZaznaczanieForm::HideAnsweringControls() {
    // Nothing to hide: the words stay. The hand would promise clicks that no longer count.
    DXRamka->setCursor(Qt::ArrowCursor);
}

void TCw_ZaznaczanieForm::DXRamkaPaint(QPainter& painter) {
    if (!m_exercise)
        return;
    // Place i stands for item i of the exercise, which is what Marked is asked about.
    const std::vector<ZaznaczaniePlace>& places = Layout().Places();
    for (std::size_t i = 0; i < places.size(); ++i) {
        const ZaznaczaniePlace& place = places[i];
        // Places not drawn, or drawn with no text, are skipped.
        if (!place.Drawn || place.Shown.empty())
            continue;
        const QFont& font = m_fonts.In(place.Style);
        painter.setFont(font);
        painter.setPen(m_exercise->Marked(static_cast<int>(i)) ? PupilBlue : Qt::black);
        // The baseline comes from the ascent of the place's own style, so words of different
        // styles still start at their Top.
        painter.drawText(QPoint(place.Left, place.Top + QFontMetrics(font).ascent()),
                         FromCp1250(place.Shown));
    }
}

void TCw_ZaznaczanieForm::DXRamkaMouseDown(QPoint position) {
    if (Finished || !m_exercise)
        return;
    const std::optional<int> item = Layout().ItemAt(position.x(), position.y());
    if (!item)
        return;
    // The sound plays for any click on an item, before Toggle answers whether anything changed;
    // only a change brings a repaint.
    Services().PlaySound(ClickSound, true);
    if (m_exercise->Toggle(*item))
        DXRamka->update();
}

void TCw_ZaznaczanieForm::DXRamkaMouseMove(QPoint position) {
    // Before any exercise the cursor is left as it is.
    if (!m_exercise)
        return;
    const bool overItem = Layout().ItemAt(position.x(), position.y()).has_value();
    DXRamka->setCursor(overItem ? ItemCursor() : Qt::ArrowCursor);
}

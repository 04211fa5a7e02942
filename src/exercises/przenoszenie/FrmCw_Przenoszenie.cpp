/*
 * Drives the drag-and-drop screen, where each expression is a draggable label to be dropped on a
 * field picture beside a definition. An exercise is read into a pending slot together with its
 * field picture. It is then taken over by hiding every label, then showing and placing those the
 * exercise uses from its rectangles. Drag callbacks pass 0-based indices to the exercise's Lift,
 * Drop and SendHome. The screen then moves each label to the rectangle the exercise reports. Wyr,
 * Def and Back take 1-based numbers, like the label tags.
 */
#include "FrmCw_Przenoszenie.h"

#include "controls/PaintBox.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/ExerciseSession.h"
#include "exercises/przenoszenie/PrzenoszenieRegistration.h"
#include "navigation/ExerciseDescriptor.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/TextFiles.h"
#include "shell/ProgramPaths.h"
#include "shell/SharedServices.h"

#include <QPainter>

namespace {

constexpr const char* DropSound = "\\Sound\\OK.wav";

QRect ToQRect(const ScreenRect& r) {
    return {r.Left, r.Top, r.Width, r.Height};
}

// The descriptor's defaults for the first picture stand for the kind's own field picture.
std::string FieldPictureName(const std::string& descriptorPicture1) {
    for (const char* stand_in : {"aaa", "_PCb_def", "_CB_def"}) {
        if (descriptorPicture1 == stand_in)
            return "_Prz_def";
    }
    return descriptorPicture1;
}

// A field the pupil can see even when its picture is missing from the content.
QPixmap PlainField() {
    QPixmap field(64, 20);
    field.fill(QColor(255, 255, 240));
    QPainter painter(&field);
    painter.setPen(QColor(120, 120, 120));
    // The rectangle shrinks by a pixel at the right and bottom because a one-pixel pen draws those
    // edges just outside it; otherwise the border there would fall off the pixmap.
    painter.drawRect(field.rect().adjusted(0, 0, -1, -1));
    return field;
}

} // namespace

TCW_PrzenoszenieForm::TCW_PrzenoszenieForm(const ScreenKit& kit, ExerciseSession& session,
                                           QWidget* stage)
    : ExerciseScreen(kit, session, KindByNumber(PrzenoszenieKindNumber), stage)
    , m_measure(PixelFont(QStringLiteral("MS Sans Serif"), 13, true)) {
    // The expressions are labels over the background; no work area of its own.
    DXRamka->hide();
    const QFont plain = PixelFont(QStringLiteral("MS Sans Serif"), 13);
    // This is the same bold face as m_measure, so the sizes the exercise measures fit the labels
    // that draw the expressions.
    const QFont bold = PixelFont(QStringLiteral("MS Sans Serif"), 13, true);
    for (std::size_t k = 0; k < m_expressions.size(); ++k) {
        auto* field = new QLabel(this);
        field->setScaledContents(true);
        field->hide();
        m_fields[k] = field;
        auto* definition = new QLabel(this);
        definition->setFont(plain);
        definition->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        definition->hide();
        m_definitions[k] = definition;
    }
    // Made last, so the expressions lie above the fields and definitions they are dropped on.
    for (std::size_t k = 0; k < m_expressions.size(); ++k) {
        // Tags are 1-based; the drag callbacks subtract one to reach the exercise's index.
        auto* expression = new DraggedLabel(*this, static_cast<int>(k) + 1, this);
        expression->setFont(bold);
        expression->hide();
        m_expressions[k] = expression;
    }
}

QPixmap TCW_PrzenoszenieForm::LoadFieldPicture(const ExerciseFiles& files) const {
    const QString descriptorPath = files.Descriptor();
    const ExerciseDescriptor descriptor =
        ExerciseDescriptor::Parse(ReadTextLines(descriptorPath), descriptorPath.toStdString());
    const QString name = FromCp1250(FieldPictureName(descriptor.DescriptorPicture1));
    const QImage picture = LoadPicture(
        Paths().ContentPath(QStringLiteral("\\Back\\") + name + QStringLiteral(".bmp")));
    // A missing or unreadable picture falls back to PlainField, so the fields stay visible.
    return picture.isNull() ? PlainField() : QPixmap::fromImage(picture);
}

void TCW_PrzenoszenieForm::ReadExercise(const ExerciseFiles& files) {
    const QString path = files.WithExtension(Kind().Extension);
    PrzenoszenieFile file = ParsePrzenoszenieFile(ReadTextLines(path), path.toStdString());
    const WorkAreaGeometry origin = files.WorkArea(Kind());
    QPixmap picture = LoadFieldPicture(files);
    // Everything is built into m_pending first, so a read or parse failure throws before the
    // running exercise is touched. The exercise gets the work area's corner, the bold measure and
    // the session's random source.
    m_pending.emplace(Pending{PrzenoszenieExercise(std::move(file), origin.Left, origin.Top,
                                                   m_measure, m_session.Random()),
                              std::move(picture)});
}

void TCW_PrzenoszenieForm::TakePendingExercise() {
    // Every label is cleared, not just the old exercise's count, so labels the new exercise does
    // not use stay hidden. Drags are cancelled before anything is hidden.
    for (std::size_t k = 0; k < m_expressions.size(); ++k) {
        m_expressions[k]->CancelDrag();
        m_expressions[k]->hide();
        m_definitions[k]->hide();
        m_fields[k]->hide();
    }
    // ReadExercise must have filled m_pending, since it is dereferenced without a check.
    m_exercise = std::move(m_pending->Exercise);
    m_fieldPicture = std::move(m_pending->FieldPicture);
    m_pending.reset();
    const PrzenoszenieExercise& exercise = *m_exercise;
    for (int k = 1; k <= exercise.Count(); ++k) {
        DraggedLabel* expression = Wyr(k);
        expression->setText(FromCp1250(exercise.Text(k - 1)));
        expression->setCursor(ItemCursor());
        PlaceExpression(k);
        QLabel* definition = Def(k);
        definition->setText(FromCp1250(exercise.Definition(k - 1)));
        definition->setWordWrap(exercise.WordWrap(k - 1));
        definition->setGeometry(ToQRect(exercise.DefinitionRect(k - 1)));
        definition->show();
        QLabel* field = Back(k);
        field->setPixmap(m_fieldPicture);
        field->setGeometry(ToQRect(exercise.PictureRect(k - 1)));
        field->show();
        expression->show();
    }
}

void TCW_PrzenoszenieForm::PlaceExpression(int k) {
    Wyr(k)->setGeometry(ToQRect(m_exercise->ExpressionRect(k - 1)));
}

void TCW_PrzenoszenieForm::ShowSolution() {
    if (!m_exercise)
        return;
    m_exercise->ShowSolution();
    for (int k = 1; k <= m_exercise->Count(); ++k) {
        PlaceExpression(k);
        // Raising in ascending order leaves the highest-numbered expression on top where solutions
        // overlap.
        Wyr(k)->raise();
    }
}

CheckOutcome TCW_PrzenoszenieForm::EvaluateAnswers() {
    const bool allRight = m_exercise->Check();
    // Every expression is placed anew after Check, so the labels follow whatever positions Check
    // leaves in the exercise.
    for (int k = 1; k <= m_exercise->Count(); ++k)
        PlaceExpression(k);
    return allRight ? CheckOutcome::AllRight : CheckOutcome::SomeWrong;
}

void TCW_PrzenoszenieForm::HideAnsweringControls() {
    for (DraggedLabel* expression : m_expressions) {
        expression->CancelDrag();
        expression->setCursor(Qt::ArrowCursor);
    }
}

void TCW_PrzenoszenieForm::ActiveChanged(bool active) {
    // Another screen coming up mid-drag takes the pointer; the expression goes home rather
    // than hang where the pointer left it.
    if (!active) {
        for (DraggedLabel* expression : m_expressions)
            expression->CancelDrag();
    }
    ExerciseScreen::ActiveChanged(active);
}

bool TCW_PrzenoszenieForm::DragMayStart(DraggedLabel&) {
    // No drag starts once the exercise is finished or before any exercise has been taken.
    return !Finished && m_exercise.has_value();
}

void TCW_PrzenoszenieForm::DragStarted(DraggedLabel& label) {
    m_exercise->Lift(label.Tag() - 1);
    label.setCursor(Qt::ClosedHandCursor);
}

void TCW_PrzenoszenieForm::Dropped(DraggedLabel& label, QPoint point) {
    label.setCursor(ItemCursor());
    // Drop answers whether the expression landed; the label is placed from the exercise either
    // way, and only a landing plays the sound.
    const bool landed = m_exercise->Drop(label.Tag() - 1, point.x(), point.y());
    // Placed before the sound, which may report a missing file in a message of its own.
    PlaceExpression(label.Tag());
    if (landed)
        Services().PlaySound(DropSound, true);
}

void TCW_PrzenoszenieForm::Cancelled(DraggedLabel& label) {
    label.setCursor(ItemCursor());
    // A cancelled drag sends the expression home in the exercise, and the label is then moved to
    // match.
    m_exercise->SendHome(label.Tag() - 1);
    PlaceExpression(label.Tag());
}

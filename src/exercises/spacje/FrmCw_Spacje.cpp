/*
 * Runs the spaces exercise on screen. A file is parsed into a pending SpacjeExercise and becomes
 * current in TakePendingExercise. Each line is painted segment by segment in its colour. One
 * QLineEdit lies over the editable segment of the current line. Every paint, click and move builds
 * a new SpacjeLayout, because segment widths follow the texts being typed. Text crosses between Qt
 * and the exercise in Windows-1250 bytes. An event filter on both the form and the box turns Tab,
 * the arrows and Enter into line moves and reports typed characters, so that edited lines turn
 * blue.
 */
#include "FrmCw_Spacje.h"

#include "controls/AnswerBox.h"
#include "controls/PaintBox.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/spacje/SpacjeFile.h"
#include "exercises/spacje/SpacjeLayout.h"
#include "exercises/spacje/SpacjeRegistration.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "platform/TextFiles.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"
#include "shell/SharedServices.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace {

constexpr const char* ClickSound = "\\Sound\\OK.wav";
// A line edit keeps two pixels of margin on each side of its text and one for its cursor, and
// scrolls the text by a letter when they do not fit. The box is exactly as wide as the gap, so
// that it never hides the comma after it; these margins hand that room back outside the box.
const QMargins EditBoxTextMargins(-2, 0, -3, 0);

QFont ExerciseFont() {
    const QFont font = PixelFont(QStringLiteral("MS Sans Serif"), 13);
    return font;
}

QColor ColourOf(SegmentColour colour) {
    switch (colour) {
    case SegmentColour::Green:
        return QColor(0, 128, 0);
    case SegmentColour::Blue:
        return PupilBlue;
    case SegmentColour::Black:
        break;
    }
    return Qt::black;
}

} // namespace

TCW_SpacjeForm::TCW_SpacjeForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage)
    : ExerciseScreen(kit, session, KindByNumber(SpacjeKindNumber), stage)
    , Edit1(new QLineEdit(this))
    , m_font(ExerciseFont())
    , m_measure(m_font) {
    // The height comes from SpacjeLayout, so the box covers one painted line.
    MakeAnswerBox(*Edit1, m_font, SpacjeLayout::EditBoxHeight);
    Edit1->setTextMargins(EditBoxTextMargins);
    // On the line's own baseline, as the painted text beside it.
    Edit1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Filters on both the box and the form let Tab and the arrows move lines wherever the focus
    // is. Enter is handled only when it comes from the box.
    Edit1->installEventFilter(this);
    installEventFilter(this);

    connect(DXRamka, &PaintBox::painting, this, &TCW_SpacjeForm::DXRamkaPaint);
    connect(DXRamka, &PaintBox::mousePressed, this,
            [this](QPoint position, Qt::MouseButton) { DXRamkaMouseDown(position); });
    connect(DXRamka, &PaintBox::mouseMoved, this, &TCW_SpacjeForm::DXRamkaMouseMove);
    connect(Edit1, &QLineEdit::textChanged, this, &TCW_SpacjeForm::Edit1Change);
}

void TCW_SpacjeForm::ReadExercise(const ExerciseFiles& files) {
    const QString path = files.WithExtension(Kind().Extension);
    // The running exercise is untouched until the frame calls TakePendingExercise.
    m_pending.emplace(ParseSpacjeFile(ReadTextLines(path), path.toStdString()));
}

void TCW_SpacjeForm::TakePendingExercise() {
    m_exercise = std::move(m_pending);
    m_pending.reset();
    // No focus here, so loading an exercise does not select the box text.
    PlaceEditBox(false);
    Edit1->show();
}

void TCW_SpacjeForm::ShowSolution() {
    if (!m_exercise)
        return;
    m_exercise->ShowSolution();
    DXRamka->update();
}

CheckOutcome TCW_SpacjeForm::EvaluateAnswers() {
    const bool allRight = m_exercise->Check();
    // A line put back to its given text: the box takes that text, and with it its width.
    Edit1->setText(FromCp1250(m_exercise->CurrentText()));
    return allRight ? CheckOutcome::AllRight : CheckOutcome::SomeWrong;
}

void TCW_SpacjeForm::HideAnsweringControls() {
    Edit1->hide();
}

void TCW_SpacjeForm::DXRamkaPaint(QPainter& painter) {
    if (!m_exercise)
        return;
    painter.setFont(m_font);
    const SpacjeLayout layout(*m_exercise, m_measure);
    // drawText takes a baseline point, so the ascent moves each line's text below its top edge.
    const int ascent = QFontMetrics(m_font).ascent();
    for (int line = 0; line < m_exercise->LineCount(); ++line) {
        const SpacjeLineLayout& place = layout.Lines()[static_cast<std::size_t>(line)];
        for (int segment = 0; segment < SpacjeLine::SegmentCount; ++segment) {
            const std::string& text =
                m_exercise->Line(line).Segments[static_cast<std::size_t>(segment)];
            // Segments emptied as repetitions by the parser take no space and are skipped.
            if (text.empty())
                continue;
            // Finished is passed so that every untouched editable segment turns green once the
            // exercise is over.
            painter.setPen(ColourOf(m_exercise->Colour(line, segment, Finished)));
            painter.drawText(
                QPoint(place.SegmentLeft[static_cast<std::size_t>(segment)], place.Top + ascent),
                FromCp1250(text));
        }
    }
}

void TCW_SpacjeForm::DXRamkaMouseDown(QPoint position) {
    if (Finished || !m_exercise)
        return;
    const std::optional<int> line =
        SpacjeLayout(*m_exercise, m_measure).LineAt(position.x(), position.y());
    if (!line)
        return;
    // The sound plays only when the click lands on a line's gap.
    Services().PlaySound(ClickSound, true);
    m_exercise->SelectLine(*line);
    PlaceEditBox(true);
}

void TCW_SpacjeForm::DXRamkaMouseMove(QPoint position) {
    if (Finished || !m_exercise)
        return;
    const bool overGap =
        SpacjeLayout(*m_exercise, m_measure).LineAt(position.x(), position.y()).has_value();
    DXRamka->setCursor(overGap ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TCW_SpacjeForm::Edit1Change(const QString& text) {
    if (Finished || !m_exercise)
        return;
    // The text is stored before the box is refitted, because the layout measures the gap from the
    // current text.
    m_exercise->SetCurrentText(ToCp1250(text));
    DXRamka->update();
    FitEditBox();
}

void TCW_SpacjeForm::FitEditBox() {
    const ScreenRect box = SpacjeLayout(*m_exercise, m_measure)
                               .EditBox(m_exercise->CurrentLine(), DXRamka->x(), DXRamka->y());
    Edit1->move(box.Left, box.Top);
    Edit1->setFixedWidth(box.Width);
}

void TCW_SpacjeForm::PlaceEditBox(bool focus) {
    // The limit is set before the text, and it is the text's own length plus a reserve, so setText
    // never cuts the text.
    Edit1->setMaxLength(m_exercise->CurrentMaxLength());
    // setText emits textChanged only when the text differs. The explicit FitEditBox below places
    // the box even when the new line holds the same text as the old one.
    Edit1->setText(FromCp1250(m_exercise->CurrentText()));
    FitEditBox();
    if (focus) {
        Edit1->setFocus();
        Edit1->selectAll();
    }
}

void TCW_SpacjeForm::MoveToLine(void (SpacjeExercise::*move)()) {
    Services().PlaySound(ClickSound, true);
    ((*m_exercise).*move)();
    DXRamka->update();
    PlaceEditBox(true);
}

bool TCW_SpacjeForm::eventFilter(QObject* watched, QEvent* event) {
    // Once the exercise is finished or absent, keys take their default path, and typing no longer
    // marks lines as edited.
    if (event->type() != QEvent::KeyPress || Finished || !m_exercise)
        return ExerciseScreen::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Down:
        MoveToLine(&SpacjeExercise::NextLine);
        // Returning true swallows the key, so Tab does not move the focus away from the box.
        return true;
    case Qt::Key_Up:
        MoveToLine(&SpacjeExercise::PreviousLine);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (watched != Edit1)
            break;
        // The box's text is stored before the move so that it lands on the line being left.
        m_exercise->SetCurrentText(ToCp1250(Edit1->text()));
        MoveToLine(&SpacjeExercise::NextLine);
        return true;
    default:
        // Runs before the box handles the key, so the line is flagged as edited before the text
        // change repaints it.
        if (watched == Edit1 && !key->text().isEmpty())
            m_exercise->CharacterTyped(key->text().at(0).unicode());
        break;
    }
    return ExerciseScreen::eventFilter(watched, event);
}

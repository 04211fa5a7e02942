/*
 * Shows a table sorting exercise: the table is painted over the background, the pool items are
 * reusable labels the pupil drags, and an edit box takes the headings when they must be typed.
 * ReadExercise parses the file into m_pending, and TakePendingExercise swaps it in and lays out
 * the labels. Each drag goes through the DragHost callbacks, which pass the item's index to the
 * exercise and re-place the label from the rectangle the exercise answers. Label k stands for
 * exercise item k-1.
 */
#include "FrmCw_DragDrop.h"

#include "controls/AnswerBox.h"
#include "controls/PaintBox.h"
#include "controls/TransparentButton.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/ExerciseSession.h"
#include "exercises/dragdrop/DragDropRegistration.h"
#include "exercises/dragdrop/FrmNajpNagl.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "platform/TextFiles.h"
#include "shell/SharedServices.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace {

constexpr const char* TypingSound = "\\Sound\\OK.wav";
constexpr const char* DropSound = "\\Sound\\OK2.wav";
constexpr int OffScreen = -500;
constexpr int HeadingPen = 3;

QRect ToQRect(const ScreenRect& r) {
    return {r.Left, r.Top, r.Width, r.Height};
}

// A cell spans its edges: the rectangle runs from its left and top to one pixel before its
// right and bottom, as the next cell's border starts there.
QRect Outline(const ScreenRect& r) {
    return {r.Left, r.Top, r.Width - 1, r.Height - 1};
}

} // namespace

TCW_DragDropForm::TCW_DragDropForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage)
    : ExerciseScreen(kit, session, KindByNumber(DragDropKindNumber), stage)
    , Edit1(new QLineEdit(this))
    , m_najpNagl(std::make_unique<TNajpNagl>(kit, stage))
    , m_font(PixelFont(QStringLiteral("MS Sans Serif"), 13))
    , m_measure(m_font) {
    // The table is drawn over the background; no work area of its own.
    DXRamka->hide();
    const QFont headingFont = PixelFont(QStringLiteral("Arial"), 13, true);
    // One heading label per possible column; they ignore the mouse, so presses on them reach the
    // screen below.
    for (std::size_t c = 0; c < m_headings.size(); ++c) {
        auto* heading = new QLabel(this);
        heading->setFont(headingFont);
        heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        heading->setAttribute(Qt::WA_TransparentForMouseEvents);
        heading->hide();
        m_headings[c] = heading;
    }
    // A fixed pool of DragDropMaxItems labels, created hidden and off screen and reused by every
    // exercise; k+1 is the tag that Tag() later returns.
    for (std::size_t k = 0; k < m_items.size(); ++k) {
        auto* item = new DraggedLabel(*this, static_cast<int>(k) + 1, this);
        item->setFont(m_font);
        item->move(OffScreen, 0);
        item->hide();
        m_items[k] = item;
    }
    MakeAnswerBox(*Edit1, headingFont, 16);
    Edit1->installEventFilter(this);
}

TCW_DragDropForm::~TCW_DragDropForm() = default;

void TCW_DragDropForm::ReadExercise(const ExerciseFiles& files) {
    const QString path = files.WithExtension(Kind().Extension);
    DragDropFile file = ParseDragDropFile(ReadTextLines(path), path.toStdString());
    const WorkAreaGeometry origin = files.WorkArea(Kind());
    // Parsed and laid out now, but adopted only in TakePendingExercise, so the exercise on show
    // stays intact until then.
    m_pending.emplace(std::move(file), origin.Left, origin.Top, m_measure, m_session.Random());
}

void TCW_DragDropForm::TakePendingExercise() {
    // Drags are cancelled while m_exercise still holds the old exercise, because Cancelled sends
    // the item home in it.
    for (DraggedLabel* item : m_items) {
        item->CancelDrag();
        item->hide();
        item->move(OffScreen, 0);
    }
    m_exercise = std::move(m_pending);
    // Moving from an optional leaves it engaged with a moved-from value; reset empties it.
    m_pending.reset();
    for (QLabel* heading : m_headings)
        heading->hide();
    Edit1->hide();
    // With headings to type, the check button waits until the last one is entered.
    btn_sprawdz->setVisible(!m_exercise->HeadingsToType());
    for (int k = 1; k <= m_exercise->ItemCount(); ++k) {
        Item(k)->setText(FromCp1250(m_exercise->ItemText(k - 1)));
        PlaceItem(k);
        Item(k)->show();
    }
    SetItemCursors();
    Edit1->clear();
    ShowHeadings();
    update();
}

void TCW_DragDropForm::ShowHeadings() {
    const DragDropExercise& exercise = *m_exercise;
    for (int column = 1; column <= exercise.File().Columns; ++column) {
        // HeadingIn answers 0 for a column whose heading is not yet placed, otherwise a 1-based
        // index into Headings.
        const int heading = exercise.HeadingIn(column);
        QLabel* label = Heading(column);
        if (heading == 0) {
            label->hide();
            continue;
        }
        label->setText(FromCp1250(exercise.File().Headings[static_cast<std::size_t>(heading - 1)]));
        label->setGeometry(ToQRect(exercise.HeadingLabel(column)));
        label->show();
    }
    if (!exercise.HeadingsToType()) {
        Edit1->hide();
        return;
    }
    Edit1->clear();
    Edit1->setGeometry(ToQRect(exercise.EditBox()));
    Edit1->show();
    Edit1->setFocus();
}

void TCW_DragDropForm::PlaceItem(int k) {
    Item(k)->setGeometry(ToQRect(m_exercise->ItemRect(k - 1)));
}

void TCW_DragDropForm::SetItemCursors() {
    for (DraggedLabel* item : m_items)
        item->setCursor(ItemCursor());
}

void TCW_DragDropForm::ShowSolution() {
    if (!m_exercise)
        return;
    m_exercise->ShowSolution();
    for (int k = 1; k <= m_exercise->ItemCount(); ++k) {
        PlaceItem(k);
        // Raised so that placed items are not hidden under other labels.
        Item(k)->raise();
    }
}

CheckOutcome TCW_DragDropForm::EvaluateAnswers() {
    const bool allRight = m_exercise->Check();
    // After Check every label is re-placed from the exercise, so the screen shows the positions
    // the exercise holds.
    for (int k = 1; k <= m_exercise->ItemCount(); ++k)
        PlaceItem(k);
    return allRight ? CheckOutcome::AllRight : CheckOutcome::SomeWrong;
}

void TCW_DragDropForm::HideAnsweringControls() {
    for (DraggedLabel* item : m_items) {
        item->CancelDrag();
        // The arrow cursor shows that the items can no longer be dragged.
        item->setCursor(Qt::ArrowCursor);
    }
    Edit1->hide();
}

void TCW_DragDropForm::ActiveChanged(bool active) {
    // A notice or another screen that comes up mid-drag takes the pointer with it; the item
    // must not stay hanging where the pointer left it.
    if (!active) {
        for (DraggedLabel* item : m_items)
            item->CancelDrag();
    }
    ExerciseScreen::ActiveChanged(active);
}

bool TCW_DragDropForm::DragMayStart(DraggedLabel&) {
    if (Finished || !m_exercise)
        return false;
    if (!m_exercise->DragsAllowed()) {
        m_najpNagl->ShowModal();
        // Refocused so that typing goes on after the notice closes.
        if (Edit1->isVisible())
            Edit1->setFocus();
        return false;
    }
    return true;
}

void TCW_DragDropForm::DragStarted(DraggedLabel& label) {
    label.setCursor(Qt::ClosedHandCursor);
}

void TCW_DragDropForm::Dropped(DraggedLabel& label, QPoint point) {
    label.setCursor(ItemCursor());
    // The tag is 1-based, the exercise's items 0-based.
    const DropOutcome outcome = m_exercise->Drop(label.Tag() - 1, point.x(), point.y());
    // Placed before the sound, which may report a missing file in a message of its own.
    PlaceItem(label.Tag());
    if (outcome == DropOutcome::Placed)
        Services().PlaySound(DropSound, true);
}

void TCW_DragDropForm::Cancelled(DraggedLabel& label) {
    label.setCursor(ItemCursor());
    m_exercise->SendHome(label.Tag() - 1);
    PlaceItem(label.Tag());
}

void TCW_DragDropForm::Edit1KeyPress(HeadingKey key) {
    if (Finished || !m_exercise || !m_exercise->HeadingsToType())
        return;
    const QString text = Edit1->text();
    // An Enter on an empty box does nothing, while Tab passes even an empty text to the exercise.
    if (key == HeadingKey::Enter && text.isEmpty())
        return;
    Services().PlaySound(TypingSound, true);
    m_exercise->TypeHeading(ToCp1250(text), key);
    ShowHeadings();
    if (!m_exercise->HeadingsToType())
        btn_sprawdz->show();
}

bool TCW_DragDropForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Edit1KeyPress(HeadingKey::Enter);
            // Returning true keeps Enter and Tab from the box itself and from moving the focus.
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            Edit1KeyPress(HeadingKey::Tab);
            return true;
        default:
            break;
        }
    }
    return ExerciseScreen::eventFilter(watched, event);
}

void TCW_DragDropForm::paintEvent(QPaintEvent* event) {
    ExerciseScreen::paintEvent(event);
    if (!m_exercise)
        return;
    const DragDropExercise& exercise = *m_exercise;
    const DragDropFile& file = exercise.File();
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    // Body cells first, rows 1 to Rows-1, with a thin pen.
    for (int column = 1; column <= file.Columns; ++column) {
        for (int row = 1; row < file.Rows; ++row)
            painter.drawRect(Outline(exercise.Cell(column, row)));
    }
    painter.setPen(QPen(Qt::black, HeadingPen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const ScreenRect first = exercise.Cell(1, 0);
    // A thick frame around the whole table, starting from its top-left cell: with 3 columns of 100
    // and 4 rows of 20 it is 300 by 80, drawn as 299 by 79.
    painter.drawRect(Outline(
        {first.Left, first.Top, file.Columns * file.ColumnWidth, file.Rows * file.RowHeight}));
    // Heading cells last, thick, so their borders lie over the thin ones.
    for (int column = 1; column <= file.Columns; ++column)
        painter.drawRect(Outline(exercise.Cell(column, 0)));
}

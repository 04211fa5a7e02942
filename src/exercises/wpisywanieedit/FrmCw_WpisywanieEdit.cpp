/*
 * The Qt screen of the edit grid: it builds fixed pools of labels and line edits once, and each
 * loaded grid places and shows just the ones it needs. ReadExercise parses and checks a file and
 * keeps it pending; TakePendingExercise later makes it current and lays it out with
 * WpisywanieEditLayout. The pupil's typing goes box → Edit_1Change → model. The model's changes go
 * back through ShowBoxes, with m_writing set so they are not taken for typing. Clicks and keys in
 * the boxes reach the model through eventFilter, which moves the current cell and then focuses its
 * box.
 */
#include "FrmCw_WpisywanieEdit.h"

#include "controls/AnswerBox.h"
#include "controls/TransparentButton.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/wpisywanieedit/WpisywanieEditLayout.h"
#include "exercises/wpisywanieedit/WpisywanieEditRegistration.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "platform/QtTextMeasure.h"
#include "platform/TextFiles.h"
#include "shell/ContentError.h"
#include "shell/SharedServices.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr const char* ClickSound = "\\Sound\\OK.wav";
// GridOverflow checks the grid's bounds against this x and against StageHeight.
constexpr int ButtonColumnLeft = 573;
constexpr int StageHeight = 480;
// The descriptor line blamed when the work area puts the grid off the stage.
constexpr int DescriptorWorkAreaLine = 2;

QFont BoxFont() {
    return PixelFont(QStringLiteral("MS Sans Serif"), 13);
}

QFont LabelFont() {
    QFont font = BoxFont();
    font.setBold(true);
    return font;
}

QColor ColourOf(BoxColour colour) {
    return colour == BoxColour::Blue ? PupilBlue : QColor(Qt::black);
}

QLabel* MakeLabel(QWidget* parent, const QFont& font, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Every label starts hidden; TakePendingExercise shows only those the grid uses.
    label->hide();
    return label;
}

void Place(QWidget* widget, const ScreenRect& rect) {
    widget->setGeometry(rect.Left, rect.Top, rect.Width, rect.Height);
}

} // namespace

void RefuseGridOffStage(const WpisywanieEditGrid& grid, const std::string& exerciseFile,
                        const std::string& descriptorFile, int areaLeft, int areaTop) {
    // Built with the same two fonts the form uses, so the check measures what would be shown.
    const WpisywanieEditLayout layout(grid, QtTextMeasure(LabelFont()), QtTextMeasure(BoxFont()),
                                      areaLeft, areaTop);
    const std::optional<std::string> overflow = GridOverflow(layout, ButtonColumnLeft, StageHeight);
    if (!overflow)
        return;
    // Too wide is the columns' doing; too high or too far up, the work area's.
    if (layout.Bounds().Right() > ButtonColumnLeft)
        throw ContentError(exerciseFile, grid.Columns.back().WidthLine, *overflow);
    // Every other overflow, too low or too far up, points at the descriptor's work area line.
    throw ContentError(descriptorFile, DescriptorWorkAreaLine, *overflow);
}

TCW_WpisywanieEditForm::TCW_WpisywanieEditForm(const ScreenKit& kit, ExerciseSession& session,
                                               QWidget* stage)
    : ExerciseScreen(kit, session, KindByNumber(WpisywanieEditKindNumber), stage)
    , TransparentButton1(btn_Zakoncz)
    , m_labelFont(LabelFont())
    , m_font(BoxFont()) {
    TransparentButton1->setObjectName(QStringLiteral("TransparentButton1"));
    // Object names are 1-based, while the array indexes are 0-based.
    for (std::size_t r = 0; r < lbl.size(); ++r)
        lbl[r] = MakeLabel(this, m_labelFont, QStringLiteral("lbl_%1").arg(r + 1));
    for (std::size_t c = 0; c < tyt.size(); ++c)
        tyt[c] = MakeLabel(this, m_font, QStringLiteral("tyt_%1").arg(c + 1));
    for (std::size_t k = 0; k < Edit.size(); ++k) {
        QLineEdit* box = new QLineEdit(this);
        Edit[k] = box;
        box->setObjectName(QStringLiteral("Edit_%1").arg(k + 1));
        box->setFont(m_font);
        box->setFixedHeight(WpisywanieEditLayout::BoxHeight);
        // Windows-1250 has one byte per character, so this character limit agrees with the byte
        // cut in WpisywanieEditExercise::SetText.
        box->setMaxLength(WpisywanieEditMaxLetters);
        // Tab moves through the grid the way Down does, not through the focus chain.
        box->setFocusPolicy(Qt::ClickFocus);
        box->hide();
        // The filter lets eventFilter see each box's presses and keys before the box does.
        box->installEventFilter(this);
        // Box k belongs to column k / WpisywanieEditMaxRows and row k % WpisywanieEditMaxRows;
        // with ten rows, k 23 is column 2, row 3.
        const GridCell cell{static_cast<int>(k) / WpisywanieEditMaxRows,
                            static_cast<int>(k) % WpisywanieEditMaxRows};
        // The cell is captured by value, so each box reports its own cell.
        connect(box, &QLineEdit::textChanged, this,
                [this, cell](const QString& text) { Edit_1Change(cell, text); });
    }
    // The form's own keys go through eventFilter too, so Tab and the arrows work when no box has
    // focus.
    installEventFilter(this);
}

QLineEdit* TCW_WpisywanieEditForm::BoxOf(GridCell cell) const {
    // Indexes the pool with WpisywanieEditMaxRows, not the grid's row count as the model does;
    // at() throws for a cell beyond the pool.
    return Edit.at(static_cast<std::size_t>(WpisywanieEditMaxRows * cell.Column + cell.Row));
}

std::optional<GridCell> TCW_WpisywanieEditForm::CellOf(const QObject* box) const {
    // A linear search; any object that is not a box, the form itself included, gives nothing.
    for (std::size_t k = 0; k < Edit.size(); ++k) {
        if (Edit[k] == box)
            return GridCell{static_cast<int>(k) / WpisywanieEditMaxRows,
                            static_cast<int>(k) % WpisywanieEditMaxRows};
    }
    return std::nullopt;
}

void TCW_WpisywanieEditForm::ReadExercise(const ExerciseFiles& files) {
    const QString path = files.WithExtension(Kind().Extension);
    // A parse error or an off-stage grid throws before the emplace below, so a bad file leaves any
    // earlier pending exercise in place.
    WpisywanieEditGrid grid = ParseWpisywanieEditFile(ReadTextLines(path), path.toStdString());
    const WorkAreaGeometry area = files.WorkArea(Kind());
    RefuseGridOffStage(grid, path.toStdString(), files.Descriptor().toStdString(), area.Left,
                       area.Top);
    // The work area is stored with the exercise because TakePendingExercise needs it for the
    // layout.
    m_pending.emplace(Pending{WpisywanieEditExercise(std::move(grid)), area.Left, area.Top});
}

void TCW_WpisywanieEditForm::TakePendingExercise() {
    // Expects m_pending to hold an exercise.
    m_exercise = std::move(m_pending->Exercise);
    const int areaLeft = m_pending->AreaLeft;
    const int areaTop = m_pending->AreaTop;
    // The area is copied out first, since reset destroys it.
    m_pending.reset();

    const WpisywanieEditGrid& grid = m_exercise->Grid();
    const WpisywanieEditLayout layout(grid, QtTextMeasure(m_labelFont), QtTextMeasure(m_font),
                                      areaLeft, areaTop);
    for (QLabel* label : lbl)
        label->hide();
    for (QLabel* title : tyt)
        title->hide();
    // clear() emits textChanged; with m_writing set, Edit_1Change ignores it.
    m_writing = true;
    for (QLineEdit* box : Edit) {
        box->clear();
        box->hide();
    }
    m_writing = false;
    // Rows and columns beyond the grid keep the hidden state set by the loops above.
    for (int row = 0; row < grid.RowCount(); ++row) {
        QLabel* label = lbl[static_cast<std::size_t>(row)];
        label->setText(FromCp1250(grid.RowLabels[static_cast<std::size_t>(row)]));
        Place(label, layout.Label(row));
        label->show();
    }
    for (int column = 0; column < grid.ColumnCount(); ++column) {
        QLabel* title = tyt[static_cast<std::size_t>(column)];
        title->setText(FromCp1250(grid.Columns[static_cast<std::size_t>(column)].Title));
        ScreenRect place = layout.Title(column);
        // A title wider than its column is shown whole rather than cut off.
        place.Width = std::max(place.Width, title->sizeHint().width());
        Place(title, place);
        title->show();
        for (int row = 0; row < grid.RowCount(); ++row) {
            QLineEdit* box = BoxOf({column, row});
            Place(box, layout.Box(column, row));
            // Boxes left disabled by HideAnsweringControls for the previous exercise are enabled
            // again.
            box->setEnabled(true);
            box->setCursor(Qt::IBeamCursor);
            box->show();
        }
    }
    // Writes the new model's starting texts and colours into its boxes.
    ShowBoxes();
}

void TCW_WpisywanieEditForm::AfterStart() {
    if (m_exercise && !Finished)
        FocusCurrent();
}

void TCW_WpisywanieEditForm::ShowBoxes() {
    m_writing = true;
    for (int column = 0; column < m_exercise->ColumnCount(); ++column) {
        for (int row = 0; row < m_exercise->RowCount(); ++row) {
            QLineEdit* box = BoxOf({column, row});
            const QString text = FromCp1250(m_exercise->Text({column, row}));
            // setText is skipped for an unchanged text, so such a box keeps its cursor and
            // selection.
            if (box->text() != text)
                box->setText(text);
            SetRoleColour(*box, QPalette::Text, ColourOf(m_exercise->Colour({column, row})));
        }
    }
    m_writing = false;
}

void TCW_WpisywanieEditForm::ShowSolution() {
    if (!m_exercise)
        return;
    m_exercise->ShowSolution();
    ShowBoxes();
}

CheckOutcome TCW_WpisywanieEditForm::EvaluateAnswers() {
    // Check empties the wrong boxes in the model; ShowBoxes carries that to the screen.
    const bool allRight = m_exercise->Check();
    ShowBoxes();
    return allRight ? CheckOutcome::AllRight : CheckOutcome::SomeWrong;
}

void TCW_WpisywanieEditForm::HideAnsweringControls() {
    // The boxes stay in sight with what they hold; only answering ends.
    for (QLineEdit* box : Edit) {
        box->setEnabled(false);
        box->setCursor(Qt::ArrowCursor);
    }
}

void TCW_WpisywanieEditForm::Edit_1Change(GridCell cell, const QString& text) {
    // Ignores the program's own writes, and any change before an exercise is loaded or after it is
    // finished.
    if (m_writing || !m_exercise || Finished)
        return;
    m_exercise->SetText(cell, ToCp1250(text));
    // The box already shows the typed text, so only its colour is refreshed, turning blue.
    SetRoleColour(*BoxOf(cell), QPalette::Text, ColourOf(m_exercise->Colour(cell)));
}

void TCW_WpisywanieEditForm::Edit_1Click(GridCell cell) {
    if (!m_exercise || Finished)
        return;
    // The sound plays on each press in a box, even on the current one.
    Services().PlaySound(ClickSound, true);
    m_exercise->Select(cell);
}

void TCW_WpisywanieEditForm::FocusCurrent() {
    QLineEdit* box = BoxOf(m_exercise->Current());
    box->setFocus();
    // Selecting all makes the next keystroke replace the box's text.
    box->selectAll();
}

void TCW_WpisywanieEditForm::MoveTo(void (WpisywanieEditExercise::*move)()) {
    Services().PlaySound(ClickSound, true);
    ((*m_exercise).*move)();
    FocusCurrent();
}

bool TCW_WpisywanieEditForm::eventFilter(QObject* watched, QEvent* event) {
    // Before loading and after finishing, every event goes on to the base class unchanged.
    if (!m_exercise || Finished)
        return ExerciseScreen::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        if (const std::optional<GridCell> cell = CellOf(watched))
            Edit_1Click(*cell);
        // The press is passed on after the selection, so the box still takes focus and places its
        // cursor.
        return ExerciseScreen::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return ExerciseScreen::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    // Tab, Down and Up move the current cell wherever the key arrives, even on the form itself;
    // Enter moves only from a box and otherwise reaches the base class.
    case Qt::Key_Tab:
    case Qt::Key_Down:
        MoveTo(&WpisywanieEditExercise::Next);
        return true;
    case Qt::Key_Up:
        MoveTo(&WpisywanieEditExercise::Previous);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!CellOf(watched))
            break;
        MoveTo(&WpisywanieEditExercise::Next);
        return true;
    default:
        break;
    }
    return ExerciseScreen::eventFilter(watched, event);
}

/*
 * Shows the pick-from-lists exercise as a table of clickable cell labels, painted cell faces and
 * painted row texts. ReadExercise parses the descriptor, the exercise file and the pictures into
 * m_pending, and TakePendingExercise later swaps that in, builds a ListyLayout and places the
 * title and cell labels from it. A click on a cell opens Panel1 with its column's options; a pick
 * goes to ListyExercise::Choose, and ShowCells then rewrites every used cell's text and colour
 * from the exercise. m_openCell and m_highlightedRow carry the open cell between the click, the
 * pick and paintEvent.
 */
#include "FrmCw_Listy.h"

#include "controls/AnswerBox.h"
#include "controls/DropDownCell.h"
#include "controls/FreshOnMouse.h"
#include "controls/PaintBox.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/listy/ListyRegistration.h"
#include "navigation/ExerciseDescriptor.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "platform/QtTextMeasure.h"
#include "platform/TextFiles.h"
#include "shell/SharedServices.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr const char* ClickSound = "\\Sound\\OK.wav";
// The room the list leaves under its entries.
constexpr int ListBottomMargin = 20;

QRect ToQRect(const ScreenRect& r) {
    return {r.Left, r.Top, r.Width, r.Height};
}

void SetColour(QWidget& label, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

} // namespace

TCW_ListyForm::TCW_ListyForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage)
    : ExerciseScreen(kit, session, KindByNumber(ListyKindNumber), stage)
    , Panel1(new DropDownPanel(this))
    , m_font(PixelFont(QStringLiteral("MS Sans Serif"), 13))
    , m_boldFont(PixelFont(QStringLiteral("MS Sans Serif"), 13, true)) {
    // The table is painted on the screen itself; an empty work area would only take its moves.
    DXRamka->hide();
    // All 160 labels are made once and reused by every exercise; label k belongs to column k /
    // MaxRows and row k % MaxRows, so row 3 of column 2 is label 43.
    for (int k = 0; k < CellCount; ++k) {
        auto* cell = new TFreshOnMouse(this);
        // Without tracking, a move over a cell would never reach the screen, which closes the
        // open list on any move outside it.
        cell->setMouseTracking(true);
        cell->setFont(m_font);
        cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Parked at x = -300 and hidden until TakePendingExercise places it.
        cell->move(-300, 0);
        cell->hide();
        // k is captured by value, so each label reports its own index when clicked.
        connect(cell, &TFreshOnMouse::clicked, this, [this, k] { lbl_1Click(k); });
        Cells[static_cast<std::size_t>(k)] = cell;
    }
    for (TFreshOnMouse*& title : lbl_Tyt) {
        title = new TFreshOnMouse(this);
        title->setFont(m_boldFont);
        title->hide();
    }
    lbl_Polecenie->setMouseTracking(true);
    Panel1->SetEntryFont(m_boldFont);
    // Lets eventFilter see Panel1's Show and Hide events and repaint the highlighted row.
    Panel1->installEventFilter(this);
    // The panel reports a 0-based entry index, which FreshOnMouse1Click turns into a 1-based
    // option.
    connect(Panel1, &DropDownPanel::picked, this, &TCW_ListyForm::FreshOnMouse1Click);
}

TFreshOnMouse* TCW_ListyForm::Cell(int row, int column) const {
    // Column-major, unlike ListyExercise's row-major cells; at() throws on a row or column past
    // the limits.
    return Cells.at(static_cast<std::size_t>(column * ListyFile::MaxRows + row));
}

std::optional<int> TCW_ListyForm::HighlightedRow() const {
    // m_highlightedRow keeps its last value after the list closes, so the panel's visibility
    // decides whether any row is highlighted.
    if (!Panel1->isVisible())
        return std::nullopt;
    return m_highlightedRow;
}

void TCW_ListyForm::ReadExercise(const ExerciseFiles& files) {
    const QString descriptorPath = files.Descriptor();
    const ExerciseDescriptor descriptor =
        ExerciseDescriptor::Parse(ReadTextLines(descriptorPath), descriptorPath.toStdString());
    const QString path = files.WithExtension(Kind().Extension);
    // Everything is parsed before m_pending is assigned, so a failing file leaves the exercise on
    // show and any earlier pending one untouched.
    Pending pending{ListyExercise(ParseListyFile(ReadTextLines(path), path.toStdString())),
                    descriptor.WorkAreaLeft, descriptor.WorkAreaTop,
                    DropDownPictures::Read(Paths(), descriptor)};
    m_pending = std::move(pending);
}

void TCW_ListyForm::TakePendingExercise() {
    // Needs a prior ReadExercise: m_pending is dereferenced without a check.
    Pending pending = std::move(*m_pending);
    m_pending.reset();
    Panel1->hide();
    // -1 means no cell is open; FreshOnMouse1Click ignores picks until a cell is clicked again.
    m_openCell = -1;
    m_highlightedRow = 0;
    m_exercise = std::move(pending.Exercise);
    // A picture set with no marker keeps the previous marker, while the face is always replaced
    // and may be null, which paintEvent then skips.
    if (pending.Pictures.Marker)
        m_marker = *pending.Pictures.Marker;
    m_face = pending.Pictures.Face;
    Panel1->SetPicture(pending.Pictures.Panel);

    // Measured with the very fonts the labels and the painter use, so the layout's widths match
    // the drawn text.
    const QtTextMeasure plain(m_font);
    const QtTextMeasure bold(m_boldFont);
    m_layout.emplace(m_exercise->File(), pending.WorkLeft, pending.WorkTop, plain, bold);
    for (int column = 0; column < ListyFile::MaxColumns; ++column) {
        TFreshOnMouse* title = lbl_Tyt[static_cast<std::size_t>(column)];
        // Titles past the exercise's column count are hidden, so none remain from a wider earlier
        // table.
        if (column >= m_exercise->ColumnCount()) {
            title->hide();
            continue;
        }
        title->setText(
            FromCp1250(m_exercise->File().Columns[static_cast<std::size_t>(column)].Title));
        title->setGeometry(ToQRect(m_layout->Title(column)));
        title->show();
    }
    // Only cells inside the exercise's rows and columns are shown; the rest are hidden and moved
    // back to x = -300 at their current y.
    for (int k = 0; k < CellCount; ++k) {
        const int column = k / ListyFile::MaxRows;
        const int row = k % ListyFile::MaxRows;
        TFreshOnMouse* cell = Cells[static_cast<std::size_t>(k)];
        const bool used = column < m_exercise->ColumnCount() && row < m_exercise->RowCount();
        cell->setVisible(used);
        if (used)
            cell->setGeometry(ToQRect(m_layout->Cell(row, column)));
        else
            cell->move(-300, cell->y());
    }
    ShowCells();
    // Restores the hand cursor that HideAnsweringControls replaced with an arrow on the previous
    // exercise.
    for (TFreshOnMouse* cell : Cells)
        cell->setCursor(Qt::PointingHandCursor);
    update();
}

// A cell with nothing chosen shows empty text; solution-filled cells are black, the pupil's
// choices PupilBlue.
void TCW_ListyForm::ShowCells() {
    for (int row = 0; row < m_exercise->RowCount(); ++row) {
        for (int column = 0; column < m_exercise->ColumnCount(); ++column) {
            TFreshOnMouse* cell = Cell(row, column);
            cell->setText(FromCp1250(m_exercise->CellText(row, column)));
            SetColour(*cell,
                      m_exercise->FilledBySolution(row, column) ? QColor(Qt::black) : PupilBlue);
        }
    }
}

void TCW_ListyForm::lbl_1Click(int cell) {
    // After the exercise is finished clicks open nothing.
    if (!m_exercise || Finished)
        return;
    const int column = cell / ListyFile::MaxRows;
    const int row = cell % ListyFile::MaxRows;
    // Guards labels outside the current table, which are hidden but still carry their index.
    if (column >= m_exercise->ColumnCount() || row >= m_exercise->RowCount())
        return;
    m_openCell = cell;
    m_highlightedRow = row;
    QStringList options;
    for (const std::string& option : m_exercise->Options(column))
        options.push_back(FromCp1250(option));
    // The panel takes its left and width from the face and its top and height from the cell: a
    // column at left 100 and width 60 opens at x = 92 with width 76.
    const ScreenRect face = m_layout->Face(row, column);
    const ScreenRect place = m_layout->Cell(row, column);
    Panel1->Open(QRect(face.Left, place.Top, face.Width, place.Height),
                 Cells[static_cast<std::size_t>(cell)]->text(), options,
                 m_layout->ColumnWidth(column), ListBottomMargin);
    // Repaints so the clicked row's text turns white beside the list.
    update();
    Services().PlaySound(ClickSound, true);
}

void TCW_ListyForm::FreshOnMouse1Click(int index) {
    // Ignores picks with no open cell, such as a pick arriving after Check or a new exercise reset
    // m_openCell.
    if (!m_exercise || Finished || m_openCell < 0)
        return;
    const int column = m_openCell / ListyFile::MaxRows;
    const int row = m_openCell % ListyFile::MaxRows;
    // An index past the column's options is dropped rather than passed to Choose, which would
    // throw.
    if (index >= static_cast<int>(m_exercise->Options(column).size()))
        return;
    // The first entry of the list, index 0, becomes option 1.
    m_exercise->Choose(row, column, index + 1);
    // Hiding the panel fires its Hide event, whose repaint in eventFilter turns the row back to
    // black.
    Panel1->hide();
    ShowCells();
    Services().PlaySound(ClickSound, true);
}

CheckOutcome TCW_ListyForm::EvaluateAnswers() {
    Panel1->hide();
    // Check empties every wrong cell, so ShowCells then shows those cells blank.
    const bool allRight = m_exercise->Check();
    ShowCells();
    return allRight ? CheckOutcome::AllRight : CheckOutcome::SomeWrong;
}

void TCW_ListyForm::HideAnsweringControls() {
    Panel1->hide();
    for (TFreshOnMouse* cell : Cells)
        cell->setCursor(Qt::ArrowCursor);
}

void TCW_ListyForm::ShowSolution() {
    if (!m_exercise)
        return;
    m_exercise->ShowSolution();
    ShowCells();
}

bool TCW_ListyForm::eventFilter(QObject* watched, QEvent* event) {
    // However the list closes, the row beside it goes back to black.
    if (watched == Panel1 && (event->type() == QEvent::Hide || event->type() == QEvent::Show))
        update();
    // The event is always passed on, never swallowed.
    return ExerciseScreen::eventFilter(watched, event);
}

void TCW_ListyForm::paintEvent(QPaintEvent* event) {
    // The base screen paints first, so faces, markers and row texts land on top of it.
    ExerciseScreen::paintEvent(event);
    if (!m_exercise || !m_layout)
        return;
    QPainter painter(this);
    for (int column = 0; column < m_exercise->ColumnCount(); ++column) {
        for (int row = 0; row < m_exercise->RowCount(); ++row) {
            const QRect face = ToQRect(m_layout->Face(row, column));
            // Each face copies the top-left corner of the face picture, as large as the face
            // rectangle.
            if (!m_face.isNull())
                painter.drawImage(face.topLeft(), m_face, QRect(QPoint(0, 0), face.size()));
            if (!m_marker.isNull())
                painter.drawImage(ToQRect(m_layout->Marker(row, column)).topLeft(), m_marker,
                                  QRect(0, 0, ListyLayout::MarkerWidth, ListyLayout::MarkerHeight));
        }
    }
    painter.setFont(m_font);
    const std::optional<int> highlighted = HighlightedRow();
    // drawText places the baseline, so adding the ascent puts the text's top at the RowText top.
    const int ascent = QFontMetrics(m_font).ascent();
    for (int row = 0; row < m_exercise->RowCount(); ++row) {
        const ScreenRect place = m_layout->RowText(row);
        // An empty optional equals no row, so with the list closed every row text is black.
        painter.setPen(highlighted == row ? QColor(Qt::white) : QColor(Qt::black));
        painter.drawText(QPoint(place.Left, place.Top + ascent),
                         FromCp1250(m_exercise->File().Rows[static_cast<std::size_t>(row)].Text));
    }
}

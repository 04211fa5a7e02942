/*
 * Runs the declension-table screen. ReadExercise parses the file, checks the table clears the
 * button column and loads the cell face into m_pending. TakePendingExercise then moves it into the
 * live members and sets up the headings, the word label and the edit box. While typing, one
 * QLineEdit moves over the current cell, and its text is stored into the exercise on every click,
 * key move, Enter or check. Once Check opens phase two the box is hidden, and clicks toggle marks
 * on single letters, painted in PupilBlue. DXRamkaPaint redraws everything from the exercise
 * state.
 */
#include "FrmCw_Przypadki.h"

#include "controls/AnswerBox.h"
#include "controls/PaintBox.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/lettermarks/TableCellFace.h"
#include "exercises/lettermarks/TableKeys.h"
#include "exercises/przypadki/PrzypadkiRegistration.h"
#include "navigation/ExerciseDescriptor.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "platform/TextFiles.h"
#include "shell/ContentError.h"
#include "shell/ProgramPaths.h"
#include "shell/SharedServices.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

constexpr const char* ClickSound = "\\Sound\\OK.wav";
// The table must stay clear of the column of buttons.
constexpr int ButtonColumnLeft = 573;
// One label per table row, drawn top to bottom in row order.
const char* const CaseLabels[PrzypadkiFile::Rows] = {"M.", "D.", "C.", "B.", "N.", "Ms.", "W."};

QFont CellFont(bool bold) {
    return PixelFont(QStringLiteral("MS Sans Serif"), 13, bold);
}

} // namespace

TCW_PrzypadkiForm::TCW_PrzypadkiForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage)
    : ExerciseScreen(kit, session, KindByNumber(PrzypadkiKindNumber), stage)
    , Edit1(new QLineEdit(this))
    , lbl_Wyraz(new QLabel(this))
    , m_font(CellFont(false))
    , m_boldFont(CellFont(true))
    , m_caseFont(PixelFont(QStringLiteral("MS Sans Serif"), 19))
    , m_measure(m_font)
    , m_boldMeasure(m_boldFont) {
    // The box keeps a fixed height and cannot take more than MaxCellLetters characters.
    MakeAnswerBox(*Edit1, m_font, EditBoxHeight);
    Edit1->setMaxLength(MaxCellLetters);
    // Both the box and the form are filtered, and eventFilter tells TableKeyOf which one got the
    // event, so table keys are seen wherever they arrive.
    Edit1->installEventFilter(this);
    installEventFilter(this);
    // All MaxColumns headings are made once and hidden. They ignore the mouse so clicks pass
    // through them.
    for (QLabel*& heading : lbl_Naglowek) {
        heading = new QLabel(this);
        heading->setFont(m_font);
        heading->setAttribute(Qt::WA_TransparentForMouseEvents);
        heading->hide();
    }
    lbl_Wyraz->setFont(m_boldFont);
    lbl_Wyraz->setAttribute(Qt::WA_TransparentForMouseEvents);
    lbl_Wyraz->hide();

    connect(DXRamka, &PaintBox::painting, this, &TCW_PrzypadkiForm::DXRamkaPaint);
    connect(DXRamka, &PaintBox::mousePressed, this, &TCW_PrzypadkiForm::DXRamkaMouseDown);
    connect(DXRamka, &PaintBox::mouseMoved, this, &TCW_PrzypadkiForm::DXRamkaMouseMove);
}

QString TCW_PrzypadkiForm::FacePicturePath(const std::string& pictureName) const {
    std::string name = pictureName;
    // These three picture names all share the "_mdc_def" picture; any other name is used as given.
    if (name == "aaa" || name == "_PCb_def" || name == "_CB_def")
        name = "_mdc_def";
    return Paths().ContentPath(QStringLiteral("\\Back\\") + FromCp1250(name) +
                               QStringLiteral(".bmp"));
}

void TCW_PrzypadkiForm::ReadExercise(const ExerciseFiles& files) {
    const QString path = files.WithExtension(Kind().Extension);
    // Everything is read into locals and m_pending is set last, so a throw anywhere leaves the
    // pending and live exercise untouched.
    PrzypadkiFile file = ParsePrzypadkiFile(ReadTextLines(path), path.toStdString());
    const WorkAreaGeometry area = files.WorkArea(Kind());
    PrzypadkiLayout layout(file, m_boldMeasure);
    // Example: area Left 100 and table Right 480 reach pixel 580 > 573, so an error is raised on
    // the last column's line.
    if (area.Left + layout.Right() > ButtonColumnLeft)
        throw ContentError(path.toStdString(), file.ColumnLines.back(),
                           "tabela sięga do " + std::to_string(area.Left + layout.Right()) +
                               " piksela i weszłaby pod przyciski (najwyżej " +
                               std::to_string(ButtonColumnLeft) +
                               "); skróć formy, zmniejsz liczbę kolumn albo przesuń ramkę w "
                               "opisie ćwiczenia");
    const QString descriptorPath = files.Descriptor();
    const ExerciseDescriptor descriptor =
        ExerciseDescriptor::Parse(ReadTextLines(descriptorPath), descriptorPath.toStdString());
    const QString facePath = FacePicturePath(descriptor.DescriptorPicture1);
    QImage face = TableCellFace(facePath);
    m_pending.emplace(Pending{PrzypadkiExercise(std::move(file)), std::move(layout),
                              QPoint(area.Left, area.Top), std::move(face)});
}

void TCW_PrzypadkiForm::TakePendingExercise() {
    // This reads m_pending unchecked, so it relies on a prior successful ReadExercise.
    m_exercise.emplace(std::move(m_pending->Exercise));
    m_layout.emplace(std::move(m_pending->Layout));
    m_area = m_pending->AreaTopLeft;
    img_pomoc = std::move(m_pending->Face);
    m_pending.reset();
    const PrzypadkiFile& file = m_exercise->File();
    m_stageTwoInstruction = FromCp1250(file.StageTwoInstruction);

    // Every heading is visited so that columns beyond this exercise's count are hidden rather than
    // left over from the previous one.
    for (int k = 0; k < PrzypadkiFile::MaxColumns; ++k) {
        QLabel* heading = lbl_Naglowek[static_cast<std::size_t>(k)];
        heading->setVisible(k < m_exercise->Columns());
        if (k >= m_exercise->Columns())
            continue;
        heading->setText(FromCp1250(file.Headings[static_cast<std::size_t>(k)]));
        heading->adjustSize();
        // The width is taken after adjustSize, since HeadingLeft positions the label by its actual
        // width. Layout positions are relative to the work area, hence the m_area offset.
        heading->move(m_area.x() + m_layout->HeadingLeft(k, heading->width()),
                      m_area.y() - PrzypadkiLayout::HeadingRise);
        heading->raise();
    }
    lbl_Wyraz->setText(FromCp1250(file.Word));
    lbl_Wyraz->adjustSize();
    lbl_Wyraz->move(file.WordLeft, file.WordTop);
    // There is no word label when the file's word is empty.
    lbl_Wyraz->setVisible(!file.Word.empty());
    lbl_Wyraz->raise();

    // Typing starts in the first column's first row.
    m_exercise->Select(0, 0);
    PlaceEditBox();
}

const TextMeasure& TCW_PrzypadkiForm::CellMeasure() const {
    // Phase two paints in bold, so hit-testing letters with the bold measure matches what is on
    // screen.
    return m_exercise->InPhaseTwo() ? static_cast<const TextMeasure&>(m_boldMeasure) : m_measure;
}

void TCW_PrzypadkiForm::DXRamkaPaint(QPainter& painter) {
    if (!m_exercise)
        return;
    for (int k = 0; k < m_exercise->Columns(); ++k) {
        for (int r = 0; r < PrzypadkiExercise::Rows; ++r) {
            const ScreenRect cell = m_layout->Cell(k, r);
            // Only the cell-sized top-left part of the face picture is drawn into each cell.
            painter.drawImage(QPoint(cell.Left, cell.Top), img_pomoc,
                              QRect(0, 0, cell.Width, cell.Height));
        }
    }
    painter.setFont(m_caseFont);
    painter.setPen(Qt::black);
    const int caseAscent = QFontMetrics(m_caseFont).ascent();
    for (int r = 0; r < PrzypadkiExercise::Rows; ++r)
        painter.drawText(QPoint(0, PrzypadkiLayout::RowPitch * r + caseAscent),
                         QString::fromLatin1(CaseLabels[r]));

    const bool bold = m_exercise->InPhaseTwo();
    painter.setFont(bold ? m_boldFont : m_font);
    const int ascent = QFontMetrics(painter.font()).ascent();
    for (int k = 0; k < m_exercise->Columns(); ++k) {
        for (int r = 0; r < PrzypadkiExercise::Rows; ++r) {
            const ScreenRect cell = m_layout->Cell(k, r);
            const std::string& typed = m_exercise->Typed(k, r);
            const std::vector<ScreenRect> letters =
                LayOutLetters(typed, cell.Left + PrzypadkiLayout::TextInset, cell.Top,
                              PrzypadkiLayout::LetterDrop, CellMeasure());
            // Letters are drawn one at a time so each can take its own mark colour. All share the
            // baseline cell.Top + ascent, and only their x comes from the layout.
            for (std::size_t i = 0; i < letters.size(); ++i) {
                painter.setPen(m_exercise->Marks(k, r).Marked(static_cast<int>(i)) ? PupilBlue
                                                                                   : Qt::black);
                // One byte is one letter in Windows-1250, so substr(i, 1) yields a whole
                // character.
                painter.drawText(QPoint(letters[i].Left, cell.Top + ascent),
                                 FromCp1250(typed.substr(i, 1)));
            }
        }
    }
}

void TCW_PrzypadkiForm::StoreEditBox() {
    // The text is stored whole, unlike Edit1Enter, which trims it to the column width.
    m_exercise->SetTyped(m_exercise->CurrentColumn(), m_exercise->CurrentRow(),
                         ToCp1250(Edit1->text()));
    DXRamka->update();
}

void TCW_PrzypadkiForm::PlaceEditBox() {
    const ScreenRect cell = m_layout->Cell(m_exercise->CurrentColumn(), m_exercise->CurrentRow());
    // The box's height is EditBoxHeight, not the cell's.
    Edit1->setGeometry(m_area.x() + cell.Left, m_area.y() + cell.Top, cell.Width, EditBoxHeight);
    Edit1->setText(
        FromCp1250(m_exercise->Typed(m_exercise->CurrentColumn(), m_exercise->CurrentRow())));
    Edit1->show();
    Edit1->raise();
    Edit1->setFocus();
    // Selecting all lets fresh typing replace the cell's earlier text.
    Edit1->selectAll();
}

void TCW_PrzypadkiForm::DXRamkaMouseDown(QPoint position, Qt::MouseButton button) {
    if (!m_exercise || Finished || button != Qt::LeftButton)
        return;
    const std::optional<PrzypadkiCellPosition> hit = m_layout->CellAt(position.x(), position.y());
    // Phase two has no edit box: a click selects the cell and toggles the letter under the
    // pointer, if there is one.
    if (m_exercise->InPhaseTwo()) {
        if (!hit)
            return;
        m_exercise->Select(hit->Column, hit->Row);
        const ScreenRect cell = m_layout->Cell(hit->Column, hit->Row);
        const std::vector<ScreenRect> letters = LayOutLetters(
            m_exercise->Typed(hit->Column, hit->Row), cell.Left + PrzypadkiLayout::TextInset,
            cell.Top, PrzypadkiLayout::LetterDrop, m_boldMeasure);
        if (const std::optional<int> letter = LetterAt(letters, position.x(), position.y())) {
            m_exercise->ToggleLetter(hit->Column, hit->Row, *letter);
            DXRamka->update();
        }
        return;
    }
    // While typing, any click stores the open box first, even one outside every cell.
    if (Edit1->isVisible()) {
        Services().PlaySound(ClickSound, true);
        StoreEditBox();
    }
    if (!hit)
        return;
    m_exercise->Select(hit->Column, hit->Row);
    PlaceEditBox();
}

void TCW_PrzypadkiForm::DXRamkaMouseMove(QPoint position) {
    if (!m_exercise || Finished)
        return;
    const bool overCell = m_layout->CellAt(position.x(), position.y()).has_value();
    DXRamka->setCursor(overCell ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Enter keeps the form within its cell, since the table has no room for more; the other ways
// of leaving a cell store what was typed whole.
void TCW_PrzypadkiForm::Edit1Enter() {
    Services().PlaySound(ClickSound, true);
    const int column = m_exercise->CurrentColumn();
    // The typed form is cut by FitToWidth to the column's width in the regular font before it is
    // stored.
    const std::string fitted = PrzypadkiLayout::FitToWidth(
        ToCp1250(Edit1->text()), m_layout->ColumnWidth(column), m_measure);
    m_exercise->SetTyped(column, m_exercise->CurrentRow(), fitted);
    DXRamka->update();
    // When AdvanceAfterEnter reports no further cell, the box is hidden and left there.
    if (!m_exercise->AdvanceAfterEnter()) {
        Edit1->hide();
        return;
    }
    PlaceEditBox();
}

void TCW_PrzypadkiForm::MoveFromKey(void (PrzypadkiExercise::*move)()) {
    Services().PlaySound(ClickSound, true);
    // Storing before the move sends the text into the cell being left. PlaceEditBox after the move
    // loads the new cell's text.
    StoreEditBox();
    ((*m_exercise).*move)();
    PlaceEditBox();
}

bool TCW_PrzypadkiForm::eventFilter(QObject* watched, QEvent* event) {
    // Table keys are handled only while the typing box is up; otherwise the base filter decides.
    if (Finished || !m_exercise || !Edit1->isVisible())
        return ExerciseScreen::eventFilter(watched, event);
    switch (TableKeyOf(*event, watched == Edit1)) {
    case TableKey::Next:
        MoveFromKey(&PrzypadkiExercise::NextCell);
        return true;
    case TableKey::Previous:
        MoveFromKey(&PrzypadkiExercise::PreviousCell);
        return true;
    case TableKey::Enter:
        Edit1Enter();
        return true;
    case TableKey::Other:
        break;
    }
    return ExerciseScreen::eventFilter(watched, event);
}

CheckOutcome TCW_PrzypadkiForm::EvaluateAnswers() {
    // What is in the box when the pupil checks is the pupil's answer too.
    if (Edit1->isVisible())
        StoreEditBox();
    // Check's result picks both the outcome and what the screen changes.
    const PrzypadkiCheck check = m_exercise->Check();
    switch (check) {
    case PrzypadkiCheck::Solved:
        return CheckOutcome::AllRight;
    case PrzypadkiCheck::PhaseTwoBegins:
        // The marking phase has three checks of its own; nothing is judged wrong yet.
        Edit1->hide();
        lbl_Polecenie->setText(m_stageTwoInstruction);
        // Resetting Attempts gives phase two a fresh count of checks.
        Attempts = 0;
        DXRamka->update();
        return CheckOutcome::Refused;
    case PrzypadkiCheck::SomeWrong:
        break;
    }
    // After a wrong check the box is reloaded from the exercise, so it shows what the exercise now
    // holds for the current cell.
    if (Edit1->isVisible())
        Edit1->setText(
            FromCp1250(m_exercise->Typed(m_exercise->CurrentColumn(), m_exercise->CurrentRow())));
    return CheckOutcome::SomeWrong;
}

void TCW_PrzypadkiForm::HideAnsweringControls() {
    Edit1->hide();
    // Resetting the cursor keeps a pointing hand from lingering once answering ends.
    DXRamka->setCursor(Qt::ArrowCursor);
}

void TCW_PrzypadkiForm::ShowSolution() {
    // With nothing loaded there is no solution to show.
    if (!m_exercise)
        return;
    m_exercise->ShowSolution();
    DXRamka->update();
}

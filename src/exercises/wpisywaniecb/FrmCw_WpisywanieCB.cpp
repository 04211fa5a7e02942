/*
 * Runs the typing and choosing table on screen: per row a prompt painted into the paint box, a
 * typing cell served by one shared edit box, and a drop-down cell. ReadExercise parses and lays
 * out the file and refuses a table that would run under the button column or below the 480-pixel
 * stage. It keeps the result in a Pending bundle, and TakePendingExercise moves that into
 * m_exercise and m_layout and places the titles, faces and drop-downs. Clicks, typing and keys
 * change the WpisywanieCBExercise, and the screen redraws from its state: ShowChoices for the
 * drop-down texts, DXRamkaPaint for prompts and typed letters. When a check opens the marking
 * phase, the drop-downs lock and clicks on typed letters toggle their marks.
 */
#include "FrmCw_WpisywanieCB.h"

#include "controls/AnswerBox.h"
#include "controls/DropDownCell.h"
#include "controls/PaintBox.h"
#include "exercises/DropDownMarker.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/lettermarks/TableCellFace.h"
#include "exercises/lettermarks/TableKeys.h"
#include "exercises/wpisywaniecb/WpisywanieCBRegistration.h"
#include "navigation/ExerciseDescriptor.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/TextFiles.h"
#include "shell/ContentError.h"
#include "shell/FlowingText.h"
#include "shell/ProgramPaths.h"
#include "shell/SharedServices.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

constexpr const char* ClickSound = "\\Sound\\OK.wav";
constexpr const char* PlainBackgroundMarker = "\\Back\\_PCb_1.bmp";
// Tables whose right edge passes this x would run under the button column, so ReadExercise refuses
// them.
constexpr int ButtonColumnLeft = 573;
constexpr int StageHeight = 480;
const QColor MarkedLetter(0, 255, 0);

// The descriptor's picture name is Windows-1250 text; it becomes a content path under Back with a
// .bmp ending.
QString BackPicture(const ProgramPaths& paths, const std::string& name) {
    return paths.ContentPath(QStringLiteral("\\Back\\%1.bmp").arg(FromCp1250(name)));
}

QRect ToRect(const ScreenRect& r) {
    return QRect(r.Left, r.Top, r.Width, r.Height);
}

} // namespace

TCW_WpisywanieCBForm::TCW_WpisywanieCBForm(const ScreenKit& kit, ExerciseSession& session,
                                           QWidget* stage)
    : ExerciseScreen(kit, session, KindByNumber(WpisywanieCBKindNumber), stage)
    , Edit1(new QLineEdit(this))
    , lbl_TytulWpi(new QLabel(this))
    , lbl_TytulCB(new QLabel(this))
    , m_font(PixelFont(QStringLiteral("MS Sans Serif"), 13))
    , m_boldFont(PixelFont(QStringLiteral("MS Sans Serif"), 13, true))
    , m_measure(m_font)
    , m_boldMeasure(m_boldFont) {
    // The faces are only pictures behind the typing cells. Letting mouse events through keeps
    // clicks reaching the paint box, which hit-tests the rows.
    for (QLabel*& face : m_faces) {
        face = new QLabel(this);
        face->setAttribute(Qt::WA_TransparentForMouseEvents);
        face->hide();
    }
    for (QLabel* title : {lbl_TytulWpi, lbl_TytulCB}) {
        title->setFont(m_boldFont);
        title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        title->hide();
    }
    MakeAnswerBox(*Edit1, m_font, WpisywanieCBLayout::EditBoxHeight);
    // This is the same limit SetTyped applies, so the edit box never holds more than the exercise
    // keeps.
    Edit1->setMaxLength(MaxCellLetters);
    Edit1->setTextMargins(6, 0, 6, 0);
    Edit1->installEventFilter(this);
    // Keys are filtered from the edit box and from the screen itself; eventFilter is told which of
    // them saw the key.
    installEventFilter(this);
    // One drop-down per possible row is made now and left hidden. Each lambda carries its row
    // number, because opened carries none and picked carries only the choice.
    for (int k = 0; k < WpisywanieCBFile::MaxRows; ++k) {
        DropDownCell* cell = new DropDownCell(this);
        cell->SetFonts(m_font, m_boldFont);
        cell->hide();
        connect(cell, &DropDownCell::opened, this, [this, k] { Opened(k); });
        connect(cell, &DropDownCell::picked, this, [this, k](int index) { Picked(k, index); });
        cb[static_cast<std::size_t>(k)] = cell;
    }
    connect(DXRamka, &PaintBox::painting, this, &TCW_WpisywanieCBForm::DXRamkaPaint);
    connect(DXRamka, &PaintBox::mousePressed, this, &TCW_WpisywanieCBForm::DXRamkaMouseDown);
    connect(DXRamka, &PaintBox::mouseMoved, this, &TCW_WpisywanieCBForm::DXRamkaMouseMove);
    connect(Edit1, &QLineEdit::textEdited, this, &TCW_WpisywanieCBForm::Edit1Change);
}

// Six pixels more than the font's line height.
int TCW_WpisywanieCBForm::FaceHeight() const {
    return QFontMetrics(m_font).height() + 6;
}

// Parsing, the size checks and the descriptor read all throw ContentError here, before any widget
// changes. The result waits in m_pending, and m_exercise is left as it was until
// TakePendingExercise.
void TCW_WpisywanieCBForm::ReadExercise(const ExerciseFiles& files) {
    const QString path = files.WithExtension(Kind().Extension);
    WpisywanieCBFile file = ParseWpisywanieCBFile(ReadTextLines(path), path.toStdString());
    const WorkAreaGeometry area = files.WorkArea(Kind());
    WpisywanieCBLayout layout(file, {m_measure, m_measure, m_boldMeasure}, area.Left, area.Top);
    // The right edge comes from a layout measured in the screen's own fonts, so a longer word or
    // title can push it past the buttons.
    if (layout.Right() > ButtonColumnLeft)
        throw ContentError(path.toStdString(), 9,
                           "tabela sięga do " + std::to_string(layout.Right()) +
                               " piksela i weszłaby pod przyciski (najwyżej " +
                               std::to_string(ButtonColumnLeft) +
                               "); skróć polecenia, odpowiedzi lub słowa listy albo przesuń "
                               "ramkę w opisie ćwiczenia");
    // The bottom depends on how many rows the file has and on the face height.
    const int bottom = layout.Bottom(static_cast<int>(file.Rows.size()), FaceHeight());
    if (bottom > StageHeight)
        throw ContentError(path.toStdString(), 3,
                           "ostatni wiersz kończyłby się na " + std::to_string(bottom) +
                               " pikselu, poniżej ekranu (najwyżej " + std::to_string(StageHeight) +
                               "); zmniejsz liczbę wierszy albo przesuń ramkę w opisie ćwiczenia");
    const QString descriptorPath = files.Descriptor();
    const ExerciseDescriptor descriptor =
        ExerciseDescriptor::Parse(ReadTextLines(descriptorPath), descriptorPath.toStdString());
    // The pictures only dress the cells: without them the table still works.
    std::optional<QImage> marker;
    // The marker is looked up for this background only. With no name, marker stays empty and
    // SetMarkerPicture is never called.
    if (const auto name = DropDownMarkerPicture(descriptor.BackgroundName, PlainBackgroundMarker))
        marker = LoadPicture(Paths().ContentPath(FromCp1250(*name)));
    m_pending.emplace(Pending{WpisywanieCBExercise(std::move(file)), std::move(layout), area.Width,
                              std::move(marker),
                              TableCellFace(BackPicture(Paths(), descriptor.DescriptorPicture1)),
                              LoadPicture(BackPicture(Paths(), descriptor.DescriptorPicture2))});
}

// The exercise and layout are moved out first. The rest of the bundle then moves into a local, so
// m_pending can be emptied while the pictures and area width are still used below.
void TCW_WpisywanieCBForm::TakePendingExercise() {
    m_exercise.emplace(std::move(m_pending->Exercise));
    m_layout.emplace(std::move(m_pending->Layout));
    Pending pending = std::move(*m_pending);
    m_pending.reset();
    const WpisywanieCBFile& file = m_exercise->File();
    m_stageTwoInstruction = FromCp1250(file.StageTwoInstruction);

    // The paint box reaches over the typing column, wherever the launcher ended it.
    const int typingRight = m_layout->EditBox(0).Right() - DXRamka->x();
    DXRamka->resize(std::max(pending.AreaWidth, typingRight), DXRamka->height());

    const int titleHeight = QFontMetrics(m_boldFont).height();
    lbl_TytulWpi->setText(FromCp1250(file.TypingTitle));
    lbl_TytulWpi->setGeometry(ToRect(m_layout->TypingTitle(titleHeight)));
    lbl_TytulCB->setText(FromCp1250(file.DropDownTitle));
    lbl_TytulCB->setGeometry(ToRect(m_layout->DropDownTitle(titleHeight)));
    lbl_TytulWpi->show();
    lbl_TytulCB->show();

    QStringList choices;
    for (const std::string& choice : file.Choices)
        choices.push_back(FromCp1250(choice));
    const QPixmap face = QPixmap::fromImage(pending.Face);
    // All MaxRows cells are reset, not only the rows in use, so cells past this file's row count
    // are closed and hidden.
    for (int k = 0; k < WpisywanieCBFile::MaxRows; ++k) {
        const auto index = static_cast<std::size_t>(k);
        const bool used = k < m_exercise->RowCount();
        m_faces[index]->setVisible(used);
        cb[index]->CloseList();
        cb[index]->setVisible(used);
        if (!used)
            continue;
        m_faces[index]->setGeometry(ToRect(m_layout->TypingFace(k, FaceHeight())));
        m_faces[index]->setPixmap(face);
        // The faces go under everything, and each drop-down is raised above its face.
        m_faces[index]->lower();
        DropDownCell* cell = cb[index];
        cell->SetEntries(choices);
        cell->SetFacePicture(pending.Face);
        cell->SetPanelPicture(pending.Panel);
        if (pending.Marker && !pending.Marker->isNull())
            cell->SetMarkerPicture(*pending.Marker);
        cell->setGeometry(ToRect(m_layout->DropDownFace(k, FaceHeight())));
        cell->SetOpenable(true);
        cell->raise();
    }
    // No row is current yet, so the edit box stays hidden until a row is clicked.
    ShowChoices();
    Edit1->hide();
}

// After the base class shows the screen, the edit box is hidden again while no row is current.
void TCW_WpisywanieCBForm::showEvent(QShowEvent* event) {
    ExerciseScreen::showEvent(event);
    if (m_exercise && m_exercise->CurrentRow() < 0)
        Edit1->hide();
}

void TCW_WpisywanieCBForm::ShowChoices() {
    for (int k = 0; k < m_exercise->RowCount(); ++k) {
        DropDownCell* cell = cb[static_cast<std::size_t>(k)];
        // Choices written in by the solution are black; the pupil's own are blue.
        cell->SetTextColour(m_exercise->ShowsSolvedChoice(k) ? QColor(Qt::black) : PupilBlue);
        cell->SetText(FromCp1250(m_exercise->ShownChoice(k)));
    }
}

void TCW_WpisywanieCBForm::CloseLists() {
    for (DropDownCell* cell : cb)
        cell->CloseList();
}

// Each row's prompt is drawn word by word from x 0. Every word gets a trailing space and advances
// x by its width in the font it was drawn with. The typed letters follow at the typing cell's x,
// green where they are marked.
void TCW_WpisywanieCBForm::DXRamkaPaint(QPainter& painter) {
    if (!m_exercise)
        return;
    const QFontMetrics metrics(m_font);
    QFont italic = m_font;
    italic.setItalic(true);
    for (int k = 0; k < m_exercise->RowCount(); ++k) {
        const int y = WpisywanieCBLayout::RowY(k);
        int x = 0;
        bool emphasise = false;
        bool drewWord = false;
        ForEachRawWord(m_exercise->File().Rows[static_cast<std::size_t>(k)].Prompt,
                       [&](std::string_view raw) {
                           // A lone "$" is not drawn: it makes the next word italic and blue, and
                           // the flag is reset after that word.
                           if (raw == "$") {
                               emphasise = true;
                               return true;
                           }
                           const QString word = FromCp1250(RewriteFlowingWord(raw)) + u' ';
                           painter.setFont(emphasise ? italic : m_font);
                           painter.setPen(emphasise ? PupilBlue : QColor(Qt::black));
                           painter.drawText(QPoint(x, y + metrics.ascent()), word);
                           x += QFontMetrics(painter.font()).horizontalAdvance(word);
                           emphasise = false;
                           drewWord = true;
                           return true;
                       });
        // A row whose prompt drew no word gets no typed letters either.
        if (!drewWord)
            continue;
        painter.setFont(m_font);
        const std::string& typed = m_exercise->Typed(k);
        // The letter boxes come from the same LayOutLetters call the mouse handler makes, so a
        // click lands on the letter drawn there.
        const std::vector<ScreenRect> letters =
            LayOutLetters(typed, m_layout->TypingCellX(), y, 1, m_measure);
        for (std::size_t i = 0; i < letters.size(); ++i) {
            painter.setPen(m_exercise->Marks(k).Marked(static_cast<int>(i)) ? MarkedLetter
                                                                            : QColor(Qt::black));
            // One byte is one letter, because the text is Windows-1250.
            painter.drawText(QPoint(letters[i].Left, y + metrics.ascent()),
                             FromCp1250(typed.substr(i, 1)));
        }
    }
}

void TCW_WpisywanieCBForm::DXRamkaMouseDown(QPoint position, Qt::MouseButton button) {
    // Any press closes the open lists, even a press that is then ignored.
    CloseLists();
    if (!m_exercise || Finished || button != Qt::LeftButton)
        return;
    const std::optional<int> row =
        m_layout->TypingRowAt(position.x(), position.y(), m_exercise->RowCount(),
                              m_measure.Height(m_exercise->InPhaseTwo() ? "AWq" : "AWA"));
    if (!row)
        return;
    // In the marking phase a click only toggles the letter under it; no row is selected and the
    // edit box does not move.
    if (m_exercise->InPhaseTwo()) {
        const std::vector<ScreenRect> letters =
            LayOutLetters(m_exercise->Typed(*row), m_layout->TypingCellX(),
                          WpisywanieCBLayout::RowY(*row), 1, m_measure);
        if (const std::optional<int> letter = LetterAt(letters, position.x(), position.y())) {
            m_exercise->ToggleLetter(*row, *letter);
            DXRamka->update();
        }
        return;
    }
    Services().PlaySound(ClickSound, true);
    m_exercise->SelectRow(*row);
    PlaceEditBox();
}

void TCW_WpisywanieCBForm::DXRamkaMouseMove(QPoint position) {
    if (!m_exercise || Finished)
        return;
    const bool overCell = m_layout
                              ->TypingRowAt(position.x(), position.y(), m_exercise->RowCount(),
                                            m_measure.Height("AWA"))
                              .has_value();
    DXRamka->setCursor(overCell ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// A current row is required. Selecting all the text lets the next key replace the word, and
// setText does not fire textEdited, so nothing is written back.
void TCW_WpisywanieCBForm::PlaceEditBox() {
    const int row = m_exercise->CurrentRow();
    Edit1->setGeometry(ToRect(m_layout->EditBox(row)));
    Edit1->setText(FromCp1250(m_exercise->Typed(row)));
    Edit1->show();
    Edit1->raise();
    Edit1->setFocus();
    Edit1->selectAll();
}

// This handler runs on the pupil's own edits only. Each edit is stored in the current row at once,
// and the paint box redraws the letters.
void TCW_WpisywanieCBForm::Edit1Change(const QString& text) {
    CloseLists();
    if (!m_exercise || Finished || m_exercise->CurrentRow() < 0)
        return;
    m_exercise->SetTyped(m_exercise->CurrentRow(), ToCp1250(text));
    DXRamka->update();
}

// The edit box's text is stored before the move. The move wraps around: past the last row comes
// the first, and before the first comes the last.
void TCW_WpisywanieCBForm::MoveToRow(void (WpisywanieCBExercise::*move)()) {
    Services().PlaySound(ClickSound, true);
    CloseLists();
    m_exercise->SetTyped(m_exercise->CurrentRow(), ToCp1250(Edit1->text()));
    ((*m_exercise).*move)();
    DXRamka->update();
    PlaceEditBox();
}

// Keys are taken over only while a row's edit box is showing. Any other key, or any key at other
// times, goes to the base class.
bool TCW_WpisywanieCBForm::eventFilter(QObject* watched, QEvent* event) {
    if (Finished || !m_exercise || m_exercise->CurrentRow() < 0 || !Edit1->isVisible())
        return ExerciseScreen::eventFilter(watched, event);
    switch (TableKeyOf(*event, watched == Edit1)) {
    case TableKey::Next:
    case TableKey::Enter:
        MoveToRow(&WpisywanieCBExercise::NextRow);
        return true;
    case TableKey::Previous:
        MoveToRow(&WpisywanieCBExercise::PreviousRow);
        return true;
    case TableKey::Other:
        break;
    }
    return ExerciseScreen::eventFilter(watched, event);
}

void TCW_WpisywanieCBForm::Opened(int row) {
    // One list at a time: the one just opened.
    for (int k = 0; k < WpisywanieCBFile::MaxRows; ++k) {
        if (k != row)
            cb[static_cast<std::size_t>(k)]->CloseList();
    }
    Services().PlaySound(ClickSound, true);
}

// The cell counts its entries from 0, the exercise its choices from 1. Picks are ignored in the
// marking phase.
void TCW_WpisywanieCBForm::Picked(int row, int index) {
    if (!m_exercise || Finished || m_exercise->InPhaseTwo())
        return;
    m_exercise->Pick(row, index + 1);
    ShowChoices();
    Services().PlaySound(ClickSound, true);
}

// Check has already emptied the wrong words and choices, and ShowChoices shows the cleared cells
// before the outcome is returned.
CheckOutcome TCW_WpisywanieCBForm::EvaluateAnswers() {
    CloseLists();
    Edit1->hide();
    const WpisywanieCBCheck check = m_exercise->Check();
    ShowChoices();
    switch (check) {
    case WpisywanieCBCheck::Solved:
        return CheckOutcome::AllRight;
    case WpisywanieCBCheck::PhaseTwoBegins:
        // The marking phase has three checks of its own; nothing is judged wrong yet.
        for (DropDownCell* cell : cb)
            cell->SetOpenable(false);
        lbl_Polecenie->setText(m_stageTwoInstruction);
        Attempts = 0;
        return CheckOutcome::Refused;
    case WpisywanieCBCheck::SomeWrong:
        break;
    }
    return CheckOutcome::SomeWrong;
}

// The typed letters stay drawn; only the edit box, the lists and the hand cursor go away.
void TCW_WpisywanieCBForm::HideAnsweringControls() {
    Edit1->hide();
    for (DropDownCell* cell : cb)
        cell->SetOpenable(false);
    DXRamka->setCursor(Qt::ArrowCursor);
}

// The filled-in rows are drawn again in both the drop-down cells and the paint box.
void TCW_WpisywanieCBForm::ShowSolution() {
    if (!m_exercise)
        return;
    m_exercise->ShowSolution();
    ShowChoices();
    DXRamka->update();
}

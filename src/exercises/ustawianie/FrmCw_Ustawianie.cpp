/*
 * Shows the pair-matching exercise with Qt widgets that are created once: 2 × Capacity item labels
 * and Capacity line widgets, all hidden at first. ReadExercise parses and validates a file, then
 * keeps it pending along with its work area, and TakePendingExercise brings it on show. Each
 * click, check or solution changes the UstawianieExercise model first, and ShowRows then redraws
 * every widget from the model through a fresh UstawianieLayout. PairPause delays MakePair so both
 * red selections show for a moment. FinishWaitingPair makes any waiting pair at once before a
 * check, a solution or the end.
 */
#include "FrmCw_Ustawianie.h"

#include "controls/AnswerBox.h"
#include "controls/FreshOnMouse.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/ExerciseSession.h"
#include "exercises/ustawianie/UstawianieFile.h"
#include "exercises/ustawianie/UstawianieLayout.h"
#include "exercises/ustawianie/UstawianieRegistration.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "platform/TextFiles.h"
#include "shell/SharedServices.h"

#include <QTimer>

namespace {

constexpr const char* ClickSound = "\\Sound\\OK.wav";
constexpr UstawianieColumn Columns[] = {UstawianieColumn::Left, UstawianieColumn::Right};

// Black, like any value the switch does not list, falls through to plain black.
QColor ColourOf(ItemColour colour) {
    switch (colour) {
    case ItemColour::Red:
        return QColor(255, 0, 0);
    case ItemColour::Blue:
        return PupilBlue;
    case ItemColour::Black:
        break;
    }
    return Qt::black;
}

QRect Geometry(const ScreenRect& rect) {
    return {rect.Left, rect.Top, rect.Width, rect.Height};
}

} // namespace

TCW_UstawianieForm::TCW_UstawianieForm(const ScreenKit& kit, ExerciseSession& session,
                                       QWidget* stage)
    : ExerciseScreen(kit, session, KindByNumber(UstawianieKindNumber), stage)
    , PairPause(new QTimer(this))
    , m_font(PixelFont(QStringLiteral("MS Sans Serif"), 13, true))
    , m_measure(m_font) {
    for (int k = 0; k < 2 * Capacity; ++k) {
        auto* label = new TFreshOnMouse(this);
        label->setObjectName(QStringLiteral("lbl_%1").arg(k + 1));
        label->setFont(m_font);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);
        label->hide();
        // With Capacity 10, k = 13 is the right column's row 3, named lbl_14. Each lambda keeps
        // its own column and row.
        const UstawianieColumn column = k < Capacity ? Columns[0] : Columns[1];
        const int row = k % Capacity;
        connect(label, &TFreshOnMouse::clicked, this,
                [this, column, row] { ItemClick(column, row); });
        lbl[static_cast<std::size_t>(k)] = label;
    }
    for (int k = 0; k < Capacity; ++k) {
        auto* line = new QWidget(this);
        line->setObjectName(QStringLiteral("sh_%1").arg(k + 1));
        line->setAutoFillBackground(true);
        SetRoleColour(*line, QPalette::Window, PupilBlue);
        // Lines let clicks through to the items beneath them.
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->hide();
        sh[static_cast<std::size_t>(k)] = line;
    }
    PairPause->setSingleShot(true);
    PairPause->setInterval(PairPauseMs);
    connect(PairPause, &QTimer::timeout, this, &TCW_UstawianieForm::PairPauseEnded);
}

void TCW_UstawianieForm::ReadExercise(const ExerciseFiles& files) {
    const QString path = files.WithExtension(Kind().Extension);
    const std::string fileName = path.toStdString();
    std::vector<UstawianiePair> pairs = ParseUstawianieFile(ReadTextLines(path), fileName);
    const WorkAreaGeometry area = files.WorkArea(Kind());
    // The layout is built here only to be checked. RequireOnStage throws before m_pending is
    // touched, so a file that does not fit leaves the earlier pending exercise as it was.
    UstawianieLayout(pairs, m_measure, area.Left, area.Top).RequireOnStage(pairs, fileName);
    // The columns are shuffled now, from the session's random source.
    m_pending.emplace(std::move(pairs), m_session.Random());
    m_pendingLeft = area.Left;
    m_pendingTop = area.Top;
}

void TCW_UstawianieForm::TakePendingExercise() {
    // A pause left over from the previous exercise must not fire MakePair on the new one.
    PairPause->stop();
    m_exercise = std::move(m_pending);
    // A moved-from optional still holds a value, so it is reset explicitly to leave nothing
    // pending.
    m_pending.reset();
    m_areaLeft = m_pendingLeft;
    m_areaTop = m_pendingTop;
    ShowRows();
}

void TCW_UstawianieForm::ShowSolution() {
    if (!m_exercise)
        return;
    // The pupil's waiting pair is made first, so the solution starts from the columns as they
    // stand after it.
    FinishWaitingPair();
    m_exercise->ShowSolution();
    ShowRows();
}

CheckOutcome TCW_UstawianieForm::EvaluateAnswers() {
    FinishWaitingPair();
    const bool allRight = m_exercise->Check();
    ShowRows();
    return allRight ? CheckOutcome::AllRight : CheckOutcome::SomeWrong;
}

void TCW_UstawianieForm::HideAnsweringControls() {
    // The items stay on show; once over, none of them is red or answers a click any more.
    FinishWaitingPair();
    if (m_exercise)
        m_exercise->DropSelection();
    ShowRows();
    for (TFreshOnMouse* item : lbl)
        item->setCursor(Qt::ArrowCursor);
}

// Returns the slot itself; the right column's items start at index Capacity.
TFreshOnMouse*& TCW_UstawianieForm::Item(UstawianieColumn column, int row) {
    const int offset = column == UstawianieColumn::Left ? 0 : Capacity;
    return lbl[static_cast<std::size_t>(offset + row)];
}

void TCW_UstawianieForm::ItemClick(UstawianieColumn column, int row) {
    // Rows past RowCount have hidden labels; the guard also keeps Click from throwing
    // std::out_of_range.
    if (Finished || !m_exercise || row >= m_exercise->RowCount())
        return;
    const ::ItemClick click = m_exercise->Click(column, row);
    // Ignored clicks get neither sound nor redraw.
    if (click == ::ItemClick::Ignored)
        return;
    Services().PlaySound(ClickSound, true);
    ShowRows();
    // Both reds are painted first; the item moves when the pause is over, and the window keeps
    // answering meanwhile.
    if (click == ::ItemClick::PairReady)
        PairPause->start();
}

void TCW_UstawianieForm::PairPauseEnded() {
    if (!m_exercise)
        return;
    m_exercise->MakePair();
    ShowRows();
}

void TCW_UstawianieForm::FinishWaitingPair() {
    // Only acts while the timer runs. It stops the timer so it cannot fire later, then makes the
    // pair at once.
    if (!PairPause->isActive())
        return;
    PairPause->stop();
    PairPauseEnded();
}

void TCW_UstawianieForm::ShowRows() {
    const int rows = m_exercise ? m_exercise->RowCount() : 0;
    // With no exercise, rows is 0 and every widget is hidden.
    for (int row = rows; row < Capacity; ++row) {
        Item(UstawianieColumn::Left, row)->hide();
        Item(UstawianieColumn::Right, row)->hide();
        sh[static_cast<std::size_t>(row)]->hide();
    }
    if (!m_exercise)
        return;
    const UstawianieLayout layout(m_exercise->Pairs(), m_measure, m_areaLeft, m_areaTop);
    for (int row = 0; row < rows; ++row) {
        for (const UstawianieColumn column : Columns) {
            const std::string& text = m_exercise->Entry(column, row).Text;
            TFreshOnMouse* item = Item(column, row);
            item->setText(FromCp1250(text));
            SetRoleColour(*item, QPalette::WindowText, ColourOf(m_exercise->Colour(column, row)));
            QRect place = Geometry(layout.Item(column, row, text));
            // The label is never narrower than its own text needs, even where the layout gives it
            // less room.
            place.setWidth(std::max(place.width(), item->sizeHint().width()));
            item->setGeometry(place);
            item->setCursor(Finished || m_exercise->Locked(row) ? Qt::ArrowCursor
                                                                : Qt::PointingHandCursor);
            item->show();
        }
        const PairLine line = m_exercise->Line(row);
        QWidget* shape = sh[static_cast<std::size_t>(row)];
        shape->setVisible(line != PairLine::None);
        if (line != PairLine::None) {
            shape->setGeometry(Geometry(layout.Line(row, line)));
            // Raised so the line is drawn over the items it joins.
            shape->raise();
        }
    }
}

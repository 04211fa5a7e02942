/*
 * Builds the true-or-false screen's widgets once, fills them from each loaded exercise and passes
 * the pupil's clicks and hovering to TrueFalseExercise, repainting buttons from the pictures it
 * reports. Loading takes two steps: ReadExercise parses the file and lays it out into the pending
 * members, and TakePendingExercise later moves them into the exercise on show and places labels
 * and buttons. The frame's Finished flag silences the mark buttons, while checking and the
 * solution rewrite answers and then repaint every button.
 */
#include "FrmCw_TrueFalse.h"

#include "controls/FreshOnMouse.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/truefalse/MarkPictures.h"
#include "exercises/truefalse/TrueFalseRegistration.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "platform/QtTextMeasure.h"
#include "platform/TextFiles.h"
#include "shell/SharedServices.h"

#include <QGuiApplication>
#include <QLabel>

namespace {

constexpr const char* ClickSound = "\\Sound\\OK.wav";
constexpr MarkColumn Columns[] = {MarkColumn::True, MarkColumn::False};

// Creates a hidden label whose mouse events go through to whatever lies beneath it, so it never
// takes a mark button's clicks or hover.
QLabel* Label(QWidget* parent, const QFont& font, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Statements and headings are the author's plain text, never markup.
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

QRect Geometry(const ScreenRect& rect) {
    return {rect.Left, rect.Top, rect.Width, rect.Height};
}

} // namespace

TCW_TrueFalseForm::TCW_TrueFalseForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage)
    : ExerciseScreen(kit, session, KindByNumber(TrueFalseKindNumber), stage)
    , m_statementFont(PixelFont(QStringLiteral("MS Sans Serif"), 13))
    , m_headingFont(PixelFont(QStringLiteral("MS Sans Serif"), 11, true)) {
    // The four pictures are drawn once at the application's device pixel ratio and shared by every
    // button.
    const qreal ratio = qGuiApp->devicePixelRatio();
    img_True = DrawMarkPicture(MarkPicture::Chosen, ratio);
    Img_False = DrawMarkPicture(MarkPicture::NotChosen, ratio);
    Img_OnMouse = DrawMarkPicture(MarkPicture::HoverNotChosen, ratio);
    Img_OnMouse2 = DrawMarkPicture(MarkPicture::HoverChosen, ratio);

    static constexpr const char* Suffixes[] = {"", "a", "b"};
    for (int line = 0; line < TrueFalseMaxHeadingLines; ++line) {
        const auto index = static_cast<std::size_t>(line);
        lbl_Nagl_1[index] = Label(this, m_headingFont,
                                  QStringLiteral("lbl_Nagl_1") + QLatin1String(Suffixes[index]));
        lbl_Nagl_2[index] = Label(this, m_headingFont,
                                  QStringLiteral("lbl_Nagl_2") + QLatin1String(Suffixes[index]));
    }
    for (int k = 0; k < Capacity; ++k) {
        const auto index = static_cast<std::size_t>(k);
        lbl[index] = Label(this, m_statementFont, QStringLiteral("lbl_%1").arg(k + 1));
        // Statements wrap inside the width the layout gives them; headings come already split into
        // lines.
        lbl[index]->setWordWrap(true);
        IT[index] = new TFreshOnMouseImage(this);
        IT[index]->setObjectName(QStringLiteral("IT_%1").arg(k + 1));
        IF[index] = new TFreshOnMouseImage(this);
        IF[index]->setObjectName(QStringLiteral("IF_%1").arg(k + 1));
        for (const MarkColumn column : Columns) {
            TFreshOnMouseImage* mark = Mark(k, column);
            mark->hide();
            // Each lambda captures its statement and column, so one handler of each kind serves
            // all twenty buttons.
            connect(mark, &TFreshOnMouse::clicked, this,
                    [this, k, column] { IT_1Click(k, column); });
            connect(mark, &TFreshOnMouse::mouseEntered, this,
                    [this, k, column] { IT_1MouseEnter(k, column); });
            connect(mark, &TFreshOnMouse::mouseLeft, this,
                    [this, k, column] { IT_1MouseLeave(k, column); });
        }
    }
    // A "true" button reaches under the left edge of the "false" button's picture; the
    // picture on top takes the click there.
    for (TFreshOnMouseImage* mark : IF)
        mark->raise();
}

TFreshOnMouseImage* TCW_TrueFalseForm::Mark(int statement, MarkColumn column) const {
    const auto index = static_cast<std::size_t>(statement);
    // at() throws std::out_of_range for a statement outside 0 to Capacity - 1.
    return column == MarkColumn::True ? IT.at(index) : IF.at(index);
}

const QPixmap& TCW_TrueFalseForm::PictureOf(MarkPicture picture) const {
    switch (picture) {
    case MarkPicture::Chosen:
        return img_True;
    case MarkPicture::HoverNotChosen:
        return Img_OnMouse;
    case MarkPicture::HoverChosen:
        return Img_OnMouse2;
    case MarkPicture::NotChosen:
        break;
    }
    // NotChosen, and any value outside the enumeration, shows Img_False.
    return Img_False;
}

void TCW_TrueFalseForm::ReadExercise(const ExerciseFiles& files) {
    const QString path = files.WithExtension(Kind().Extension);
    const std::string fileName = path.toStdString();
    TrueFalseFile file = ParseTrueFalseFile(ReadTextLines(path), fileName);
    const WorkAreaGeometry area = files.WorkArea(Kind());
    // Parsing, layout and RequireOnStage all run before anything is stored, so a throw from any of
    // them leaves the pending exercise and the one on show as they were.
    TrueFalseLayout layout(file, area.Left, area.Top, QtTextMeasure(m_headingFont));
    layout.RequireOnStage(file, fileName);
    // The exercise is built in place; its constructor needs at least one statement, and the parser
    // reads a count from 1 up.
    m_pending.emplace(std::move(file));
    m_pendingLayout.emplace(std::move(layout));
}

void TCW_TrueFalseForm::TakePendingExercise() {
    // Needs a successful ReadExercise since the last call, because the pending layout is
    // dereferenced without a check.
    m_exercise = std::move(m_pending);
    m_pending.reset();
    const TrueFalseLayout layout = std::move(*m_pendingLayout);
    m_pendingLayout.reset();
    const TrueFalseFile& file = m_exercise->File();

    for (const MarkColumn column : Columns) {
        const auto& labels = column == MarkColumn::True ? lbl_Nagl_1 : lbl_Nagl_2;
        const std::vector<std::string>& lines = file.Heading(column);
        const std::vector<ScreenRect>& places = layout.Headings[static_cast<std::size_t>(column)];
        for (std::size_t line = 0; line < labels.size(); ++line) {
            // Every label is hidden first so lines left over from a longer heading of the previous
            // exercise do not stay on show.
            labels[line]->hide();
            if (line >= lines.size())
                continue;
            labels[line]->setText(FromCp1250(lines[line]));
            labels[line]->setGeometry(Geometry(places[line]));
            labels[line]->show();
        }
    }
    // Brings back the hand cursor that HideAnsweringControls turned into an arrow when the
    // previous exercise ended.
    SetMarkCursors(Qt::PointingHandCursor);
    for (int k = 0; k < Capacity; ++k) {
        const auto index = static_cast<std::size_t>(k);
        lbl[index]->hide();
        for (const MarkColumn column : Columns)
            Mark(k, column)->hide();
        // Rows past the statement count stay hidden; labels, marks and layout rows all share the
        // statement index.
        if (k >= m_exercise->StatementCount())
            continue;
        const TrueFalseRowPlace& row = layout.Rows[index];
        lbl[index]->setText(FromCp1250(file.Statements[index].Text));
        lbl[index]->setGeometry(Geometry(row.Statement));
        lbl[index]->show();
        for (const MarkColumn column : Columns) {
            TFreshOnMouseImage* mark = Mark(k, column);
            mark->setGeometry(Geometry(row.Marks[static_cast<std::size_t>(column)]));
            mark->show();
        }
    }
    // A fresh exercise has every button not chosen, and this paints that state.
    ShowMarks();
}

void TCW_TrueFalseForm::ShowMarks() {
    if (!m_exercise)
        return;
    for (int k = 0; k < m_exercise->StatementCount(); ++k) {
        for (const MarkColumn column : Columns)
            Mark(k, column)->setPixmap(PictureOf(m_exercise->Picture(k, column)));
    }
}

void TCW_TrueFalseForm::SetMarkCursors(Qt::CursorShape cursor) {
    for (int k = 0; k < Capacity; ++k) {
        for (const MarkColumn column : Columns)
            Mark(k, column)->setCursor(cursor);
    }
}

void TCW_TrueFalseForm::IT_1Click(int statement, MarkColumn column) {
    if (Finished || !m_exercise)
        return;
    // The sound plays before the answer changes; ShowMarks then repaints every button, which
    // covers the other button of the statement losing its choice.
    Services().PlaySound(ClickSound, true);
    m_exercise->Click(statement, column);
    ShowMarks();
}

void TCW_TrueFalseForm::IT_1MouseEnter(int statement, MarkColumn column) {
    if (Finished || !m_exercise)
        return;
    m_exercise->MouseEnter(statement, column);
    // Hovering changes only this button's picture, so only it is repainted.
    Mark(statement, column)->setPixmap(PictureOf(m_exercise->Picture(statement, column)));
}

void TCW_TrueFalseForm::IT_1MouseLeave(int statement, MarkColumn column) {
    if (Finished || !m_exercise)
        return;
    m_exercise->MouseLeave(statement, column);
    Mark(statement, column)->setPixmap(PictureOf(m_exercise->Picture(statement, column)));
}

CheckOutcome TCW_TrueFalseForm::EvaluateAnswers() {
    // Check may wipe answers, so the buttons are repainted before the outcome is returned; an
    // exercise has to be loaded by now.
    const bool allRight = m_exercise->Check();
    ShowMarks();
    return allRight ? CheckOutcome::AllRight : CheckOutcome::SomeWrong;
}

// The marks stay on show to the end; only their cursor tells that they no longer answer.
void TCW_TrueFalseForm::HideAnsweringControls() {
    SetMarkCursors(Qt::ArrowCursor);
}

void TCW_TrueFalseForm::ShowSolution() {
    if (!m_exercise)
        return;
    // Unlike the click and hover handlers, this does not look at Finished.
    m_exercise->ShowSolution();
    ShowMarks();
}

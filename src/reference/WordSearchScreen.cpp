/*
 * The search dialog drives a SearchableList through FindRowContaining. btn_NastClick converts the
 * typed text to Windows-1250 so it compares with RowText, then searches from the top or from just
 * past the previous find, and selects the row it finds. m_found and m_row carry the search between
 * presses, and any edit of the text clears m_found so the next press starts at the top again.
 * showEvent resets that state and the text each time the dialog opens and loads the background,
 * which hideEvent releases.
 */
#include "WordSearchScreen.h"

#include "controls/TransparentButton.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "reference/RowSearch.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"
#include "shell/TextServices.h"

#include <QLabel>
#include <QLineEdit>

namespace {
constexpr QSize SearchSize(315, 122);
}

WordSearchScreen::WordSearchScreen(const ScreenKit& kit, SearchableList& list, QString background,
                                   QWidget* stage)
    : Screen(kit, SearchSize, QuitRule::AskToQuit, stage)
    , Label1(new QLabel(QStringLiteral("Szukaj"), this))
    , Edit1(new QLineEdit(this))
    , btn_Nast(
          CreateStandardButton(this, &kit.icons, QPoint(222, 20), 28, QStringLiteral("Szukaj")))
    , btn_OK(CreateStandardButton(this, &kit.icons, QPoint(264, 20), 0, QStringLiteral("Wybierz")))
    , btn_Anuluj(
          CreateStandardButton(this, &kit.icons, QPoint(264, 72), 1, QStringLiteral("Anuluj")))
    , m_list(list)
    , m_background(std::move(background)) {
    SetEscapeCloses(true);
    Label1->setFont(PixelFont(QStringLiteral("Times New Roman"), 18, true));
    QPalette labelColours = Label1->palette();
    labelColours.setColor(QPalette::WindowText, QColor(30, 55, 120));
    Label1->setPalette(labelColours);
    Label1->move(22, 22);
    Label1->adjustSize();
    Edit1->setGeometry(20, 58, 186, 24);
    Edit1->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13));
    Edit1->setMaxLength(LongestText);
    btn_OK->hide();

    connect(Edit1, &QLineEdit::textChanged, this, [this] { m_found = false; });
    // Enter goes on from the last find, or starts from the top for a new text.
    connect(Edit1, &QLineEdit::returnPressed, this, &WordSearchScreen::btn_NastClick);
    connect(btn_Nast, &TTransparentButton::clicked, this, &WordSearchScreen::btn_NastClick);
    connect(btn_OK, &TTransparentButton::clicked, this, &WordSearchScreen::btn_OKClick);
    connect(btn_Anuluj, &TTransparentButton::clicked, this, &QWidget::close);
}

void WordSearchScreen::Open() {
    ShowModal();
}

void WordSearchScreen::showEvent(QShowEvent* event) {
    LoadBackground(Paths().ContentPath(m_background));
    m_row = 0;
    Edit1->clear();
    m_found = false;
    btn_Nast->setToolTip(QStringLiteral("Szukaj"));
    btn_OK->hide();
    Edit1->setFocus();
    Screen::showEvent(event);
}

void WordSearchScreen::hideEvent(QHideEvent* event) {
    ClearBackground();
    Screen::hideEvent(event);
}

void WordSearchScreen::btn_NastClick() {
    const std::string typed = ToCp1250(Edit1->text());
    // Text that Trim leaves empty searches nothing and leaves the previous find, its state and the
    // selection as they were.
    if (Trim(typed).empty())
        return;
    const int row = FindRowContaining(
        m_list.RowCount(),
        [this](int index) -> const std::string& { return m_list.RowText(index); }, typed,
        m_found ? m_row + 1 : 0);
    // With no match, m_row, m_found and the selection stay as they were, e.g. after a find at row
    // 5 every further press searches from 6 again.
    if (row < 0)
        return;
    m_row = row;
    m_found = true;
    btn_Nast->setToolTip(QStringLiteral("Następne"));
    btn_OK->show();
    m_list.SelectRow(row);
}

void WordSearchScreen::btn_OKClick() {
    if (m_list.RowCount() == 0)
        return;
    // This is reached once a find has shown the button and the text has since been cleared: the
    // list's top row is selected and opened instead of the last find.
    if (Trim(ToCp1250(Edit1->text())).empty()) {
        m_row = m_list.TopRow();
        m_list.SelectRow(m_row);
    }
    m_list.OpenSelectedRow();
}

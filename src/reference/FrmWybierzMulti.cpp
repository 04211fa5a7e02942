/*
 * Lists every multimedia index row by title, in index order, and opens the chosen page alone in
 * the multimedia viewer. The list is refilled on each Open, and because it follows the index, a
 * row number picks the index row directly. m_childOpen is raised for as long as the modal search
 * or viewer opened from here is up, so ActiveChanged closes the chooser only when some other
 * screen takes over.
 */
#include "FrmWybierzMulti.h"

#include "controls/SKDrawList2.h"
#include "controls/TransparentButton.h"
#include "navigation/Attachments.h"
#include "navigation/ChooserIcon.h"
#include "navigation/ChooserIconPictures.h"
#include "navigation/ChooserScreen.h"
#include "reference/FrmFindMultim.h"
#include "reference/FrmMultimedia.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"
#include "shell/SharedServices.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace {

constexpr QSize ChooserSize(555, 300);
// A title wider than the list less this shows whole in its row's hint.
constexpr int HintMargin = 35;
constexpr QRect ListPlace(16, 20, 453, 253);

// Picture pages are named "F…", sound pages "N…".
int MultimediaRowIcon(const std::string& page) {
    // An empty page name, or one starting with any other letter, gets -1 instead of a picture
    // index.
    if (page.empty())
        return -1;
    switch (page.front()) {
    case 'F':
    case 'f':
        return PicturePageIcon;
    case 'N':
    case 'n':
        return SoundPageIcon;
    default:
        return -1;
    }
}

} // namespace

TWybierzMultiForm::TWybierzMultiForm(const ScreenKit& kit, const MultimediaData& data,
                                     TMultimediaForm& viewer, QWidget* stage)
    : Screen(kit, ChooserSize, QuitRule::AskToQuit, stage)
    , ListBox1(new TSKDrawList2(this))
    , btn_Wybierz(
          CreateStandardButton(this, &kit.icons, QPoint(492, 27), 0, QStringLiteral("Wybierz")))
    , btn_Nast(
          CreateStandardButton(this, &kit.icons, QPoint(492, 112), 27, QStringLiteral("Szukaj")))
    , btn_zamknij(
          CreateStandardButton(this, &kit.icons, QPoint(492, 238), 3, QStringLiteral("Wyjście")))
    , m_data(data)
    , m_viewer(viewer) {
    SetEscapeCloses(true);
    StyleChooserList(*ListBox1, ListPlace, data.rowIcons);
    ListBox1->viewport()->installEventFilter(this);

    // The row's picture comes from the first letter of its index page name; for example, "F3"
    // gives the picture-page icon.
    connect(ListBox1, &TSKDrawList2::drawItem, this, [this](int row) {
        if (row >= 0 && row < RowCount())
            ListBox1->SetCurrentImage(
                MultimediaRowIcon(m_data.index[static_cast<std::size_t>(row)].Page));
    });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TWybierzMultiForm::OpenSelectedRow);
    connect(btn_Wybierz, &TTransparentButton::clicked, this, &TWybierzMultiForm::OpenSelectedRow);
    connect(btn_Nast, &TTransparentButton::clicked, this, &TWybierzMultiForm::OpenSearch);
    connect(btn_zamknij, &TTransparentButton::clicked, this, &QWidget::close);
}

// Filling the list before ShowModal means each opening reflects the index as it stands; idle
// handling is paused while the chooser is up.
void TWybierzMultiForm::Open() {
    FillList();
    m_kit.services.IdleStop();
    ShowModal();
    m_kit.services.IdleRestart();
}

void TWybierzMultiForm::FillList() {
    PaintChooserIconsOnce(m_data.rowIcons);
    std::vector<std::string> titles;
    std::vector<int> lines;
    for (const MultimediaIndexRow& row : m_data.index) {
        titles.push_back(row.Title);
        // Entry numbers count from 1 in index order: the first title gets 1, the second 2.
        lines.push_back(static_cast<int>(lines.size()) + 1);
    }
    FillChooserList(*ListBox1, titles, lines);
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
}

void TWybierzMultiForm::OpenSearch() {
    if (m_search == nullptr)
        return;
    // The rollback holds m_childOpen true only while the modal search runs and restores it when
    // Open returns.
    const QScopedValueRollback<bool> childOpen(m_childOpen, true);
    m_search->Open();
}

void TWybierzMultiForm::OpenSelectedRow() {
    const int row = ListBox1->currentRow();
    if (row < 0 || row >= RowCount())
        return;
    // The viewer's list becomes just this page's file name (page "F12" gives "F12.txt"), and
    // Current is set to 1 with it.
    m_data.multimedia.Pages = {m_data.index[static_cast<std::size_t>(row)].Page + ".txt"};
    m_data.multimedia.Current = 1;
    // While the viewer is open modally, the chooser losing activity to it does not close the
    // chooser.
    const QScopedValueRollback<bool> childOpen(m_childOpen, true);
    m_viewer.ShowCurrentPage(true);
}

QString TWybierzMultiForm::RowHint(int row) const {
    return WideRowHint(*ListBox1, row, HintMargin);
}

bool TWybierzMultiForm::eventFilter(QObject* watched, QEvent* event) {
    return ShowWideRowHint(*ListBox1, HintMargin, watched, event) ||
           Screen::eventFilter(watched, event);
}

void TWybierzMultiForm::SelectRow(int row) {
    ListBox1->setCurrentRow(row);
}

int TWybierzMultiForm::TopRow() const {
    return TopVisibleRow(*ListBox1);
}

// Each showing reloads the background, selects the first row and puts the focus in the list.
void TWybierzMultiForm::showEvent(QShowEvent* event) {
    LoadBackground(Paths().ContentPath(QStringLiteral("\\Back\\WybMult.bmp")));
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
    ListBox1->setFocus();
    Screen::showEvent(event);
}

void TWybierzMultiForm::hideEvent(QHideEvent* event) {
    ClearBackground();
    Screen::hideEvent(event);
}

// Enter or Return without modifiers opens the selected page; other keys go to Screen.
void TWybierzMultiForm::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        OpenSelectedRow();
        return;
    }
    Screen::keyPressEvent(event);
}

void TWybierzMultiForm::ActiveChanged(bool active) {
    Screen::ActiveChanged(active);
    // Another screen taking over closes the chooser; its own search and viewer do not, nor
    // does the program's window losing the desktop's focus.
    if (!active && !m_childOpen && isVisible() && !IsActiveScreen())
        close();
}

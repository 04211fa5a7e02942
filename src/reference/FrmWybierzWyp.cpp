/*
 * Lists the model essays by title, shows the selected essay's description in a line beneath the
 * list, and hands the chosen row to the essay screen. Unlike the other choosers, it is not shown
 * modally: Open brings it to the front and returns. Idle handling is stopped when the chooser
 * shows and restarted when it hides, except once the program has ended.
 */
#include "FrmWybierzWyp.h"

#include "controls/SKDrawList2.h"
#include "controls/TransparentButton.h"
#include "navigation/ChooserIcon.h"
#include "navigation/ChooserIconPictures.h"
#include "navigation/ChooserScreen.h"
#include "navigation/ReferenceLists.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "reference/FrmWypracowania.h"
#include "shell/ProgramPaths.h"
#include "shell/QuitControl.h"
#include "shell/ScreenKit.h"
#include "shell/SharedServices.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>

namespace {

constexpr QSize ChooserSize(555, 300);
constexpr QRect ListPlace(16, 20, 453, 253);
// This is one text line under the list, 451 pixels wide; longer descriptions are elided to this
// width.
constexpr QRect DescriptionPlace(18, 278, 451, 16);
// A title wider than the list less this shows whole in the row's hint.
constexpr int HintMargin = 40;
// Every essay carries the same small picture.
constexpr int EssayRowIcon = OtherExerciseIcon;

} // namespace

TWybierzWypForm::TWybierzWypForm(const ScreenKit& kit, const std::vector<EssayListRow>& essays,
                                 QList<QPixmap>& rowIcons, TWypracowaniaForm& essayScreen,
                                 QWidget* stage)
    : Screen(kit, ChooserSize, QuitRule::AskToQuit, stage)
    , ListBox1(new TSKDrawList2(this))
    , Label1(new QLabel(this))
    , btn_OK(CreateStandardButton(this, &kit.icons, QPoint(492, 27), 0, QStringLiteral("Wybierz")))
    , btn_zamknij(
          CreateStandardButton(this, &kit.icons, QPoint(492, 238), 3, QStringLiteral("Wyjście")))
    , m_essays(essays)
    , m_rowIcons(rowIcons)
    , m_essayScreen(essayScreen) {
    SetEscapeCloses(true);
    StyleChooserList(*ListBox1, ListPlace, rowIcons);
    ListBox1->viewport()->installEventFilter(this);
    Label1->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11, true));
    Label1->setGeometry(DescriptionPlace);

    connect(ListBox1, &TSKDrawList2::drawItem, this,
            [this](int) { ListBox1->SetCurrentImage(EssayRowIcon); });
    // Moving the selection rewrites the description line.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TWybierzWypForm::ShowDescription);
    // Double-click and the button let the comment play again; Enter, in keyPressEvent, does not.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { OpenSelected(true); });
    connect(btn_OK, &TTransparentButton::clicked, this, [this] { OpenSelected(true); });
    connect(btn_zamknij, &TTransparentButton::clicked, this, &QWidget::close);
}

void TWybierzWypForm::Open() {
    PaintChooserIconsOnce(m_rowIcons);
    // Titles are rebuilt from the essay list on every Open, decoded from Windows-1250.
    ListBox1->clear();
    for (const EssayListRow& essay : m_essays)
        ListBox1->addItem(FromCp1250(essay.Title));
    ListBox1->setCurrentRow(0);
    BringToFront();
    ListBox1->setFocus();
}

void TWybierzWypForm::OpenSelected(bool rearmComment) {
    const int row = ListBox1->currentRow();
    if (row < 0 || row >= static_cast<int>(m_essays.size()))
        return;
    // Essays are numbered from 1, so the first row opens essay 1.
    m_essayScreen.OpenEssay(row + 1, rearmComment);
}

void TWybierzWypForm::ShowDescription(int row) {
    // When the row is out of range, including -1 when nothing is selected, the description line is
    // cleared.
    if (row < 0 || row >= static_cast<int>(m_essays.size())) {
        Label1->clear();
        return;
    }
    const QString description = FromCp1250(m_essays[static_cast<std::size_t>(row)].Description);
    // A description longer than the line ends in an ellipsis rather than in the middle of a word.
    Label1->setText(QFontMetrics(Label1->font())
                        .elidedText(description, Qt::ElideRight, DescriptionPlace.width()));
    // The full description goes into the hint only when it was cut short; a description shown
    // whole has no hint.
    Label1->setToolTip(Label1->text() == description ? QString() : description);
}

QString TWybierzWypForm::RowHint(int row) const {
    return WideRowHint(*ListBox1, row, HintMargin);
}

bool TWybierzWypForm::eventFilter(QObject* watched, QEvent* event) {
    return ShowWideRowHint(*ListBox1, HintMargin, watched, event) ||
           Screen::eventFilter(watched, event);
}

void TWybierzWypForm::keyPressEvent(QKeyEvent* event) {
    // Enter opens the essay as the button does, but a comment already heard is not repeated.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        OpenSelected(false);
        return;
    }
    Screen::keyPressEvent(event);
}

void TWybierzWypForm::showEvent(QShowEvent* event) {
    // Idle handling stays stopped for the whole time the chooser is visible.
    m_kit.services.IdleStop();
    LoadBackground(Paths().ContentPath(QStringLiteral("\\Back\\WybWyp.bmp")));
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
    // This is called directly because setCurrentRow does not emit currentRowChanged when the row
    // is already 0.
    ShowDescription(ListBox1->currentRow());
    ListBox1->setFocus();
    Screen::showEvent(event);
}

void TWybierzWypForm::hideEvent(QHideEvent* event) {
    ClearBackground();
    // Idle handling is not restarted once the program is ending.
    if (!m_kit.quit.Ended())
        m_kit.services.IdleRestart();
    Screen::hideEvent(event);
}

/*
 * Builds the screen all choosers share, plus list helpers for filling, styling and row hints. The
 * constructor styles the list, places the buttons and statistics labels, and wires the list and
 * button signals. A subclass then calls FillList, which paints the shared pictures on first use,
 * adds one row per entry with the entry number as the row's value, and selects the first row. That
 * value drives both the statistics line through ShowStatistics and the start through the
 * subclass's StartEntry. The background image is held only while the screen is shown.
 */
#include "ChooserScreen.h"

#include "controls/SKDrawList2.h"
#include "controls/TransparentButton.h"
#include "navigation/Catalogue.h"
#include "navigation/ChooserIconPictures.h"
#include "navigation/ChooserLists.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"
#include "users/ResultTable.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QToolTip>

namespace {

constexpr QSize ChooserSize(555, 300);
// The list's place; its width is each chooser's own.
constexpr QPoint ListCorner(16, 20);
constexpr int ListHeight = 221;
constexpr int RowHeight = 18;

// An 11-pixel font from PixelFont at a fixed place; the label's size follows its text through
// SetText.
QLabel* CreateStatisticsLabel(QWidget* parent, QPoint position) {
    auto* label = new QLabel(parent);
    const QFont font = PixelFont(QStringLiteral("MS Sans Serif"), 11, true);
    label->setFont(font);
    label->move(position);
    return label;
}

// Takes Windows-1250 bytes. adjustSize fits the label to each new text, since the labels are never
// given a size otherwise.
void SetText(QLabel& label, const std::string& text) {
    label.setText(FromCp1250(text));
    label.adjustSize();
}

} // namespace

void StyleChooserList(TSKDrawList2& list, const QRect& place, const QList<QPixmap>& icons) {
    list.setGeometry(place);
    list.SetItemHeight(RowHeight);
    // Hands the list the address of `icons`, not a copy.
    list.SetImageList(&icons);
    list.setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13));
    // With no horizontal scroll bar, titles wider than the list are cut off; WideRowHint can show
    // them whole.
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette colours = list.palette();
    colours.setColor(QPalette::Base, QColor(255, 253, 242));
    colours.setColor(QPalette::Text, QColor(25, 35, 80));
    colours.setColor(QPalette::Highlight, QColor(45, 120, 215));
    colours.setColor(QPalette::HighlightedText, Qt::white);
    list.setPalette(colours);
}

void FillChooserList(TSKDrawList2& list, const std::vector<std::string>& titles,
                     const std::vector<int>& values) {
    // One decoding for all titles: the code page's converter is costly to open per row.
    std::string joined;
    for (const std::string& title : titles)
        joined += title + '\n';
    // The split gives one more text than there are titles, an empty one after the last newline,
    // which the loop below never reaches.
    const QStringList texts = FromCp1250(joined).split(QLatin1Char('\n'));
    // Updates are off while the rows are replaced, so the list repaints once at the end rather
    // than once per row.
    list.setUpdatesEnabled(false);
    list.clear();
    // Stops at the shorter of the two vectors; extra titles or values are dropped.
    for (std::size_t row = 0; row < titles.size() && row < values.size(); ++row) {
        // Filled before it joins the list, so the list hears of each row once.
        auto* item = new QListWidgetItem(texts[static_cast<qsizetype>(row)]);
        TSKDrawList2::SetItemValue(*item, values[row]);
        list.addItem(item);
    }
    list.setUpdatesEnabled(true);
}

QString WideRowHint(const QListWidget& list, int row, int margin) {
    const QListWidgetItem* item = list.item(row);
    // An invalid row, such as -1 when the mouse is below the last row, gives no hint.
    if (item == nullptr)
        return {};
    const QString title = item->text();
    // Example: a list 280 pixels wide with margin 20 leaves 260 pixels of room. A 300-pixel title
    // gets a hint; a 250-pixel title does not.
    if (QFontMetrics(list.font()).horizontalAdvance(title) <= list.width() - margin)
        return {};
    return title.trimmed();
}

bool ShowWideRowHint(const QListWidget& list, int margin, const QObject* watched, QEvent* event) {
    // Only tooltip events on the list's viewport are handled; any other event returns false
    // untouched.
    if (watched != list.viewport() || event->type() != QEvent::ToolTip)
        return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString hint = WideRowHint(list, list.indexAt(help->pos()).row(), margin);
    // With no hint, the tooltip is hidden rather than left showing an earlier row's text. The
    // event counts as handled either way.
    if (hint.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), hint, list.viewport());
    return true;
}

int TopVisibleRow(const QListWidget& list) {
    // The index at (1, 1), just inside the viewport's top-left corner, is the first row shown. On
    // an empty list that index is invalid, so 0 is returned.
    const int row = list.indexAt(QPoint(1, 1)).row();
    return row < 0 ? 0 : row;
}

ChooserScreen::ChooserScreen(const ScreenKit& kit, const ChooserData& data, Launcher& launcher,
                             const QString& background, int listWidth, const QString& okHint,
                             QWidget* stage)
    : Screen(kit, ChooserSize, QuitRule::AskToQuit, stage)
    , ListBox1(new TSKDrawList2(this))
    , btn_OK(CreateStandardButton(this, &kit.icons, QPoint(492, 27), 0, okHint))
    , btn_zamknij(
          CreateStandardButton(this, &kit.icons, QPoint(492, 238), 3, QStringLiteral("Wyjście")))
    , lbl_data(CreateStatisticsLabel(this, QPoint(24, 252)))
    , lbl_Procent(CreateStatisticsLabel(this, QPoint(24, 272)))
    , lbl_IleRazy(CreateStatisticsLabel(this, QPoint(24, 272)))
    , m_data(data)
    , m_launcher(launcher)
    , m_background(background) {
    SetEscapeCloses(true);
    // lbl_IleRazy shares lbl_Procent's place and is hidden, so that place shows lbl_Procent, which
    // ShowStatistics keeps empty.
    lbl_IleRazy->hide();

    StyleChooserList(*ListBox1, QRect(ListCorner, QSize(listWidth, ListHeight)), data.rowIcons);

    connect(ListBox1, &TSKDrawList2::drawItem, this,
            [this](int row) { ListBox1->SetCurrentImage(RowIcon(ListBox1->ItemValue(row))); });
    // The new row number is not passed on: ShowStatistics reads the current row itself.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &ChooserScreen::ShowStatistics);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &ChooserScreen::StartSelected);
    connect(btn_OK, &TTransparentButton::clicked, this, &ChooserScreen::StartSelected);
    connect(btn_zamknij, &TTransparentButton::clicked, this, &ChooserScreen::close);
}

void ChooserScreen::FillList(const std::vector<int>& entries) {
    PaintChooserIconsOnce(m_data.rowIcons);
    ListBox1->clear();
    for (const int entry : entries) {
        // Each row shows the entry's decoded title. Its value, the entry number, is set on the row
        // just added, which is at count − 1.
        ListBox1->addItem(FromCp1250(m_data.catalogue.Entry(entry).EntryTitle));
        ListBox1->SetItemValue(ListBox1->count() - 1, entry);
    }
    // On an empty list row 0 does not exist, so no row is current and SelectedEntry gives 0.
    ListBox1->setCurrentRow(0);
    // Also for an empty list, where no row change tells.
    ShowStatistics();
}

int ChooserScreen::SelectedEntry() const {
    // 0 can mean "none" because entry numbers start at 1.
    return ListBox1->currentRow() < 0 ? 0 : ListBox1->ItemValue(ListBox1->currentRow());
}

void ChooserScreen::ShowStatistics() {
    ChooserStatistics statistics;
    if (const int entry = SelectedEntry()) {
        // The results are searched over rows 1 to the catalogue's Count.
        statistics = StatisticsFor(m_data.results, m_data.catalogue.Count(),
                                   m_data.catalogue.Entry(entry).EntryName);
    }
    SetText(*lbl_data, statistics.lbl_data);
    SetText(*lbl_IleRazy, statistics.lbl_IleRazy);
    lbl_Procent->clear();
}

void ChooserScreen::StartSelected() {
    // With no row selected, O.K., Enter or a double click start nothing.
    if (const int entry = SelectedEntry())
        StartEntry(entry);
}

void ChooserScreen::showEvent(QShowEvent* event) {
    // The background is loaded on every show and released on hide, so only a shown chooser holds
    // its image. A SetBackground takes effect at the next show.
    LoadBackground(Paths().ContentPath(m_background));
    // Focus goes to the list so that its keys act on it at once.
    ListBox1->setFocus();
    Screen::showEvent(event);
}

void ChooserScreen::hideEvent(QHideEvent* event) {
    ClearBackground();
    Screen::hideEvent(event);
}

void ChooserScreen::ActiveChanged(bool active) {
    // Back from the exercise it started, the chooser shows that exercise's new result.
    if (active)
        ShowStatistics();
}

void ChooserScreen::keyPressEvent(QKeyEvent* event) {
    // Only a plain Enter or Return starts the entry. With a modifier held, the key goes on to
    // Screen like every other key.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        StartSelected();
        return;
    }
    Screen::keyPressEvent(event);
}

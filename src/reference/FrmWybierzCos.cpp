/*
 * Shows the titles of whichever of the four dictionaries are switched on, in one list, beside a
 * clickable picture and label for each dictionary that turns it on or off. SwitchTable drives
 * where the switches stand, their pictures and their colours. ToggleDictionary flips a flag in
 * m_switches, repaints that switch through ShowSwitch and rebuilds m_rows through RebuildList. The
 * list rows are built from m_rows in the same order, so a list row number indexes m_rows directly.
 * Opening a row fills the shared page and multimedia lists and then shows the page screen modally
 * above the chooser.
 */
#include "FrmWybierzCos.h"

#include "controls/FreshOnMouse.h"
#include "controls/SKDrawList2.h"
#include "controls/TransparentButton.h"
#include "navigation/ChooserIconPictures.h"
#include "navigation/ChooserScreen.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/UserMessages.h"
#include "reference/FrmFindSlow.h"
#include "reference/FrmUniversal2.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"
#include "shell/SharedServices.h"

#include <QKeyEvent>

namespace {

// The chooser has a fixed size, and the list's place within it is left 16, top 20, 297 wide and
// 253 high, which leaves the right side to the switches and buttons.
constexpr QSize ChooserSize(555, 300);
constexpr QRect ListPlace(16, 20, 297, 253);
// A title wider than the list less this shows whole in its row's hint.
constexpr int HintMargin = 35;

// Each switch: where its picture stands, its hint and label, its pictures when on and off, and
// its label's colour while on. Top to bottom as the chooser shows them.
struct DictionarySwitch {
    DictionaryId id;
    int top;
    const char* hint;  // UTF-8
    const char* label; // UTF-8
    const char* pictureOn;
    const char* pictureOff;
    // This is the label's colour while the dictionary is on; labels of dictionaries that are off
    // use SwitchOffColour.
    QRgb colour;
};

// Lookups go by id, so the entries need not follow the enum's order; the tops, from 28 to 220,
// stack the switches down the right side.
const DictionarySwitch SwitchTable[] = {
    {BiographyDictionary, 28, "Biografie", "Biografie", "\\Ikonki\\Wybierz\\BiogA.bmp",
     "\\Ikonki\\Wybierz\\BiogB.bmp", qRgb(150, 70, 30)},
    {AdviceDictionary, 92, "Dobre rady Ravozore'a", "Dobre rady", "\\Ikonki\\Wybierz\\RadyA.bmp",
     "\\Ikonki\\Wybierz\\RadyB.bmp", qRgb(35, 125, 40)},
    {GrammarDictionary, 152, "Słownik gramatyczny", "Gramatyka", "\\Ikonki\\Wybierz\\S_GramA.bmp",
     "\\Ikonki\\Wybierz\\S_GramB.bmp", qRgb(25, 90, 185)},
    {LiteratureDictionary, 220, "Słownik literacki", "Literatura", "\\Ikonki\\Wybierz\\S_LitA.bmp",
     "\\Ikonki\\Wybierz\\S_LitB.bmp", qRgb(165, 40, 95)},
};
// Pictures stand at x 324 and labels at x 376, each label 12 pixels below its picture's top; for
// example, the grammar label sits at y 152 + 12 = 164.
constexpr int SwitchLeft = 324;
constexpr int LabelLeft = 376;
constexpr int LabelDrop = 12;
const QColor SwitchOffColour(120, 120, 120);

// This is a linear search of the four entries; an id not in the table falls back to the first
// entry, the biographies.
const DictionarySwitch& SwitchOf(DictionaryId id) {
    for (const DictionarySwitch& entry : SwitchTable) {
        if (entry.id == id)
            return entry;
    }
    return SwitchTable[0];
}

TFreshOnMouseImage* CreateSwitchImage(QWidget* parent, DictionaryId id) {
    auto* image = new TFreshOnMouseImage(parent);
    image->move(SwitchLeft, SwitchOf(id).top);
    image->setToolTip(QString::fromUtf8(SwitchOf(id).hint));
    image->setCursor(Qt::PointingHandCursor);
    return image;
}

// The label gets its size and colour only later, in ShowSwitch, through adjustSize and its
// palette.
TFreshOnMouse* CreateSwitchLabel(QWidget* parent, DictionaryId id) {
    auto* label = new TFreshOnMouse(parent);
    label->setFont(PixelFont(QStringLiteral("Times New Roman"), 16, true));
    label->setText(QString::fromUtf8(SwitchOf(id).label));
    label->move(LabelLeft, SwitchOf(id).top + LabelDrop);
    label->setToolTip(QString::fromUtf8(SwitchOf(id).hint));
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

TWybierzCosForm::TWybierzCosForm(const ScreenKit& kit, const DictionaryData& data,
                                 TS_Universal2Form& pageScreen, QWidget* stage)
    : Screen(kit, ChooserSize, QuitRule::AskToQuit, stage)
    , ListBox1(new TSKDrawList2(this))
    , Img_Biogr(CreateSwitchImage(this, BiographyDictionary))
    , img_Rady(CreateSwitchImage(this, AdviceDictionary))
    , img_SGram(CreateSwitchImage(this, GrammarDictionary))
    , Img_SLit(CreateSwitchImage(this, LiteratureDictionary))
    , Label3(CreateSwitchLabel(this, BiographyDictionary))
    , Label4(CreateSwitchLabel(this, AdviceDictionary))
    , Label5(CreateSwitchLabel(this, GrammarDictionary))
    , Label6(CreateSwitchLabel(this, LiteratureDictionary))
    , btn_Wybierz(
          CreateStandardButton(this, &kit.icons, QPoint(492, 27), 0, QStringLiteral("O.K.")))
    , btn_Nast(
          CreateStandardButton(this, &kit.icons, QPoint(492, 112), 27, QStringLiteral("Szukaj")))
    , btn_zamknij(
          CreateStandardButton(this, &kit.icons, QPoint(492, 238), 3, QStringLiteral("Wyjście")))
    , m_data(data)
    , m_pageScreen(pageScreen) {
    // Escape closes the chooser, and the list viewport's events pass through eventFilter so that
    // long titles show in a hint.
    SetEscapeCloses(true);
    StyleChooserList(*ListBox1, ListPlace, data.rowIcons);
    ListBox1->viewport()->installEventFilter(this);

    // Before each row is drawn, its dictionary picture is taken from the matching entry of m_rows.
    connect(ListBox1, &TSKDrawList2::drawItem, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(m_rows.size()))
            ListBox1->SetCurrentImage(m_rows[static_cast<std::size_t>(row)].Icon);
    });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TWybierzCosForm::OpenDictionaryEntry);
    // A press on either the picture or the label of a switch toggles the same dictionary.
    for (const DictionarySwitch& entry : SwitchTable) {
        const DictionaryId id = entry.id;
        connect(SwitchImage(id), &TFreshOnMouse::mouseDown, this,
                [this, id] { ToggleDictionary(id); });
        connect(SwitchLabel(id), &TFreshOnMouse::mouseDown, this,
                [this, id] { ToggleDictionary(id); });
    }
    connect(btn_Wybierz, &TTransparentButton::clicked, this, &TWybierzCosForm::OpenDictionaryEntry);
    // Search does nothing until SetSearchWindow has given the chooser a search window.
    connect(btn_Nast, &TTransparentButton::clicked, this, [this] {
        if (m_search)
            m_search->Open();
    });
    connect(btn_zamknij, &TTransparentButton::clicked, this, &QWidget::close);
}

// Idle handling is stopped for as long as the modal chooser is open and restarted after ShowModal
// returns.
void TWybierzCosForm::Open() {
    m_kit.services.IdleStop();
    ShowModal();
    m_kit.services.IdleRestart();
}

TFreshOnMouseImage* TWybierzCosForm::SwitchImage(DictionaryId dictionary) const {
    switch (dictionary) {
    case AdviceDictionary:
        return img_Rady;
    case GrammarDictionary:
        return img_SGram;
    case LiteratureDictionary:
        return Img_SLit;
    case BiographyDictionary:
        return Img_Biogr;
    }
    return nullptr;
}

TFreshOnMouse* TWybierzCosForm::SwitchLabel(DictionaryId dictionary) const {
    switch (dictionary) {
    case AdviceDictionary:
        return Label4;
    case GrammarDictionary:
        return Label5;
    case LiteratureDictionary:
        return Label6;
    case BiographyDictionary:
        return Label3;
    }
    return nullptr;
}

// Picks the on or off picture by the dictionary's flag and shows a message when the picture cannot
// be loaded, still setting the result. It then refits the picture and the label, and colours the
// label with the table colour when on or grey when off.
void TWybierzCosForm::ShowSwitch(DictionaryId dictionary) {
    const DictionarySwitch& entry = SwitchOf(dictionary);
    const bool on = m_switches.On[static_cast<std::size_t>(dictionary)];
    const QString path =
        Paths().ContentPath(QString::fromLatin1(on ? entry.pictureOn : entry.pictureOff));
    const QImage picture = LoadPicture(path);
    if (picture.isNull())
        Paths().Messages().showMessage(QStringLiteral("Nie można wczytać obrazka „%1”.").arg(path));
    TFreshOnMouseImage* image = SwitchImage(dictionary);
    image->setPixmap(QPixmap::fromImage(picture));
    image->adjustSize();
    TFreshOnMouse* label = SwitchLabel(dictionary);
    label->adjustSize();
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, on ? QColor(entry.colour) : SwitchOffColour);
    label->setPalette(colours);
}

// The flip goes through a reference into m_switches, so the new state is kept for later openings.
void TWybierzCosForm::ToggleDictionary(DictionaryId dictionary) {
    m_kit.services.PlaySound("\\Sound\\klik.wav", true);
    bool& on = m_switches.On[static_cast<std::size_t>(dictionary)];
    on = !on;
    ShowSwitch(dictionary);
    RebuildList();
    // With every dictionary off the list is empty, so O.K. and Search are hidden; switching any
    // dictionary back on shows them again.
    const bool any = m_switches.Count() > 0;
    btn_Wybierz->setVisible(any);
    btn_Nast->setVisible(any);
}

void TWybierzCosForm::RebuildList() {
    // The shared row pictures are painted the first time any chooser needs them.
    PaintChooserIconsOnce(m_data.rowIcons);
    m_rows = BuildDictionaryRows(m_data.index, m_switches);
    std::vector<std::string> titles;
    std::vector<int> entries;
    titles.reserve(m_rows.size());
    entries.reserve(m_rows.size());
    // Titles and entry numbers go into two parallel vectors in m_rows order, so list row i stands
    // for m_rows[i].
    for (const DictionaryRow& row : m_rows) {
        titles.push_back(row.Text);
        entries.push_back(row.Entry);
    }
    FillChooserList(*ListBox1, titles, entries);
    // Marks the list as built, so showEvent does not rebuild it on later openings.
    m_listed = true;
}

QString TWybierzCosForm::RowHint(int row) const {
    return WideRowHint(*ListBox1, row, HintMargin);
}

bool TWybierzCosForm::eventFilter(QObject* watched, QEvent* event) {
    return ShowWideRowHint(*ListBox1, HintMargin, watched, event) ||
           Screen::eventFilter(watched, event);
}

void TWybierzCosForm::SelectRow(int row) {
    ListBox1->setCurrentRow(row);
}

int TWybierzCosForm::TopRow() const {
    return TopVisibleRow(*ListBox1);
}

// The row is checked against m_rows, so a press with no selection (row -1) or on an empty list
// does nothing.
void TWybierzCosForm::OpenDictionaryEntry() {
    const int row = ListBox1->currentRow();
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    // Fills the shared page and multimedia lists for the chosen entry before the page screen reads
    // its current page.
    OpenDictionaryPages(m_data.index, m_switches, m_rows[static_cast<std::size_t>(row)].Entry,
                        m_data.pages, m_data.multimedia);
    m_pageScreen.ShowCurrentPage(true);
}

void TWybierzCosForm::showEvent(QShowEvent* event) {
    // Listed on the first opening rather than while the program starts.
    if (!m_listed) {
        // The first opening paints all four switches in their starting state and builds the list
        // once.
        for (const DictionarySwitch& entry : SwitchTable)
            ShowSwitch(entry.id);
        RebuildList();
    }
    // The background is loaded on every showing and dropped again in hideEvent.
    LoadBackground(Paths().ContentPath(QStringLiteral("\\Back\\WybSl.bmp")));
    // Each opening starts with the first row selected, while the list's contents stay as they were
    // left.
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
    ListBox1->setFocus();
    Screen::showEvent(event);
}

void TWybierzCosForm::hideEvent(QHideEvent* event) {
    ClearBackground();
    Screen::hideEvent(event);
}

// Enter or Return with no modifier opens the selected entry, as O.K. does; with a modifier, or for
// any other key, Screen handles the press.
void TWybierzCosForm::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        OpenDictionaryEntry();
        return;
    }
    Screen::keyPressEvent(event);
}

/*
 * Implements the exercise chooser on top of ChooserScreen: four area switches, each a picture plus
 * a label, filter the catalogue, and the base class's list shows the result beside the Test and
 * O.K. buttons. Open turns every switch on and lists all exercises by title. OpenForPage hides the
 * switches and the Test button and shows the handbook's entries as given. A click on a switch
 * flips its bit in m_areas, repaints it and rebuilds the list. StartEntry picks the descriptor
 * folder from the name and closes the chooser after a successful start from the handbook.
 */
#include "FrmWybCwicz.h"

#include "controls/FreshOnMouse.h"
#include "controls/SKDrawList2.h"
#include "controls/TransparentButton.h"
#include "navigation/ExerciseFolders.h"
#include "navigation/FrmWybTest.h"
#include "navigation/Launcher.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/UserMessages.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"
#include "shell/SharedServices.h"

#include <QPixmap>

namespace {

constexpr int ListWidth = 297;
// Without the area switches the list takes their room.
constexpr int PageListWidth = 453;
const QString Background = QStringLiteral("\\Back\\WybCwicz.bmp");
const QString PageBackground = QStringLiteral("\\Back\\WybCwicz2.bmp");

// Each area's switch: where its picture stands, its hint and label, its pictures when on and
// off, and the colour of its label while it is on.
struct AreaSwitch {
    int top;
    const char* name; // UTF-8
    const char* pictureOn;
    const char* pictureOff;
    QRgb colour;
};

// Switch indexes this table by ChooserArea's underlying value, so the rows must keep the enum's
// order.
const AreaSwitch AreaSwitches[] = {
    {28, "Fleksja", "\\Ikonki\\Wybierz2\\FleksA.bmp", "\\Ikonki\\Wybierz2\\FleksB.bmp",
     qRgb(190, 85, 0)},
    {92, "Składnia", "\\Ikonki\\Wybierz2\\SkladA.bmp", "\\Ikonki\\Wybierz2\\SkladB.bmp",
     qRgb(25, 90, 185)},
    {152, "Słowotwórstwo", "\\Ikonki\\Wybierz2\\SlowoA.bmp", "\\Ikonki\\Wybierz2\\SlowoB.bmp",
     qRgb(35, 125, 40)},
    {220, "Fonetyka", "\\Ikonki\\Wybierz2\\FonetA.bmp", "\\Ikonki\\Wybierz2\\FonetB.bmp",
     qRgb(105, 55, 175)},
};
constexpr int AreaPictureLeft = 324;
// The pictures are 46 pixels square; each label stands to the right of its picture, centred
// on it.
constexpr int AreaLabelLeft = 376;
// Each label's top lies 12 pixels below its picture's top: Fleksja's picture at 28 puts its label
// at 40.
constexpr int AreaLabelDrop = 12;
const QColor AreaOffColour(120, 120, 120);

const AreaSwitch& Switch(ChooserArea area) {
    return AreaSwitches[static_cast<std::size_t>(area)];
}

TFreshOnMouseImage* CreateAreaImage(QWidget* parent, ChooserArea area) {
    auto* image = new TFreshOnMouseImage(parent);
    image->move(AreaPictureLeft, Switch(area).top);
    image->setToolTip(QString::fromUtf8(Switch(area).name));
    image->setCursor(Qt::PointingHandCursor);
    return image;
}

TFreshOnMouse* CreateAreaLabel(QWidget* parent, ChooserArea area) {
    auto* label = new TFreshOnMouse(parent);
    const QFont font = PixelFont(QStringLiteral("Times New Roman"), 16, true);
    label->setFont(font);
    label->setText(QString::fromUtf8(Switch(area).name));
    label->move(AreaLabelLeft, Switch(area).top + AreaLabelDrop);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

// The switches and the Test button are created with this screen as their Qt parent, which makes
// the screen their owner.
TWybCwiczForm::TWybCwiczForm(const ScreenKit& kit, const ChooserData& data, Launcher& launcher,
                             QWidget* stage)
    : ChooserScreen(kit, data, launcher, Background, ListWidth, QStringLiteral("O.K."), stage)
    , Img_Fleksja(CreateAreaImage(this, ChooserArea::Fleksja))
    , Img_Skladnia(CreateAreaImage(this, ChooserArea::Skladnia))
    , Img_Slownictwo(CreateAreaImage(this, ChooserArea::Slowotworstwo))
    , Img_Fonetyka(CreateAreaImage(this, ChooserArea::Fonetyka))
    , Label2(CreateAreaLabel(this, ChooserArea::Fleksja))
    , Label3(CreateAreaLabel(this, ChooserArea::Skladnia))
    , Label5(CreateAreaLabel(this, ChooserArea::Slowotworstwo))
    , Label4(CreateAreaLabel(this, ChooserArea::Fonetyka))
    , btn_Test(
          CreateStandardButton(this, &kit.icons, QPoint(492, 112), 7, QStringLiteral("Test"))) {
    // The picture and the label toggle the same area, and they react to mouseDown rather than to a
    // completed click.
    for (const ChooserArea area : ChooserAreas) {
        connect(AreaImage(area), &TFreshOnMouse::mouseDown, this,
                [this, area] { ToggleArea(area); });
        connect(AreaLabel(area), &TFreshOnMouse::mouseDown, this,
                [this, area] { ToggleArea(area); });
    }
    // The switches as they stand at the moment of the click go to the test chooser, so it lists
    // tests of exactly those areas; with no test chooser set, the button does nothing.
    connect(btn_Test, &TTransparentButton::clicked, this, [this] {
        if (m_testChooser)
            m_testChooser->Open(m_areas);
    });
}

void TWybCwiczForm::Open() {
    m_fromHandbook = false;
    SetBackground(Background);
    ListBox1->resize(ListWidth, ListBox1->height());
    ShowAreaSwitches(true);
    // Every opening from the room starts with all four areas on, whatever was switched off last
    // time, and each switch is repainted to match.
    m_areas = AllAreas;
    for (const ChooserArea area : ChooserAreas)
        ShowArea(area);
    std::vector<int> entries = EveryExercise(m_data.catalogue);
    SortByTitle(entries, m_data.catalogue);
    FillList(entries);
    btn_Test->show();
    btn_OK->show();
    // ShowModal returns only once the chooser closes, so the idle animations stay stopped for the
    // whole visit.
    m_kit.services.IdleStop();
    ShowModal();
    m_kit.services.IdleRestart();
}

void TWybCwiczForm::OpenForPage(const std::vector<int>& entries) {
    m_fromHandbook = true;
    // m_areas is left as it was; the next Open resets it.
    SetBackground(PageBackground);
    ListBox1->resize(PageListWidth, ListBox1->height());
    ShowAreaSwitches(false);
    btn_Test->hide();
    btn_OK->show();
    // The entries keep the order they were given in; they are not sorted by title.
    FillList(entries);
    // The handbook under the chooser has already stopped the room's idle animations.
    ShowModal();
}

void TWybCwiczForm::ShowAreaSwitches(bool visible) {
    for (const ChooserArea area : ChooserAreas) {
        AreaImage(area)->setVisible(visible);
        AreaLabel(area)->setVisible(visible);
    }
}

int TWybCwiczForm::RowIcon(int entry) const {
    return ExerciseRowIcon(m_data.catalogue.Entry(entry).EntryName);
}

void TWybCwiczForm::StartEntry(int entry) {
    // A name of no area belongs to literature, whose folder holds such exercises.
    const std::string& name = m_data.catalogue.Entry(entry).EntryName;
    // The listener hears the name before the start is tried, so it is told even when the exercise
    // then fails to start.
    if (m_startListener)
        m_startListener(name);
    const bool started =
        m_launcher.StartFromChooser(entry, ExerciseChooserFolder(name).value_or(LiteraturaFolder));
    // From the handbook the exercise lies over the handbook, and the pupil goes back there;
    // an exercise that could not start leaves the list for another choice.
    if (started && m_fromHandbook)
        close();
}

TFreshOnMouseImage* TWybCwiczForm::AreaImage(ChooserArea area) const {
    switch (area) {
    case ChooserArea::Fleksja:
        return Img_Fleksja;
    case ChooserArea::Skladnia:
        return Img_Skladnia;
    case ChooserArea::Slowotworstwo:
        return Img_Slownictwo;
    case ChooserArea::Fonetyka:
        return Img_Fonetyka;
    }
    // Reached only for a value outside the four enumerators.
    return nullptr;
}

TFreshOnMouse* TWybCwiczForm::AreaLabel(ChooserArea area) const {
    switch (area) {
    case ChooserArea::Fleksja:
        return Label2;
    case ChooserArea::Skladnia:
        return Label3;
    case ChooserArea::Slowotworstwo:
        return Label5;
    case ChooserArea::Fonetyka:
        return Label4;
    }
    return nullptr;
}

// The switch's picture and label colour as the area stands.
void TWybCwiczForm::ShowArea(ChooserArea area) {
    const bool on = m_areas[static_cast<std::size_t>(area)];
    const QString path = Paths().ContentPath(
        QString::fromLatin1(on ? Switch(area).pictureOn : Switch(area).pictureOff));
    const QImage picture = LoadPicture(path);
    // A picture that fails to load is reported with its path, and the switch then shows the empty
    // picture.
    if (picture.isNull())
        Paths().Messages().showMessage(QStringLiteral("Nie można wczytać obrazka „%1”.").arg(path));
    TFreshOnMouseImage* image = AreaImage(area);
    image->setPixmap(QPixmap::fromImage(picture));
    image->adjustSize();

    TFreshOnMouse* label = AreaLabel(area);
    // Measured here rather than when the chooser is made: its font is loaded on first need,
    // not while the program starts.
    label->adjustSize();
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, on ? QColor(Switch(area).colour) : AreaOffColour);
    label->setPalette(colours);
}

void TWybCwiczForm::ToggleArea(ChooserArea area) {
    m_kit.services.PlaySound("\\Sound\\klik.wav", true);
    // Flipped in place through a reference into m_areas, which ShowArea and RebuildList then read.
    bool& on = m_areas[static_cast<std::size_t>(area)];
    on = !on;
    ShowArea(area);
    RebuildList();
    // With every area off, both buttons are hidden: RebuildList sets Test and this line sets O.K.
    btn_OK->setVisible(AnyAreaSelected(m_areas));
}

void TWybCwiczForm::RebuildList() {
    btn_Test->setVisible(AnyAreaSelected(m_areas));
    std::vector<int> entries = ExercisesOfAreas(m_data.catalogue, m_areas);
    SortByTitle(entries, m_data.catalogue);
    FillList(entries);
}

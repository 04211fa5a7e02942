#include "FrmUstawienia.h"

#include "controls/FreshOnMouse.h"
#include "controls/TickBox.h"
#include "controls/TransparentButton.h"
#include "platform/Fonts.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"
#include "shell/Settings.h"
#include "shell/SettingsKeeper.h"
#include "shell/SharedServices.h"

#include <QGuiApplication>
#include <QLabel>
#include <QShowEvent>

namespace {

constexpr QSize ScreenSize(523, 261);
constexpr int SwitchLeft = 8;
constexpr int CaptionLeft = 40;
// To a little short of the exit button, which stands beside the last caption.
constexpr int CaptionWidth = 467 - 8 - CaptionLeft;
const QColor CaptionColour(28, 42, 92);

// Each switch: its name, where it stands, its caption and the option it switches; top to
// bottom as the screen shows them.
struct SwitchRow {
    const char* name;
    int top;
    const char* caption; // UTF-8
    bool Settings::*option;
};

const std::array<SwitchRow, TUstawieniaForm::SwitchCount> SwitchTable{{
    {"img_info", 20, "Wyświetlaj ikonę „jak rozwiązać ćwiczenie?“", &Settings::O_Info},
    {"img_czytaj_info", 56, "Automatycznie czytaj opis „jak rozwiązać ćwiczenie?“",
     &Settings::O_Info_Wave},
    {"img_czytaj_rady", 92, "Czytaj tekst „Dobrych rad“.", &Settings::O_Ravozore_Wave},
    {"img_animki", 128, "Wyświetlaj animacje z komentarzem bohaterów (w trakcie ćwiczenia).",
     &Settings::O_Animki},
    {"img_intro", 164, "Pokaż intro przy uruchomieniu programu.", &Settings::O_Intro},
    {"img_animki2", 200, "Wyświetlaj animacje z komentarzem bohaterów (na koniec ćwiczenia).",
     &Settings::O_Animki2},
}};

TFreshOnMouseImage* CreateSwitch(QWidget* parent, const SwitchRow& row) {
    auto* image = new TFreshOnMouseImage(parent);
    image->setObjectName(QLatin1String(row.name));
    image->setGeometry(SwitchLeft, row.top, TickBoxSize, TickBoxSize);
    image->setCursor(Qt::PointingHandCursor);
    return image;
}

QLabel* CreateCaption(QWidget* parent, const SwitchRow& row) {
    auto* caption = new QLabel(QString::fromUtf8(row.caption), parent);
    caption->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13, true));
    QPalette colours = caption->palette();
    colours.setColor(QPalette::WindowText, CaptionColour);
    caption->setPalette(colours);
    // The longest captions take two lines rather than running under the exit button.
    caption->setWordWrap(true);
    caption->resize(CaptionWidth, caption->heightForWidth(CaptionWidth));
    // Level with the middle of its switch.
    caption->move(CaptionLeft, row.top + (TickBoxSize - caption->height()) / 2);
    return caption;
}

// One of the four hidden pictures the switches take their looks from.
QLabel* CreatePicture(QWidget* parent, const char* name, TickBoxLook look) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(QLatin1String(name));
    picture->setPixmap(DrawTickBox(look, qGuiApp->devicePixelRatio()));
    picture->hide();
    return picture;
}

} // namespace

TUstawieniaForm::TUstawieniaForm(const ScreenKit& kit, SettingsKeeper& settings, QWidget* stage)
    : Screen(kit, ScreenSize, QuitRule::AskToQuit, stage)
    , img_info(CreateSwitch(this, SwitchTable[0]))
    , img_czytaj_info(CreateSwitch(this, SwitchTable[1]))
    , img_czytaj_rady(CreateSwitch(this, SwitchTable[2]))
    , img_animki(CreateSwitch(this, SwitchTable[3]))
    , img_intro(CreateSwitch(this, SwitchTable[4]))
    , img_animki2(CreateSwitch(this, SwitchTable[5]))
    , img_True(CreatePicture(this, "img_True", TickBoxLook::Ticked))
    , Img_False(CreatePicture(this, "Img_False", TickBoxLook::Empty))
    , Img_OnMouse2(CreatePicture(this, "Img_OnMouse2", TickBoxLook::TickedUnderMouse))
    , Img_OnMouse(CreatePicture(this, "Img_OnMouse", TickBoxLook::EmptyUnderMouse))
    , btn_Zamknij(
          CreateStandardButton(this, &kit.icons, QPoint(467, 202), 3, QStringLiteral("Wyjście")))
    , m_settings(settings)
    , m_switches{img_info, img_czytaj_info, img_czytaj_rady, img_animki, img_intro, img_animki2} {
    SetEscapeCloses(true);
    for (int index = 0; index < SwitchCount; ++index) {
        const SwitchRow& row = SwitchTable[static_cast<std::size_t>(index)];
        m_captions[static_cast<std::size_t>(index)] = CreateCaption(this, row);
        TFreshOnMouseImage* image = Switch(index);
        connect(image, &TFreshOnMouse::mouseEntered, this,
                [this, index] { ShowSwitch(index, true); });
        connect(image, &TFreshOnMouse::mouseLeft, this,
                [this, index] { ShowSwitch(index, false); });
        connect(image, &TFreshOnMouse::mouseDown, this, [this, index] { FlipSwitch(index); });
    }
    connect(btn_Zamknij, &TTransparentButton::clicked, this, &TUstawieniaForm::btn_ZamknijClick);
}

void TUstawieniaForm::Open() {
    ShowModal();
}

void TUstawieniaForm::ShowSwitch(int index, bool underMouse) {
    const bool on = Tag(index) == 1;
    const QLabel* picture =
        on ? (underMouse ? Img_OnMouse2 : img_True) : (underMouse ? Img_OnMouse : Img_False);
    Switch(index)->setPixmap(picture->pixmap());
}

void TUstawieniaForm::FlipSwitch(int index) {
    Settings settings = m_settings.CurrentSettings();
    bool& option = settings.*SwitchTable[static_cast<std::size_t>(index)].option;
    option = !option;
    m_tags[static_cast<std::size_t>(index)] = option ? 1 : 0;
    // The mouse is over the switch it has just clicked.
    ShowSwitch(index, true);
    // Taken over at once: the how-to button of the exercise screens follows without a restart.
    m_settings.ApplySettings(settings);
}

void TUstawieniaForm::btn_ZamknijClick() {
    close();
    m_settings.WriteSettings();
}

void TUstawieniaForm::ActiveChanged(bool active) {
    // Turning to another window leaves the screen as Escape does: the switches stay in force,
    // the file as it was.
    if (!active && isVisible())
        close();
}

void TUstawieniaForm::showEvent(QShowEvent* event) {
    if (event->spontaneous()) {
        Screen::showEvent(event);
        return;
    }
    m_kit.services.IdleStop();
    const Settings& settings = m_settings.CurrentSettings();
    for (int index = 0; index < SwitchCount; ++index) {
        m_tags[static_cast<std::size_t>(index)] =
            settings.*SwitchTable[static_cast<std::size_t>(index)].option ? 1 : 0;
        ShowSwitch(index, false);
    }
    LoadBackground(Paths().ContentPath(QString::fromLatin1(BackgroundPicture)));
    Screen::showEvent(event);
}

void TUstawieniaForm::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) {
        ClearBackground();
        // The room's animations and their timers come back half a second after the screen.
        m_kit.services.IdleRestart();
    }
    Screen::hideEvent(event);
}

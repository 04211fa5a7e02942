/*
 * Shows one advice page at a time in a scrolling paint box, with page turning through the shared
 * AdviceList, whose Current page number counts from 1. Loading a page checks the name, reads the
 * file, lays it out and sets the button visibility, then plays the page's sound or stops one still
 * playing, as the settings say. The panel stops the sound and closes on its exit button, on
 * Escape, on losing activation, and closes when a sound ends successfully while it is visible.
 */
#include "FrmRavozore.h"

#include "controls/PaintBox.h"
#include "controls/TransparentButton.h"
#include "guidance/PanelPainting.h"
#include "navigation/AdviceList.h"
#include "platform/Codec.h"
#include "platform/MediaPlayer.h"
#include "platform/QtTextMeasure.h"
#include "platform/TextFiles.h"
#include "platform/UserMessages.h"
#include "shell/ContentError.h"
#include "shell/ProgramPaths.h"
#include "shell/RootedFragment.h"
#include "shell/ScreenKit.h"
#include "shell/Settings.h"
#include "shell/SharedServices.h"

#include <QLabel>
#include <QMouseEvent>

namespace {
const QString TextFont = QStringLiteral("Arial CE");
const QString SpacingFont = QStringLiteral("MS Sans Serif");
constexpr int PointSize = 10;

// Example: page "abc" plays "\Sound\abc.wav".
std::string SoundOf(const std::string& page) {
    return "\\Sound\\" + page + ".wav";
}
} // namespace

TRavozoreForm::TRavozoreForm(const ScreenKit& kit, AdviceList& advice, const Settings& settings,
                             QWidget* stage)
    : Screen(kit, QSize(496, 329), QuitRule::AskToQuit, stage)
    , DXRamka(new PaintBox(this))
    , Label1(new QLabel(this))
    , m_advice(advice)
    , m_settings(settings) {
    SetEscapeCloses(true);
    DXRamka->setGeometry(19, 16, 419, 242);
    TMyImageList* icons = &kit.icons;
    const QString scrollHint = QStringLiteral("Przewijanie tekstu");
    _UP = CreateStandardButton(this, icons, QPoint(448, 16), 14, scrollHint);
    _DN = CreateStandardButton(this, icons, QPoint(448, 225), 15, scrollHint);
    btn_back = CreateStandardButton(this, icons, QPoint(196, 278), 5, QString());
    btn_next = CreateStandardButton(this, icons, QPoint(268, 278), 6, QString());
    btn_Zamknij = CreateStandardButton(this, icons, QPoint(448, 284), 3, QStringLiteral("Wyjście"));
    // Ravozore himself, painted on the background: a click on him reads the page again.
    Label1->setGeometry(8, 266, 49, 57);
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->installEventFilter(this);
    // The scroll and page buttons start hidden; page loading and turning show the ones that apply.
    _UP->hide();
    _DN->hide();
    btn_back->hide();
    btn_next->hide();

    connect(DXRamka, &PaintBox::painting, this, &TRavozoreForm::PaintText);
    connect(_UP, &TTransparentButton::clicked, this, [this] {
        m_page.ScrollUp();
        ShowScrollButtons();
        DXRamka->update();
    });
    connect(_DN, &TTransparentButton::clicked, this, [this] {
        m_page.ScrollDown();
        ShowScrollButtons();
        DXRamka->update();
    });
    connect(btn_next, &TTransparentButton::clicked, this, &TRavozoreForm::btn_nextClick);
    connect(btn_back, &TTransparentButton::clicked, this, &TRavozoreForm::btn_backClick);
    connect(btn_Zamknij, &TTransparentButton::clicked, this, &TRavozoreForm::StopAndClose);
    // Any sound reported as ended closes a visible panel, so a page's sound ending closes it too.
    connect(&kit.services, &SharedServices::SoundEndedSuccessfully, this, [this] {
        if (isVisible())
            close();
    });
}

bool TRavozoreForm::LoadAdvicePage(const std::string& name) {
    // The name goes into a file path, so a name leaving the content root is reported and refused
    // before any file is read.
    if (!StaysInsideRoot(name)) {
        Paths().Messages().showMessage(QString::fromStdString(
            LeavesRootProblem("Strona dobrych rad", FromCp1250(name).toStdString())));
        return false;
    }
    std::vector<std::string> lines;
    try {
        lines = ReadTextLines(
            Paths().InstallPath(QStringLiteral("\\Ravozore\\") + FromCp1250(name) + ".txt"));
    } catch (const ContentError& error) {
        Paths().Messages().showMessage(DescribeContentError(error));
        return false;
    }
    const AdviceList& advice = m_advice;
    // Current is read here, so TurnTo sets it before loading; this line only ever shows the
    // button, and TurnTo then sets both page buttons.
    if (advice.Pages.size() > 1 && advice.Current < static_cast<int>(advice.Pages.size()))
        btn_next->show();
    m_pageOnShow = name;
    m_page.LayOut(lines, QtTextMeasure(QFont(TextFont, PointSize)), DXRamka->width());
    ShowScrollButtons();
    DXRamka->update();
    // repaint draws at once, so the new text is on screen before its sound starts; without sound,
    // a sound still playing from an earlier page is stopped.
    if (m_settings.O_Ravozore_Wave) {
        DXRamka->repaint();
        PlayPage();
    } else if (m_kit.services.SoundPlayer().mode() == MediaMode::Playing) {
        m_kit.services.SoundPlayer().stop();
    }
    return true;
}

void TRavozoreForm::btn_nextClick() {
    TurnTo(m_advice.Current + 1);
}

void TRavozoreForm::btn_backClick() {
    TurnTo(m_advice.Current - 1);
}

void TRavozoreForm::TurnTo(int page) {
    AdviceList& advice = m_advice;
    const int count = static_cast<int>(advice.Pages.size());
    // Pages are numbered from 1 to count; a page outside that is ignored.
    if (page < 1 || page > count)
        return;
    const int previous = advice.Current;
    advice.Current = page;
    if (!LoadAdvicePage(advice.Pages[static_cast<std::size_t>(page - 1)])) {
        // A page that fails to load leaves Current and the buttons as they were.
        advice.Current = previous;
        return;
    }
    btn_back->setVisible(page > 1);
    btn_next->setVisible(page < count);
}

void TRavozoreForm::ShowScrollButtons() {
    _UP->setVisible(m_page.CanScrollUp());
    _DN->setVisible(m_page.CanScrollDown());
}

void TRavozoreForm::PlayPage() {
    m_kit.services.PlaySound(SoundOf(m_pageOnShow), true);
}

void TRavozoreForm::StopAndClose() {
    // The player is closed, not just stopped, before the panel goes.
    m_kit.services.SoundPlayer().close();
    close();
}

void TRavozoreForm::PaintText(QPainter& painter) {
    const PanelFontSet fonts(TextFont, PointSize);
    // Lines are spaced by the other font's height at the same point size.
    fonts.Draw(painter, m_page.Paint(fonts.Measures(), LineHeightOf(SpacingFont, PointSize)));
}

void TRavozoreForm::showEvent(QShowEvent* event) {
    LoadBackground(Paths().ContentPath(QStringLiteral("\\Back\\Ravozore.bmp")));
    Screen::showEvent(event);
}

void TRavozoreForm::hideEvent(QHideEvent* event) {
    ClearBackground();
    Screen::hideEvent(event);
}

void TRavozoreForm::ActiveChanged(bool active) {
    // Losing activation while shown stops the sound as well as closing.
    if (!active && isVisible())
        StopAndClose();
}

bool TRavozoreForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        PlayPage();
        // The release is consumed, so the label does nothing else with it.
        return true;
    }
    return Screen::eventFilter(watched, event);
}

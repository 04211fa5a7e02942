/*
 * Shows the loaded instruction text in a paint box over a background picture, laid out again on
 * every paint from the box's current width. It closes on its button, on Escape, when it stops
 * being active while shown, and when the shared services report a sound ended successfully while
 * it is visible. The background is loaded only while the panel is shown.
 */
#include "FrmInfo.h"

#include "controls/PaintBox.h"
#include "controls/TransparentButton.h"
#include "guidance/PanelPainting.h"
#include "platform/Fonts.h"
#include "platform/TextFiles.h"
#include "platform/UserMessages.h"
#include "shell/ContentError.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"
#include "shell/SharedServices.h"

#include <QLabel>

namespace {
const QString TextFont = QStringLiteral("MS Sans Serif");
// The text is drawn at this size, but its lines are spaced by the height of SpacingPointSize plus
// LineAir pixels.
constexpr int TextPointSize = 10;
// The lines are spaced by the box's own smaller font, with a little air between them.
constexpr int SpacingPointSize = 8;
constexpr int LineAir = 3;
} // namespace

TInfoForm::TInfoForm(const ScreenKit& kit, QWidget* stage)
    : Screen(kit, QSize(450, 164), QuitRule::AskToQuit, stage)
    , Label1(new QLabel(QStringLiteral("Jak rozwiązać ćwiczenie ?"), this))
    , DXRamka(new PaintBox(this))
    , btn_OK(
          CreateStandardButton(this, &kit.icons, QPoint(404, 120), 3, QStringLiteral("Wyjście"))) {
    SetEscapeCloses(true);
    const QFont titleFont = PixelFont(QStringLiteral("MS Sans Serif"), 13, true);
    Label1->setFont(titleFont);
    Label1->setGeometry(12, 10, 373, 20);
    DXRamka->setGeometry(12, 36, 373, 117);
    connect(DXRamka, &PaintBox::painting, this, &TInfoForm::PaintText);
    connect(btn_OK, &TTransparentButton::clicked, this, &TInfoForm::close);
    // Any sound the shared services report as ended closes a visible panel, not only one it
    // started.
    connect(&kit.services, &SharedServices::SoundEndedSuccessfully, this, [this] {
        if (isVisible())
            close();
    });
}

bool TInfoForm::LoadInstructionText(const QString& path) {
    try {
        // Only a ContentError is caught; it is reported through the shared messages and the
        // repaint is skipped.
        m_text.Load(ReadTextLines(path));
    } catch (const ContentError& error) {
        Paths().Messages().showMessage(DescribeContentError(error));
        return false;
    }
    // Schedules a repaint so the new text replaces the old one in the box.
    DXRamka->update();
    return true;
}

void TInfoForm::PaintText(QPainter& painter) {
    // Fonts and layout are built anew on each paint, so no layout has to be kept in step with the
    // text or the box width.
    const PanelFontSet fonts(TextFont, TextPointSize);
    const int lineHeight = LineHeightOf(TextFont, SpacingPointSize) + LineAir;
    fonts.Draw(painter, m_text.LayOut(fonts.Measures(), DXRamka->width(), lineHeight));
}

void TInfoForm::showEvent(QShowEvent* event) {
    // The picture is read on each show and dropped on hide, so it takes no memory while the panel
    // is hidden.
    LoadBackground(Paths().ContentPath(QStringLiteral("\\Back\\Info.bmp")));
    Screen::showEvent(event);
}

void TInfoForm::hideEvent(QHideEvent* event) {
    ClearBackground();
    Screen::hideEvent(event);
}

void TInfoForm::ActiveChanged(bool active) {
    if (!active && isVisible())
        close();
}

/*
 * Shows one multimedia page at a time from the shared list: a background, a picture or clip with a
 * shadow beneath it, a heading and the text layers. When the page has sound or a clip, it adds
 * play, pause and rewind buttons and a progress bar fed by a one-second timer. LoadMultimediaPage
 * gathers and opens everything into a PreparedPage before it replaces anything on show, so a page
 * that fails leaves the current one intact. ShowCurrentPage and Step move through the list's
 * 1-based Current. Hiding the screen releases the media, the picture and the background.
 */
#include "FrmMultimedia.h"

#include "controls/Shadow.h"
#include "controls/TransparentButton.h"
#include "navigation/Attachments.h"
#include "platform/AnimationClip.h"
#include "platform/Codec.h"
#include "platform/MediaError.h"
#include "platform/Pictures.h"
#include "platform/TextFiles.h"
#include "platform/UserMessages.h"
#include "reference/MultimediaLayer.h"
#include "reference/MultimediaPage.h"
#include "reference/MultimediaPlayback.h"
#include "shell/ContentError.h"
#include "shell/ProgramPaths.h"
#include "shell/RootedFragment.h"
#include "shell/ScreenKit.h"
#include "shell/SharedServices.h"

#include <QLabel>
#include <QPainter>

namespace {

// Fixed placements, in the coordinates of the 640 by 480 screen.
constexpr QSize ViewerSize(640, 480);
constexpr QRect LayerPlace(138, 412, 284, 200);
constexpr int HeadingHeight = 113;
// The bar's top-left corner. The bar is one pixel wide per percent played, so its full length of
// 100 pixels means the whole clip.
constexpr QPoint BarCorner(449, 407);
constexpr int BarHeight = 8;
constexpr int BarLength = 100;
// In milliseconds: the bar is updated once a second while playing.
constexpr int ProgressInterval = 1000;
constexpr int PictureTopWhileHidden = 16;
const QColor BarColour(0, 255, 0);

// The frame the progress bar runs in: a sunken groove a little larger than the full bar.
class ProgressFrame : public QWidget {
public:
    // Ignores the mouse, so clicks reach whatever lies beneath it. The frame reaches 3 pixels past
    // the bar on each side: 106 by 14 at (446, 404).
    explicit ProgressFrame(QWidget* parent)
        : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(BarCorner.x() - 3, BarCorner.y() - 3, BarLength + 6, BarHeight + 6);
    }

protected:
    // Draws a dark border with a darker inside 2 pixels in, and light lines along the bottom and
    // right edges.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(40, 48, 70));
        painter.fillRect(rect().adjusted(2, 2, -2, -2), QColor(18, 22, 34));
        painter.setPen(QColor(190, 200, 225));
        painter.drawLine(1, height() - 1, width() - 1, height() - 1);
        painter.drawLine(width() - 1, 1, width() - 1, height() - 1);
    }
};

// Unchanged carries over the label's previous bold and italic. Bold and Italic each set only their
// own style, and the other stays off because the new font starts plain.
QFont HeadingFont(const QFont& previous, const MultimediaHeading& heading) {
    QFont font(FromCp1250(heading.FontName), heading.FontSize);
    switch (heading.Style) {
    case HeadingStyle::Bold:
        font.setBold(true);
        break;
    case HeadingStyle::Italic:
        font.setItalic(true);
        break;
    case HeadingStyle::Normal:
        break;
    case HeadingStyle::Unchanged:
        font.setBold(previous.bold());
        font.setItalic(previous.italic());
        break;
    }
    return font;
}

// Everything a page needs, gathered before anything on show changes.
struct PreparedPage {
    MultimediaPage page;
    QImage background;
    QImage picture;
    // The playback is opened last and moves into the screen only once every other part of the page
    // is ready.
    std::unique_ptr<MultimediaPlayback> playback;
};

} // namespace

TMultimediaForm::TMultimediaForm(const ScreenKit& kit, MultimediaList& list, QWidget* stage)
    : Screen(kit, ViewerSize, QuitRule::AskToQuit, stage)
    , Image1(nullptr)
    , IntensityFilter1(new TShadow(this))
    , lbl_Naglowek(nullptr)
    , DXRamka{}
    , lbl_play(nullptr)
    , lbl_Pause(nullptr)
    , lbl_Stop(nullptr)
    , Image3(new ProgressFrame(this))
    , Panel1(new QWidget(this))
    , btn_back(nullptr)
    , btn_next(nullptr)
    , btn_zamknij(nullptr)
    , m_list(list) {
    SetEscapeCloses(true);
    // The shadow lies beneath the picture, so it is made first.
    IntensityFilter1->SetShadowIntensity(100);
    IntensityFilter1->SetShadowQuality(quLow);
    IntensityFilter1->SetShadowPosition(shBottomRight);
    IntensityFilter1->SetShadowWidth(4);
    IntensityFilter1->hide();
    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    Image1->hide();
    lbl_Naglowek = new QLabel(this);
    lbl_Naglowek->setWordWrap(true);
    lbl_Naglowek->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_Naglowek->setAttribute(Qt::WA_TransparentForMouseEvents);
    // All text layers share one place; each gets its own block of the page when a page loads.
    for (MultimediaLayer*& layer : DXRamka) {
        layer = new MultimediaLayer(this);
        layer->setGeometry(LayerPlace);
    }
    Panel1->setAutoFillBackground(true);
    QPalette barColours = Panel1->palette();
    barColours.setColor(QPalette::Window, BarColour);
    Panel1->setPalette(barColours);
    // The bar starts with zero width.
    SetBar(0);

    // Play and pause share one place, and the click handlers swap which of them is shown.
    lbl_play = CreateStandardButton(this, &kit.icons, QPoint(456, 428), 31, QStringLiteral("Graj"));
    lbl_Pause =
        CreateStandardButton(this, &kit.icons, QPoint(456, 428), 32, QStringLiteral("Zatrzymaj"));
    lbl_Stop =
        CreateStandardButton(this, &kit.icons, QPoint(496, 428), 33, QStringLiteral("Cofnij"));
    btn_back =
        CreateStandardButton(this, &kit.icons, QPoint(16, 436), 5, QStringLiteral("Poprzednie"));
    btn_next =
        CreateStandardButton(this, &kit.icons, QPoint(54, 436), 6, QStringLiteral("Następne"));
    btn_zamknij =
        CreateStandardButton(this, &kit.icons, QPoint(598, 436), 3, QStringLiteral("Wyjście"));
    // The playing and paging controls stay hidden until a page with media or neighbours shows
    // them; the exit button stays visible.
    for (QWidget* control : {static_cast<QWidget*>(lbl_play), static_cast<QWidget*>(lbl_Pause),
                             static_cast<QWidget*>(lbl_Stop), Image3, Panel1,
                             static_cast<QWidget*>(btn_back), static_cast<QWidget*>(btn_next)})
        control->hide();

    Timer1.setInterval(ProgressInterval);
    connect(&Timer1, &QTimer::timeout, this, &TMultimediaForm::Timer1Timer);
    connect(lbl_play, &TTransparentButton::clicked, this, &TMultimediaForm::lbl_playClick);
    connect(lbl_Pause, &TTransparentButton::clicked, this, &TMultimediaForm::lbl_PauseClick);
    connect(lbl_Stop, &TTransparentButton::clicked, this, &TMultimediaForm::lbl_StopClick);
    connect(btn_back, &TTransparentButton::clicked, this, [this] { Step(-1); });
    connect(btn_next, &TTransparentButton::clicked, this, [this] { Step(1); });
    connect(btn_zamknij, &TTransparentButton::clicked, this, &QWidget::close);
}

TMultimediaForm::~TMultimediaForm() = default;

// An empty list answers false without showing anything. An out-of-range Current is clamped first:
// in a list of 5, 0 becomes 1 and 9 becomes 5. A page that fails to load answers false after its
// message, and the screen is neither shown nor brought forward.
bool TMultimediaForm::ShowCurrentPage(bool modal) {
    const int count = static_cast<int>(m_list.Pages.size());
    if (count == 0)
        return false;
    m_list.Current = std::clamp(m_list.Current, 1, count);
    if (!LoadMultimediaPage(m_list.Pages[static_cast<std::size_t>(m_list.Current - 1)]))
        return false;
    ShowPaging();
    if (modal) {
        ShowModal();
    } else {
        BringToFront();
        setFocus();
    }
    return true;
}

void TMultimediaForm::Step(int direction) {
    const int position = m_list.Current + direction;
    // Stepping past either end of the list does nothing.
    if (position < 1 || position > static_cast<int>(m_list.Pages.size()))
        return;
    // A page that cannot be shown keeps the pupil where they were.
    if (!LoadMultimediaPage(m_list.Pages[static_cast<std::size_t>(position - 1)]))
        return;
    m_list.Current = position;
    ShowPaging();
}

// Back and Next follow MultimediaPagingAt for the 1-based position and the list's size.
void TMultimediaForm::ShowPaging() {
    const MultimediaPaging paging =
        MultimediaPagingAt(m_list.Current, static_cast<int>(m_list.Pages.size()));
    btn_back->setVisible(paging.Back);
    btn_next->setVisible(paging.Next);
}

// Each failure shows its own message and answers false before anything on screen has changed. The
// failures are a name that leads out of the Extras folder, an unreadable or faulty page file, a
// background or picture that will not load, and media that will not open.
bool TMultimediaForm::LoadMultimediaPage(const std::string& name) {
    UserMessages& messages = Paths().Messages();
    // Page, picture and media names are all looked up in the Extras folder below the content root;
    // the background fragment is taken from the content root itself.
    const auto extras = [this](const std::string& file) {
        return Paths().ContentPath(QStringLiteral("\\Extras\\") + FromCp1250(file));
    };
    if (!StaysInsideRoot("\\Extras\\" + name)) {
        messages.showMessage(QString::fromStdString(
            LeavesRootProblem("Strona multimediów", FromCp1250(name).toStdString())));
        return false;
    }
    PreparedPage prepared;
    try {
        const QString pagePath = extras(name);
        // The path in native separators is the name any ContentError reports.
        prepared.page = ParseMultimediaPage(ReadTextLines(pagePath),
                                            QDir::toNativeSeparators(pagePath).toStdString());
    } catch (const ContentError& error) {
        messages.showMessage(DescribeContentError(error));
        return false;
    }
    const MultimediaPage& page = prepared.page;
    // Shows a message naming the file in native separators when the image comes out null, and
    // answers whether it loaded.
    const auto loadPicture = [&messages](const QString& path, QImage& into) {
        into = LoadPicture(path);
        if (into.isNull())
            messages.showMessage(QStringLiteral("Nie można wczytać obrazka „%1”.")
                                     .arg(QDir::toNativeSeparators(path)));
        return !into.isNull();
    };
    // A page without a background that loads is refused.
    if (!loadPicture(Paths().ContentPath(FromCp1250(page.BackgroundFragment())),
                     prepared.background))
        return false;
    // An empty picture name means the page has no picture; only a named picture that fails refuses
    // the page.
    if (!page.Picture.empty() && !loadPicture(extras(page.Picture), prepared.picture))
        return false;
    if (page.HasMedia()) {
        try {
            prepared.playback = page.MediaIsClip() ? OpenClipPlayback(extras(page.Media), this)
                                                   : OpenSoundPlayback(extras(page.Media));
        } catch (const MediaError& error) {
            messages.showMessage(error.message());
            return false;
        }
    }

    // Everything is at hand: the page on show gives way.
    Timer1.stop();
    // The old page's sound or clip is released before the new playback is kept.
    ReleaseMedia();
    m_playback = std::move(prepared.playback);
    Image1->hide();
    // The hidden picture keeps its left edge but moves to the top used while nothing is shown; a
    // page with a picture places it again below.
    Image1->move(Image1->x(), PictureTopWhileHidden);
    Image1->clear();
    IntensityFilter1->hide();
    SetBackgroundImage(prepared.background);

    // The media controls follow whether this page opened any playback. Pause stays hidden until
    // play is pressed, and the bar restarts empty.
    const bool media = m_playback != nullptr;
    lbl_play->setVisible(media);
    lbl_Stop->setVisible(media);
    lbl_Pause->hide();
    Image3->setVisible(media);
    Panel1->setVisible(media);
    SetBar(0);

    const MultimediaHeading& heading = page.Heading;
    lbl_Naglowek->setFont(HeadingFont(lbl_Naglowek->font(), heading));
    // The heading's place and width come from the page; its height is always 113.
    lbl_Naglowek->setGeometry(heading.Left, heading.Top, heading.Width, HeadingHeight);
    lbl_Naglowek->setText(FromCp1250(heading.Text));

    // page.Blocks must hold at least as many blocks as DXRamka has layers. Each layer is resized
    // to the common size and refilled, so no text from the previous page remains.
    for (std::size_t block = 0; block < DXRamka.size(); ++block) {
        const MultimediaTextBlock& text = page.Blocks[block];
        DXRamka[block]->resize(LayerPlace.width(), LayerPlace.height());
        DXRamka[block]->SetBlock(FromCp1250(text.FontName), text.FontSize, text.Words);
    }

    // A clip's pictures stand where the page picture would.
    AnimationClip* clip = m_playback ? m_playback->Pictures() : nullptr;
    QWidget* shown = nullptr;
    QSize size;
    // With a clip open, the page picture is not shown even if it loaded, and the placement uses
    // the clip's frame size.
    if (clip != nullptr) {
        shown = clip;
        size = clip->frameSize();
    } else if (!prepared.picture.isNull()) {
        Image1->setPixmap(QPixmap::fromImage(prepared.picture));
        shown = Image1;
        size = prepared.picture.size();
    }
    if (shown != nullptr) {
        // The shadow and the picture are placed from the same PlaceMultimediaPicture result. The
        // shadow is raised before the picture, so the picture lies above it.
        const PicturePlacement place = PlaceMultimediaPicture(size.width(), size.height());
        IntensityFilter1->setGeometry(place.ShadowLeft(), place.ShadowTop(), place.ShadowWidth(),
                                      place.ShadowHeight());
        IntensityFilter1->show();
        IntensityFilter1->raise();
        shown->setGeometry(place.Left, place.Top, place.Width, place.Height);
        shown->show();
        shown->raise();
        // The heading and the captions stay above the picture, as the screen was laid out.
        lbl_Naglowek->raise();
        for (MultimediaLayer* layer : DXRamka)
            layer->raise();
    }
    // The buttons and the bar are raised last, so no picture, shadow or layer covers them.
    for (QWidget* control :
         {static_cast<QWidget*>(lbl_play), static_cast<QWidget*>(lbl_Pause),
          static_cast<QWidget*>(lbl_Stop), Image3, Panel1, static_cast<QWidget*>(btn_back),
          static_cast<QWidget*>(btn_next), static_cast<QWidget*>(btn_zamknij)})
        control->raise();
    update();
    return true;
}

// Answers the clip's picture widget when a clip is open, otherwise Image1, even when Image1 shows
// nothing.
QWidget* TMultimediaForm::PictureControl() const {
    if (m_playback && m_playback->Pictures())
        return m_playback->Pictures();
    return Image1;
}

// Play hides itself and shows pause in the same place, and the timer then refreshes the bar each
// second.
void TMultimediaForm::lbl_playClick() {
    if (!m_playback)
        return;
    Timer1.start();
    lbl_play->hide();
    lbl_Pause->show();
    lbl_Pause->raise();
    m_playback->Play();
}

// Stopping the timer holds the bar where it is while paused.
void TMultimediaForm::lbl_PauseClick() {
    if (!m_playback)
        return;
    lbl_play->show();
    lbl_play->raise();
    lbl_Pause->hide();
    Timer1.stop();
    m_playback->Pause();
}

// After a rewind the bar empties at once instead of waiting for a tick, and play is shown again as
// after a pause.
void TMultimediaForm::lbl_StopClick() {
    if (!m_playback)
        return;
    lbl_play->show();
    lbl_Pause->hide();
    m_playback->Rewind();
    SetBar(0);
    Timer1.stop();
}

// SetBar clamps the percent, so a value above 100 fills the bar and no more.
void TMultimediaForm::Timer1Timer() {
    if (m_playback)
        SetBar(m_playback->Percent());
}

// 37 percent gives a bar 37 pixels wide at (449, 407); a negative value gives an empty bar.
void TMultimediaForm::SetBar(int percent) {
    Panel1->setGeometry(BarCorner.x(), BarCorner.y(), std::clamp(percent, 0, BarLength), BarHeight);
}

void TMultimediaForm::ReleaseMedia() {
    // Stopped if it plays or is paused, closed if it is merely open; a clip takes its picture
    // control with it.
    m_playback.reset();
}

void TMultimediaForm::showEvent(QShowEvent* event) {
    Services().IdleStop();
    Screen::showEvent(event);
}

// The timer stops before the playback is released, and the bar, the picture and the background are
// cleared along with it.
void TMultimediaForm::hideEvent(QHideEvent* event) {
    Timer1.stop();
    // The media goes with the page; the next showing loads its page anew.
    ReleaseMedia();
    SetBar(0);
    Image1->clear();
    ClearBackground();
    Screen::hideEvent(event);
}

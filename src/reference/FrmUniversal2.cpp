/*
 * Shows one page of the dictionary page list in a page viewer, with its dictionary's background.
 * It steps back and on through the list with buttons or the arrow keys. The list's 1-based current
 * position and the multimedia list are held by reference, so each step is seen by whoever owns
 * them. Each successful step refills the multimedia list from the dictionary index line of the new
 * page. The "Multimedia" button is shown only while that list has pages.
 */
#include "FrmUniversal2.h"

#include "controls/TransparentButton.h"
#include "htmlview/PageMenu.h"
#include "htmlview/PageViewer.h"
#include "navigation/Attachments.h"
#include "platform/Codec.h"
#include "reference/DictionaryIndex.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"

#include <QKeyEvent>

namespace {

constexpr QSize PageScreenSize(555, 363);
constexpr QRect ViewerPlace(16, 16, 521, 277);
constexpr int ButtonTop = 310;

// Positions count from 1. With three pages, positions 0 and 4 give null, and position 3 gives
// element 2.
const DictionaryPage* PageAt(const DictionaryPageList& pages, int position) {
    if (position < 1 || position > static_cast<int>(pages.Pages.size()))
        return nullptr;
    return &pages.Pages[static_cast<std::size_t>(position - 1)];
}

// The page's folder is compared, ignoring case, with each dictionary kind's folder. A folder that
// matches no kind gets the general dictionary background.
QString Background(const std::string& folder) {
    for (const DictionaryKind& kind : Dictionaries()) {
        if (QString::fromLatin1(kind.Folder)
                .compare(QString::fromStdString(folder), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(kind.Background);
    }
    return QStringLiteral("\\Back\\Slowniki.bmp");
}

} // namespace

TS_Universal2Form::TS_Universal2Form(const ScreenKit& kit,
                                     const std::vector<std::string>& dictionaryIndex,
                                     DictionaryPageList& pages, MultimediaList& multimedia,
                                     QWidget* stage)
    : Screen(kit, PageScreenSize, QuitRule::AskToQuit, stage)
    , FrameViewer1(new PageViewer(kit.paths.Messages(), this))
    , btn_Left(CreateStandardButton(this, &kit.icons, QPoint(221, ButtonTop), 5,
                                    QStringLiteral("Poprzednie")))
    , btn_Right(CreateStandardButton(this, &kit.icons, QPoint(301, ButtonTop), 6,
                                     QStringLiteral("Następne")))
    , btn_Multimedia(CreateStandardButton(this, &kit.icons, QPoint(424, ButtonTop), 22,
                                          QStringLiteral("Multimedia")))
    , btn_Koniec(CreateStandardButton(this, &kit.icons, QPoint(488, ButtonTop), 3,
                                      QStringLiteral("Wyjście")))
    , PopupMenu2(new PageMenu(*FrameViewer1, this))
    , m_index(dictionaryIndex)
    , m_pages(pages)
    , m_multimedia(multimedia) {
    // Escape closes this screen, and the viewer's filter passes the arrow keys to Step.
    SetEscapeCloses(true);
    FrameViewer1->setGeometry(ViewerPlace);
    FrameViewer1->installEventFilter(this);
    btn_Left->hide();
    btn_Right->hide();
    btn_Multimedia->hide();
    connect(btn_Left, &TTransparentButton::clicked, this, [this] { Step(-1); });
    connect(btn_Right, &TTransparentButton::clicked, this, [this] { Step(1); });
    connect(btn_Koniec, &TTransparentButton::clicked, this, &QWidget::close);
}

bool TS_Universal2Form::ShowCurrentPage(bool modal) {
    if (!LoadCurrentPage())
        return false;
    // The multimedia list is not refilled here, so the caller must fill it for the current page
    // beforehand.
    btn_Multimedia->setVisible(!m_multimedia.Pages.empty());
    ShowNeighbours();
    if (modal) {
        ShowModal();
    } else {
        BringToFront();
        FrameViewer1->setFocus();
    }
    return true;
}

bool TS_Universal2Form::LoadCurrentPage() {
    const DictionaryPage* page = PageAt(m_pages, m_pages.Current);
    if (page == nullptr)
        return false;
    // The path is built as "\Folder\File"; for example, folder "Slow" and file "a.htm" give
    // "\Slow\a.htm".
    const QString fragment = QStringLiteral("\\") + FromCp1250(page->Folder) +
                             QStringLiteral("\\") + FromCp1250(page->File);
    if (!FrameViewer1->LoadPage(Paths().ContentRoot(), fragment))
        return false;
    // The background changes only after the page itself has loaded.
    LoadBackground(Paths().ContentPath(Background(page->Folder)));
    return true;
}

void TS_Universal2Form::Step(int direction) {
    const int from = m_pages.Current;
    // The target position is checked before Current changes, so a step past either end does
    // nothing.
    if (PageAt(m_pages, from + direction) == nullptr)
        return;
    m_pages.Current = from + direction;
    if (!LoadCurrentPage()) {
        // The page on show stays, and so does its place in the list.
        m_pages.Current = from;
        return;
    }
    const DictionaryPage* page = PageAt(m_pages, m_pages.Current);
    // The line counts from 1 into the index. A line outside the index leaves the multimedia list
    // as it was for the previous page.
    if (page->Line >= 1 && page->Line <= static_cast<int>(m_index.size()))
        FillEntryMultimedia(m_index[static_cast<std::size_t>(page->Line - 1)], m_multimedia);
    btn_Multimedia->setVisible(!m_multimedia.Pages.empty());
    ShowNeighbours();
}

void TS_Universal2Form::ShowNeighbours() {
    const DictionaryPage* before = PageAt(m_pages, m_pages.Current - 1);
    const DictionaryPage* after = PageAt(m_pages, m_pages.Current + 1);
    btn_Left->setVisible(before != nullptr);
    btn_Right->setVisible(after != nullptr);
    // A tooltip is set only for a neighbour that exists; a hidden button keeps its old tooltip.
    if (before)
        btn_Left->setToolTip(FromCp1250(before->Title));
    if (after)
        btn_Right->setToolTip(FromCp1250(after->Title));
}

bool TS_Universal2Form::eventFilter(QObject* watched, QEvent* event) {
    // The screen sees the arrow keys before the page, which would scroll sideways.
    if (watched == FrameViewer1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both arrows are consumed even at the ends of the list, where Step leaves the page
        // unchanged.
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            Step(key == Qt::Key_Left ? -1 : 1);
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

void TS_Universal2Form::hideEvent(QHideEvent* event) {
    // Clearing the background on hide means LoadCurrentPage must load it again before the screen
    // is next seen.
    ClearBackground();
    Screen::hideEvent(event);
}

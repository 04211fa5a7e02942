/*
 * Shows the handbook's linked pages in a page viewer and keeps their back history. It reacts to
 * three viewer signals. A clicked link is recorded in the history. A page script declares the
 * advice for that page. The end of each load refreshes the advice button and the list of exercises
 * for the page. The screen opens in one of two ways. OpenHandbookAtStart gives a fresh history at
 * the start page, and "Wyjście" then first returns to that page before closing. OpenHandbookAtPage
 * opens the page of one catalogue entry, and "Powrót" closes at once. Going back shows handbook
 * pages here and hands grammar dictionary pages to the grammar screen.
 */
#include "FrmPodrecznik.h"

#include "controls/TransparentButton.h"
#include "htmlview/PageMenu.h"
#include "htmlview/PageViewer.h"
#include "navigation/Catalogue.h"
#include "platform/Codec.h"
#include "platform/MediaPlayer.h"
#include "reference/FrmSGram.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"
#include "shell/SharedServices.h"

#include <QKeyEvent>
#include <QUrl>

namespace {

// The screen has a fixed size, and the viewer and the button row at ButtonTop are placed in
// absolute pixels inside it.
constexpr QSize HandbookSize(640, 480);
constexpr QRect ViewerPlace(16, 16, 607, 399);
constexpr int ButtonTop = 426;
// btn_Koniec switches between these two images. It shows ExitImage when the screen is opened from
// the room and ReturnImage when it is opened from an exercise.
constexpr int ExitImage = 3;
constexpr int ReturnImage = 29;

// Converts the address from Cp1250 and puts it under the html folder, with forward slashes turned
// into backslashes; for example, "a/b.htm" becomes "\html\a\b.htm".
QString HandbookFragment(const std::string& address) {
    QString fragment = QStringLiteral("\\html\\") + FromCp1250(address);
    fragment.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return fragment;
}

} // namespace

TPodrecznikForm::TPodrecznikForm(const ScreenKit& kit, const ExerciseCatalogue& catalogue,
                                 HandbookDoors doors, QWidget* stage)
    : Screen(kit, HandbookSize, QuitRule::AskToQuit, stage)
    , FrameViewer1(new PageViewer(kit.paths.Messages(), this))
    , btn_back(CreateStandardButton(this, &kit.icons, QPoint(40, ButtonTop), 26,
                                    QStringLiteral("Wstecz")))
    , btn_next(CreateStandardButton(this, &kit.icons, QPoint(104, ButtonTop), 6, QString()))
    , Button1(CreateStandardButton(this, &kit.icons, QPoint(300, ButtonTop), 19,
                                   QStringLiteral("Ćwiczenia")))
    , btn_Ravozore(CreateStandardButton(this, &kit.icons, QPoint(364, ButtonTop), 17,
                                        QStringLiteral("Dobre rady")))
    , btn_SLit(CreateStandardButton(this, &kit.icons, QPoint(428, ButtonTop), 8,
                                    QStringLiteral("Słowniki")))
    , btn_Koniec(CreateStandardButton(this, &kit.icons, QPoint(560, ButtonTop), ExitImage,
                                      QStringLiteral("Wyjście")))
    , PopupMenu1(new PageMenu(*FrameViewer1, this))
    , m_catalogue(catalogue)
    , m_doors(std::move(doors)) {
    FrameViewer1->setGeometry(ViewerPlace);
    // Filtering the viewer's events lets eventFilter catch the arrow keys before the page handles
    // them.
    FrameViewer1->installEventFilter(this);
    // Back appears only once the history holds more than one page, and advice appears only once a
    // page script declares some.
    btn_back->hide();
    btn_next->hide();
    btn_Ravozore->hide();
    m_history.Reset();

    connect(FrameViewer1, &PageViewer::hotSpotTargetClick, this,
            [this](const QString&, const QString& address) { LinkClicked(address); });
    connect(FrameViewer1, &PageViewer::script, this, &TPodrecznikForm::ScriptFound);
    // When a load starts, it records the file on show and clears the script flag, so that the end
    // of the load can tell whether a script came with a new page.
    connect(FrameViewer1, &PageViewer::processing, this, [this](bool started) {
        if (started) {
            m_fileBefore = FrameViewer1->CurrentFile();
            m_scriptSeen = false;
            return;
        }
        // Advice belongs to the page on show: a new page without a script has none, while
        // the same page shown anew in another font size keeps its own.
        if (!m_scriptSeen && FrameViewer1->CurrentFile() != m_fileBefore) {
            m_pageAdvice.clear();
            btn_Ravozore->hide();
        }
        // Runs after every load, so a reload of the same page lists its exercises again.
        ListPageExercises();
    });
    connect(btn_back, &TTransparentButton::clicked, this, &TPodrecznikForm::btn_backClick);
    connect(Button1, &TTransparentButton::clicked, this, &TPodrecznikForm::Button1Click);
    connect(btn_Ravozore, &TTransparentButton::clicked, this, [this] {
        if (m_doors.showAdvice && !m_pageAdvice.empty())
            m_doors.showAdvice(m_pageAdvice);
    });
    connect(btn_SLit, &TTransparentButton::clicked, this, [this] {
        if (m_doors.openDictionaries)
            m_doors.openDictionaries();
    });
    connect(btn_Koniec, &TTransparentButton::clicked, this, &TPodrecznikForm::btn_KoniecClick);
}

void TPodrecznikForm::OpenHandbookAtStart() {
    // The idle service stays stopped while the handbook is open; btn_KoniecClick restarts it when
    // the screen closes.
    m_kit.services.IdleStop();
    // Setting this before the load is needed because ListPageExercises, which runs when the load
    // ends, only fills the list when it is set.
    m_fromRoom = true;
    m_history.Reset();
    btn_back->hide();
    btn_next->hide();
    // The page's list needs the button's state before the page loads.
    Button1->show();
    LoadHandbookPage(HandbookHistory::StartPage);
    btn_Koniec->SetBitmapNormal(ExitImage);
    btn_Koniec->setToolTip(QStringLiteral("Wyjście"));
    ShowAndFocus();
}

bool TPodrecznikForm::OpenHandbookAtPage(const std::string& entryName) {
    btn_back->hide();
    btn_next->hide();
    const std::vector<CatalogueEntry>& entries = m_catalogue.Entries();
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const CatalogueEntry& e) {
        return e.EntryName == entryName;
    });
    if (entry == entries.end())
        return false;
    // Hiding Button1 also makes btn_KoniecClick close at once instead of returning to the start
    // page.
    m_fromRoom = false;
    Button1->hide();
    // The entry's page name gets ".htm" added; for example, "gram1" loads "\html\gram1.htm".
    if (!LoadHandbookPage(entry->EntryHandbookPage + ".htm"))
        return false;
    btn_Koniec->SetBitmapNormal(ReturnImage);
    btn_Koniec->setToolTip(QStringLiteral("Powrót"));
    ShowAndFocus();
    return true;
}

void TPodrecznikForm::ShowAndFocus() {
    BringToFront();
    FrameViewer1->setFocus();
}

bool TPodrecznikForm::LoadHandbookPage(const std::string& address) {
    return FrameViewer1->LoadPage(Paths().ContentRoot(), HandbookFragment(address));
}

void TPodrecznikForm::LinkClicked(const QString& address) {
    const QUrl link(address);
    // A jump within the page or out to the web leaves the page on show, so it is no step
    // "Wstecz" could go back over.
    if (link.scheme().size() > 1 || link.path().isEmpty())
        return;
    // Advice is hidden at once, and ScriptFound shows it again if the new page declares any.
    btn_Ravozore->hide();
    m_history.Follow(ToCp1250(link.path(QUrl::FullyDecoded)));
    if (m_history.Length() > 1)
        btn_back->show();
}

void TPodrecznikForm::ScriptFound(const QString& text) {
    // The flag keeps the advice in place when the load ends.
    m_scriptSeen = true;
    btn_SLit->show();
    m_pageAdvice = ScriptAdviceNames(ToCp1250(text));
    btn_Ravozore->setVisible(!m_pageAdvice.empty());
}

void TPodrecznikForm::ListPageExercises() {
    // A screen opened from an exercise offers no page exercises, so the list keeps whatever it
    // held before.
    if (!m_fromRoom)
        return;
    const QString file = FrameViewer1->CurrentFileName();
    // Drops the last four characters, meaning the ".htm" extension; for example, "gram1.htm"
    // becomes "gram1".
    const std::string pageName = ToCp1250(file.left(file.size() - 4));
    m_pageExercises = HandbookExercises(m_catalogue, m_history.CurrentPage(), pageName, m_area);
}

void TPodrecznikForm::ExerciseStarted(const std::string& entryName) {
    // A name that maps to no area leaves the remembered area unchanged.
    if (const HandbookArea area = AreaOfExerciseName(entryName); area != HandbookArea::None)
        m_area = area;
}

void TPodrecznikForm::Button1Click() {
    if (m_doors.openPageExercises)
        m_doors.openPageExercises(m_pageExercises);
}

void TPodrecznikForm::btn_backClick() {
    if (!m_history.Back())
        return;
    btn_Ravozore->hide();
    // The history position counts from 1, so back stays visible only while earlier pages remain.
    btn_back->setVisible(m_history.Current() > 1);
    const std::string& address = m_history.CurrentPage();
    if (!IsGrammarDictionaryPage(address)) {
        LoadHandbookPage(address);
        return;
    }
    // A grammar dictionary page is shown by the grammar screen. When no grammar screen has been
    // set, nothing is loaded, but the history has still moved.
    if (m_grammar)
        m_grammar->ShowCurrentEntry();
}

void TPodrecznikForm::btn_KoniecClick() {
    // Any open sound is closed before the screen leaves or changes its page.
    if (m_kit.services.SoundPlayer().mode() == MediaMode::Open)
        m_kit.services.SoundPlayer().close();
    // Button1 is visible only when the screen was opened from the room. In that case, leaving from
    // any page other than the start page returns to the start page with a fresh history instead of
    // closing.
    if (!m_history.AtStartPage() && Button1->isVisible()) {
        LoadHandbookPage(HandbookHistory::StartPage);
        m_history.Reset();
        btn_back->hide();
        return;
    }
    close();
    m_kit.services.IdleRestart();
}

bool TPodrecznikForm::eventFilter(QObject* watched, QEvent* event) {
    // The screen sees the arrow keys before the page, which would scroll sideways.
    if (watched == FrameViewer1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Left works as "Wstecz" only while back is offered. Both arrows are consumed either way,
        // and Right does nothing because there is no forward step.
        if (key == Qt::Key_Left) {
            if (btn_back->isVisible())
                btn_backClick();
            return true;
        }
        if (key == Qt::Key_Right)
            return true;
    }
    return Screen::eventFilter(watched, event);
}

void TPodrecznikForm::showEvent(QShowEvent* event) {
    // The background is loaded on each show and cleared on each hide, so it is held only while the
    // screen is visible.
    LoadBackground(Paths().ContentPath(QStringLiteral("\\Back\\Podrecz.bmp")));
    Screen::showEvent(event);
}

void TPodrecznikForm::hideEvent(QHideEvent* event) {
    ClearBackground();
    Screen::hideEvent(event);
}

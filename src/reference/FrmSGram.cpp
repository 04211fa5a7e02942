#include "FrmSGram.h"

#include "controls/TransparentButton.h"
#include "htmlview/PageMenu.h"
#include "htmlview/PageViewer.h"
#include "platform/Codec.h"
#include "reference/Handbook.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"

namespace {

constexpr QSize GrammarSize(496, 307);
constexpr QRect ViewerPlace(14, 48, 468, 200);
constexpr int ButtonTop = 258;

QString GrammarFragment(const std::string& address) {
    // The history keeps the address as the handbook page wrote it; the grammar pages lie in
    // their own folder whatever folder part it names.
    return QStringLiteral("\\s_gram\\") + FromCp1250(PageFileName(address));
}

} // namespace

TSGramForm::TSGramForm(const ScreenKit& kit, HandbookHistory& history,
                       std::function<void(const std::string&)> showInHandbook, QWidget* stage)
    : Screen(kit, GrammarSize, QuitRule::AskToQuit, stage)
    , FrameViewer1(new PageViewer(kit.paths.Messages(), this))
    , btn_back(CreateStandardButton(this, &kit.icons, QPoint(150, ButtonTop), 5,
                                    QStringLiteral("Wstecz")))
    , btn_next(CreateStandardButton(this, &kit.icons, QPoint(214, ButtonTop), 6,
                                    QStringLiteral("Dalej")))
    , btn_Koniec(CreateStandardButton(this, &kit.icons, QPoint(424, ButtonTop), 3,
                                      QStringLiteral("Wyjście")))
    , btn_Left(CreateStandardButton(this, &kit.icons, QPoint(14, ButtonTop), 5, QString()))
    , btn_Right(CreateStandardButton(this, &kit.icons, QPoint(78, ButtonTop), 6, QString()))
    , PopupMenu1(new PageMenu(*FrameViewer1, this))
    , m_history(history)
    , m_showInHandbook(std::move(showInHandbook)) {
    FrameViewer1->setGeometry(ViewerPlace);
    // Stepping through the fixed table of grammar pages has no start when the screen is
    // reached from the handbook's history, so the screen steps through that history alone.
    btn_Left->hide();
    btn_Right->hide();
    connect(btn_back, &TTransparentButton::clicked, this, &TSGramForm::btn_backClick);
    connect(btn_next, &TTransparentButton::clicked, this, &TSGramForm::btn_nextClick);
    connect(btn_Koniec, &TTransparentButton::clicked, this, &QWidget::close);
}

bool TSGramForm::LoadGrammarPage(const std::string& address) {
    return FrameViewer1->LoadPage(Paths().ContentRoot(), GrammarFragment(address));
}

bool TSGramForm::ShowCurrentEntry() {
    if (!LoadGrammarPage(m_history.CurrentPage()))
        return false;
    btn_back->setVisible(m_history.Current() > 1);
    btn_next->setVisible(m_history.Current() < m_history.Length());
    LoadBackground(Paths().ContentPath(QStringLiteral("\\Back\\SGram.bmp")));
    if (!isVisible())
        ShowModal();
    return true;
}

void TSGramForm::btn_backClick() {
    if (!m_history.Back())
        return;
    ShowStep();
}

void TSGramForm::btn_nextClick() {
    if (!m_history.Forward())
        return;
    ShowStep();
}

void TSGramForm::ShowStep() {
    btn_back->setVisible(m_history.Current() > 1);
    btn_next->setVisible(m_history.Current() < m_history.Length());
    const std::string& address = m_history.CurrentPage();
    if (IsGrammarDictionaryPage(address)) {
        LoadGrammarPage(address);
        return;
    }
    // A handbook page is read in the handbook, which lies under this screen.
    close();
    if (m_showInHandbook)
        m_showInHandbook(address);
}

void TSGramForm::hideEvent(QHideEvent* event) {
    ClearBackground();
    Screen::hideEvent(event);
}

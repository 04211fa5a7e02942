/*
 * Implements the literature test chooser: it lists the catalogue's literature tests, pauses the
 * room's idle animations while it is open, and starts every choice from the literature folder.
 */
#include "FrmWybTestLit.h"

#include "controls/TransparentButton.h"
#include "navigation/ChooserLists.h"
#include "navigation/ExerciseFolders.h"
#include "navigation/Launcher.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"
#include "shell/SharedServices.h"

namespace {
constexpr int ListWidth = 453;
} // namespace

TWybTestLitForm::TWybTestLitForm(const ScreenKit& kit, const ChooserData& data, Launcher& launcher,
                                 QWidget* stage)
    : ChooserScreen(kit, data, launcher, QStringLiteral("\\Back\\WybTLit.bmp"), ListWidth,
                    QStringLiteral("O.K."), stage) {}

void TWybTestLitForm::Open() {
    FillList(LiteratureTests(m_data.catalogue));
    m_kit.services.IdleStop();
    ShowModal();
    m_kit.services.IdleRestart();
}

// Every row gets the same icon, whatever the entry.
int TWybTestLitForm::RowIcon(int) const {
    return LiteratureTestIcon;
}

void TWybTestLitForm::StartEntry(int entry) {
    // No name test is made here, unlike in the other choosers.
    m_launcher.StartFromChooser(entry, LiteraturaFolder);
}

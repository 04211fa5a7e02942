#include "FrmWybTestLit.h"

#include "app/Program.h"
#include "controls/TransparentButton.h"
#include "navigation/ChooserLists.h"
#include "navigation/ChooserStart.h"
#include "navigation/ExerciseFolders.h"
#include "shell/SharedServices.h"

namespace {
constexpr int ListWidth = 453;
} // namespace

TWybTestLitForm::TWybTestLitForm(Program& program, QWidget* backdrop)
    : ChooserScreen(program, QStringLiteral("\\Back\\WybTLit.bmp"), ListWidth,
                    QStringLiteral("O.K."), backdrop) {}

void TWybTestLitForm::Open() {
    FillList(LiteratureTests(m_program.Catalogue()));
    m_program.Services().IdleStop();
    ShowModal();
    m_program.Services().IdleRestart();
}

int TWybTestLitForm::RowIcon(int) const {
    return LiteratureTestIcon;
}

void TWybTestLitForm::StartEntry(int entry) {
    StartFromChooser(m_program, entry, LiteraturaFolder);
}

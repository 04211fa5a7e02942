#include "FrmWybTest.h"

#include "app/Program.h"
#include "controls/TransparentButton.h"
#include "navigation/ChooserStart.h"
#include "navigation/ExerciseFolders.h"

namespace {
constexpr int ListWidth = 453;
} // namespace

TWybTestForm::TWybTestForm(Program& program, QWidget* backdrop)
    : ChooserScreen(program, QStringLiteral("\\Back\\WybTest.bmp"), ListWidth,
                    QStringLiteral("Wybierz"), backdrop) {}

void TWybTestForm::Open(const AreaSelection& areas) {
    FillList(TestsOfAreas(m_program.Catalogue(), areas));
    ShowModal();
}

int TWybTestForm::RowIcon(int entry) const {
    return ExerciseRowIcon(m_program.Catalogue().Entry(entry).EntryName);
}

void TWybTestForm::StartEntry(int entry) {
    // Every test listed here has an area, and so a folder; literature stands in for safety.
    const std::string& name = m_program.Catalogue().Entry(entry).EntryName;
    StartFromChooser(m_program, entry, TestChooserFolder(name).value_or(LiteraturaFolder));
}

/*
 * Implements the test chooser: Open fills the list with the tests of the areas passed in and waits
 * until the chooser closes. A chosen test starts from the folder that its name gives.
 */
#include "FrmWybTest.h"

#include "controls/TransparentButton.h"
#include "navigation/ExerciseFolders.h"
#include "navigation/Launcher.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"

namespace {
constexpr int ListWidth = 453;
} // namespace

TWybTestForm::TWybTestForm(const ScreenKit& kit, const ChooserData& data, Launcher& launcher,
                           QWidget* stage)
    : ChooserScreen(kit, data, launcher, QStringLiteral("\\Back\\WybTest.bmp"), ListWidth,
                    QStringLiteral("Wybierz"), stage) {}

void TWybTestForm::Open(const AreaSelection& areas) {
    FillList(TestsOfAreas(m_data.catalogue, areas));
    ShowModal();
}

int TWybTestForm::RowIcon(int entry) const {
    return ExerciseRowIcon(m_data.catalogue.Entry(entry).EntryName);
}

void TWybTestForm::StartEntry(int entry) {
    // Every test listed here has an area, and so a folder; literature stands in for safety.
    const std::string& name = m_data.catalogue.Entry(entry).EntryName;
    // The launcher's result is not used, so the chooser stays open whether the test starts or not.
    m_launcher.StartFromChooser(entry, TestChooserFolder(name).value_or(LiteraturaFolder));
}

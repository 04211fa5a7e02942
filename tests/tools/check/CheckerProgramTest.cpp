/*
 * Runs the built checker program as a child process against installations and compares its exit
 * status and standard output. The demo installation must exit 0 with no error line. A table then
 * covers three more cases: a clean mini installation, one with a bad catalogue field and an empty
 * descriptor, and a missing root. Those expect exit statuses 0, 1 and 2 and exact report text.
 */
#include "CheckedExercises.h"
#include "shell/TextLines.h"
#include "support/MiniInstallation.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <string>

// The built zelmora-check program: its exit status and the lines it prints.
namespace {

struct CheckerRun {
    int exitCode = -1;
    std::string output;
};

// Waits up to 60 seconds. On a timeout the default CheckerRun comes back, and its exitCode of -1
// fails every case's expectation.
CheckerRun RunChecker(const QString& installRoot) {
    QProcess checker;
    checker.start(QStringLiteral(ZELMORA_CHECK_PROGRAM), {installRoot});
    if (!checker.waitForFinished(60000))
        return {};
    return {checker.exitCode(), checker.readAllStandardOutput().toStdString()};
}

TEST(CheckerProgram, TheDemoInstallationChecksClean) {
    const CheckerRun run = RunChecker(QStringLiteral(ZELMORA_DEMO_INSTALL));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find(": error: "), std::string::npos) << run.output;
}

TEST(CheckerProgram, ExitStatusAndReportLines) {
    const MiniInstallation clean;
    WriteOneExercise(clean);
    const MiniInstallation broken;
    broken.tree().write("Zelmora/_Spis.txt", joinCrLf({"odmiana_F =Odmiana=x=(rzecz)= =dwa="}));
    broken.tree().write("Zelmora/1_FL/odmiana_F.fcs", "");
    const std::string brokenCatalogue = (broken.tree().path() / "Zelmora/_Spis.txt").string();
    const std::string emptyDescriptor =
        (broken.tree().path() / "Zelmora/1_FL/odmiana_F.fcs").string();
    // The root names a folder that is never created inside the clean installation, which is what
    // leads to exit status 2.
    const std::string missingRoot = (clean.tree().path() / "brak").string();

    const struct {
        const char* name;
        QString root;
        int exitCode;
        std::string output;
    } cases[] = {
        {"clean", clean.installRoot(), 0, ""},
        {"an error", broken.installRoot(), 1,
         brokenCatalogue +
             ":1: error: waga „dwa” nie jest liczbą całkowitą od 0 do 536870911; "
             "punktowanie tego ćwiczenia się nie powiedzie\n" +
             emptyDescriptor +
             ":1: error: brak wiersza 1 (położenie, czcionka i treść polecenia); "
             "program nie przyjmie tego pliku\n"},
        {"no installation", QString::fromStdString(missingRoot), 2,
         missingRoot + ": error: folder instalacji nie istnieje\n"},
    };
    // Output is compared whole, so the order of the error lines and the exact file paths must
    // match.
    for (const auto& c : cases) {
        const CheckerRun run = RunChecker(c.root);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
        EXPECT_EQ(run.output, c.output) << c.name;
    }
}

} // namespace

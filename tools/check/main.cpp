/*
 * Command-line entry of the checker. It takes exactly one argument, the installation folder, runs
 * CheckInstallation and prints each finding on standard output in the order Report::findings
 * gives. The exit code is the Verdict cast to int, so its values are the 0, 1 and 2 the usage text
 * describes, with Unreadable as 2.
 */
#include "CheckInstallation.h"
#include "Report.h"

#include <QString>

#include <cstring>
#include <iostream>

namespace {

constexpr const char* Usage = R"(Użycie: zelmora-check FOLDER_INSTALACJI

Sprawdza instalację Zelmory tak, jak czyta ją program: Dravik.ini, folder treści, pliki
potrzebne przy starcie, spis ćwiczeń _Spis.txt, listy _Wszyst.txt, _W_1.txt i _FN_1.txt
opisy ćwiczeń (.fcs) w folderach działów, teksty „Jak rozwiązać ćwiczenie” (Info\), strony
dobrych rad (Ravozore\) z ich nagraniami, spis podobizn Facjaty\spis.txt z obrazkami,
rejestr uczniów Login\Logosy.txt oraz plik wyników dane.txt każdego ucznia.

Każdy problem to jeden wiersz na standardowym wyjściu:
  ścieżka:wiersz: error: opis
  ścieżka:wiersz: warning: opis
Problem całego pliku (na przykład brak pliku) nie ma numeru wiersza: „ścieżka: error: opis”.
Ścieżka to prawdziwa ścieżka pliku na dysku, wiersze liczy się od 1.
  error    program odrzuci plik albo coś zawiedzie w czasie pracy ucznia
  warning  program przeczyta to inaczej, niż wygląda

Kod wyjścia: 0 – brak błędów (uwagi mogą być), 1 – są błędy, 2 – instalacji nie da się
odczytać (brak folderu, brak lub zły Dravik.ini, brak folderu treści) albo złe wywołanie.
)";

} // namespace

int main(int argc, char** argv) {
    // Help goes to standard output and exits 0. Any other argument count prints the usage to
    // standard error and exits as Unreadable.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << Usage;
        return 0;
    }
    if (argc != 2) {
        std::cerr << Usage;
        return static_cast<int>(Verdict::Unreadable);
    }
    Report report;
    // The argument is decoded with fromLocal8Bit, as argv holds the path in the local 8-bit
    // encoding.
    const Verdict verdict = CheckInstallation(QString::fromLocal8Bit(argv[1]), report);
    // Findings are printed whatever the verdict, including Unreadable.
    for (const Finding& finding : report.findings())
        std::cout << FormatFinding(finding) << '\n';
    return static_cast<int>(verdict);
}

#include "DragRepaint.h"
#include "OpenExercise.h"

#include "exercises/ExerciseScreen.h"
#include "exercises/przenoszenie/FrmCw_Przenoszenie.h"
#include "exercises/przenoszenie/PrzenoszenieFile.h"
#include "exercises/przenoszenie/PrzenoszenieRegistration.h"

namespace {

// Ten expressions long enough to need the second row, ten definitions of three lines each
// (text in Windows-1250, as the files hold it). Work area at (44, 112).
std::string LargestPrzenoszenieFile() {
    const int count = PrzenoszenieMaxExpressions;
    std::string file = "Ilosc wyraz:" + std::to_string(count) + "\r\nNieuzywane x  :0\r\n";
    for (int k = 1; k <= count; ++k)
        file += "wyra\xbf"
                "enie " +
                std::to_string(k) + "," + std::to_string(count + 1 - k) + "\r\n";
    file += "Szerokosc defini:400\r\nLewo:60\r\nGora:140\r\n";
    for (int k = 1; k <= count; ++k)
        file += "1 definicja nr " + std::to_string(k) +
                ", d\xb3uga na dwa wiersze, bo opisuje poj\xea"
                "cie dok\xb3"
                "adnie i z przyk\xb3"
                "adem <w cudzys\xb3owie>\r\n";
    return file;
}

void OpenLargestPrzenoszenie(benchmark::State& state) {
    OpenWholeScreenRepeatedly(state, PrzenoszenieKindNumber, LargestPrzenoszenieFile());
}

// An expression carried from the top down the column of fields, 40 moves.
void DragDownTheFields(benchmark::State& state) {
    LoneExercise lone(PrzenoszenieKindNumber, LargestPrzenoszenieFile());
    lone.Open();
    auto& screen = static_cast<TCW_PrzenoszenieForm&>(lone.Screen());
    DraggedLabel& label = *screen.Wyr(1);
    DragRepaintRepeatedly(state, screen, label,
                          StraightPath(label.geometry().center(), QPoint(60, 440), 40));
}

} // namespace

BENCHMARK(OpenLargestPrzenoszenie)->Unit(benchmark::kMillisecond);
BENCHMARK(DragDownTheFields)->Unit(benchmark::kMicrosecond);

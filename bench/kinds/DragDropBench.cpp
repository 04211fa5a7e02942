#include "DragRepaint.h"
#include "OpenExercise.h"

#include "exercises/ExerciseScreen.h"
#include "exercises/dragdrop/DragDropFile.h"
#include "exercises/dragdrop/DragDropRegistration.h"
#include "exercises/dragdrop/FrmCw_DragDrop.h"

namespace {

// The largest table the kind takes (8 columns, 20 body rows) under a pool of 36 items, each
// with Polish letters (text in Windows-1250, as the files hold it). The table's corner is the
// benchmark descriptor's work area, (44, 112); the pool wraps above it.
std::string LargestDragDropFile() {
    std::string file = "Kolumny:" + std::to_string(DragDropMaxColumns) +
                       "\r\nWiersz:" + std::to_string(DragDropMaxBodyRows + 1) +
                       "\r\nWysokos:16\r\nSzerokos:60\r\nNaglowki wpis:0\r\n";
    for (int column = 1; column <= DragDropMaxColumns; ++column)
        file += "kol. " + std::to_string(column) + "\r\n";
    file += "Uklad:  0\r\nLewo: 20\r\nGora: 20\r\nSzerokos:520\r\nLiczba wyr:" +
            std::to_string(DragDropMaxItems) + "\r\n";
    for (int item = 0; item < DragDropMaxItems; ++item)
        file += "\xbf\xf3\xb3w " + std::to_string(item + 1) + "," +
                std::to_string(item % DragDropMaxColumns + 1) + "\r\n";
    return file;
}

void OpenLargestDragDrop(benchmark::State& state) {
    OpenWholeScreenRepeatedly(state, DragDropKindNumber, LargestDragDropFile());
}

// An item carried from the pool down across the table to its last column, 40 moves.
void DragAcrossTheTable(benchmark::State& state) {
    LoneExercise lone(DragDropKindNumber, LargestDragDropFile());
    lone.Open();
    auto& screen = static_cast<TCW_DragDropForm&>(lone.Screen());
    DraggedLabel& label = *screen.Item(1);
    DragRepaintRepeatedly(
        state, screen, label,
        StraightPath(label.geometry().center(), QPoint(44 + 7 * 60 + 30, 112 + 20 * 16 + 8), 40));
}

} // namespace

BENCHMARK(OpenLargestDragDrop)->Unit(benchmark::kMillisecond);
BENCHMARK(DragAcrossTheTable)->Unit(benchmark::kMicrosecond);

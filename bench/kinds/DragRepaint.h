#pragma once

#include <benchmark/benchmark.h>

#include <QPoint>

#include <string>
#include <vector>

class DraggedLabel;
class QWidget;

// Drags a label of a shown screen along a path with real mouse events, letting the screen
// repaint after every move, as often as the benchmark asks. Reports the time per move and,
// as counters, how many pixels of the screen each move repainted against the whole screen's.
void DragRepaintRepeatedly(benchmark::State& state, QWidget& screen, DraggedLabel& label,
                           const std::vector<QPoint>& path);

// Opens the exercise file of a kind whose items lie anywhere on the screen as often as the
// benchmark asks, painting the whole screen each time.
void OpenWholeScreenRepeatedly(benchmark::State& state, int kindNumber,
                               const std::string& cp1250File);

// The points of a straight drag in `moves` even steps, the last one at `to`.
std::vector<QPoint> StraightPath(QPoint from, QPoint to, int moves);

#pragma once

#include "exercises/ExerciseScreen.h"
#include "exercises/ustawianie/UstawianieExercise.h"
#include "platform/QtTextMeasure.h"

#include <array>
#include <optional>

class QTimer;
class TFreshOnMouse;
class UstawianieLayout;

// The pair matching exercise: two shuffled columns side by side. The pupil clicks an item in
// each column; the one clicked second moves beside the one clicked first and the row turns
// blue. A check locks the right rows and joins their items with a short line.
class TCW_UstawianieForm : public ExerciseScreen {
    Q_OBJECT

public:
    static constexpr int Capacity = UstawianieMaxPairs;
    // How long both selections show in red before the item moves.
    static constexpr int PairPauseMs = 200;

    TCW_UstawianieForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage);

    void ReadExercise(const ExerciseFiles& files) override;
    void ShowSolution() override;

    // The exercise on show; empty before the first one is loaded.
    const std::optional<UstawianieExercise>& Exercise() const { return m_exercise; }

    // Index k - 1 holds lbl_k: lbl_1 … lbl_10 the left column, lbl_11 … lbl_20 the right one.
    std::array<TFreshOnMouse*, 2 * Capacity> lbl{};
    // Index k - 1 holds sh_k, the line of row k.
    std::array<QWidget*, Capacity> sh{};
    // Runs while a pairing waits to be made; clicks on items are ignored meanwhile.
    QTimer* PairPause;

    // The end of the pause: the item moves into its new row.
    void PairPauseEnded();

protected:
    void TakePendingExercise() override;
    CheckOutcome EvaluateAnswers() override;
    void HideAnsweringControls() override;

private:
    QFont m_font;
    QtTextMeasure m_measure;
    std::optional<UstawianieExercise> m_pending;
    std::optional<UstawianieExercise> m_exercise;
    int m_pendingLeft = 0;
    int m_pendingTop = 0;
    int m_areaLeft = 0;
    int m_areaTop = 0;

    TFreshOnMouse*& Item(UstawianieColumn column, int row);
    void ItemClick(UstawianieColumn column, int row);
    // A pairing the pupil started is made before anything judges or replaces the columns.
    void FinishWaitingPair();
    // Shows every row as the model has it: texts, colours, cursors and lines.
    void ShowRows();
};

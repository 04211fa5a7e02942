#pragma once

#include "exercises/ExerciseScreen.h"
#include "exercises/przypadki/PrzypadkiExercise.h"
#include "exercises/przypadki/PrzypadkiLayout.h"
#include "platform/QtTextMeasure.h"

#include <QImage>

#include <array>
#include <optional>

class QLineEdit;

// The declension table: up to five words through the seven cases, typed cell by cell into an
// edit box that moves over the table; in the marking mode the letters of the right forms are
// then clicked.
class TCW_PrzypadkiForm : public ExerciseScreen {
    Q_OBJECT

public:
    static constexpr int EditBoxHeight = 20;

    TCW_PrzypadkiForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage);

    void ReadExercise(const ExerciseFiles& files) override;
    void ShowSolution() override;

    // The exercise on show; empty before the first one is loaded.
    const std::optional<PrzypadkiExercise>& Exercise() const { return m_exercise; }
    // Where the table's cells lie in DXRamka.
    const PrzypadkiLayout& Layout() const { return *m_layout; }

    QLineEdit* Edit1;
    std::array<QLabel*, PrzypadkiFile::MaxColumns> lbl_Naglowek{};
    QLabel* lbl_Wyraz;

protected:
    void TakePendingExercise() override;
    CheckOutcome EvaluateAnswers() override;
    void HideAnsweringControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pending {
        PrzypadkiExercise Exercise;
        PrzypadkiLayout Layout;
        QPoint AreaTopLeft;
        QImage Face;
    };

    QFont m_font;
    QFont m_boldFont;
    QFont m_caseFont;
    QtTextMeasure m_measure;
    QtTextMeasure m_boldMeasure;
    std::optional<Pending> m_pending;
    std::optional<PrzypadkiExercise> m_exercise;
    std::optional<PrzypadkiLayout> m_layout;
    QPoint m_area;
    QImage img_pomoc; // the cell face picture
    QString m_stageTwoInstruction;

    QString FacePicturePath(const std::string& pictureName) const;
    void DXRamkaPaint(QPainter& painter);
    void DXRamkaMouseDown(QPoint position, Qt::MouseButton button);
    void DXRamkaMouseMove(QPoint position);
    // The edit box's text into the current cell, whole.
    void StoreEditBox();
    void PlaceEditBox();
    void Edit1Enter();
    void MoveFromKey(void (PrzypadkiExercise::*move)());
    const TextMeasure& CellMeasure() const;
};

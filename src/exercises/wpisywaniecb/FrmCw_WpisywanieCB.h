/*
 * Declares the typing and choosing screen and the state it carries between reading and showing an
 * exercise. ReadExercise fills m_pending with everything that can fail to load.
 * TakePendingExercise moves that into m_exercise and m_layout, which the paint, mouse and key
 * handlers then read. One edit box serves all rows, while each row has its own drop-down cell and
 * face label.
 */
#pragma once

#include "exercises/ExerciseScreen.h"
#include "exercises/wpisywaniecb/WpisywanieCBExercise.h"
#include "exercises/wpisywaniecb/WpisywanieCBLayout.h"
#include "platform/QtTextMeasure.h"

#include <QImage>

#include <array>
#include <optional>

class DropDownCell;
class QLineEdit;

// The typing and choosing table: per row a prompt, a word to type and a word to pick from a
// drop-down list, judged together; in the marking mode the letters of the typed words are
// then clicked.
class TCW_WpisywanieCBForm : public ExerciseScreen {
    Q_OBJECT

public:
    TCW_WpisywanieCBForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage);

    void ReadExercise(const ExerciseFiles& files) override;
    void ShowSolution() override;

    // Empty until TakePendingExercise has run.
    const std::optional<WpisywanieCBExercise>& Exercise() const { return m_exercise; }
    // Dereferences m_layout, so it is valid only after TakePendingExercise.
    const WpisywanieCBLayout& Layout() const { return *m_layout; }

    QLineEdit* Edit1;
    // Indexed by row from 0; all MaxRows cells are made in the constructor.
    std::array<DropDownCell*, WpisywanieCBFile::MaxRows> cb{};
    QLabel* lbl_TytulWpi;
    QLabel* lbl_TytulCB;

protected:
    void TakePendingExercise() override;
    CheckOutcome EvaluateAnswers() override;
    void HideAnsweringControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Pending {
        WpisywanieCBExercise Exercise;
        WpisywanieCBLayout Layout;
        int AreaWidth;
        std::optional<QImage> Marker;
        QImage Face;
        QImage Panel;
    };

    QFont m_font;
    QFont m_boldFont;
    QtTextMeasure m_measure;
    QtTextMeasure m_boldMeasure;
    std::array<QLabel*, WpisywanieCBFile::MaxRows> m_faces{};
    // Filled by ReadExercise and emptied by TakePendingExercise.
    std::optional<Pending> m_pending;
    std::optional<WpisywanieCBExercise> m_exercise;
    std::optional<WpisywanieCBLayout> m_layout;
    QString m_stageTwoInstruction;

    int FaceHeight() const;
    void DXRamkaPaint(QPainter& painter);
    void DXRamkaMouseDown(QPoint position, Qt::MouseButton button);
    void DXRamkaMouseMove(QPoint position);
    void Edit1Change(const QString& text);
    void PlaceEditBox();
    void MoveToRow(void (WpisywanieCBExercise::*move)());
    void Opened(int row);
    void Picked(int row, int index);
    void CloseLists();
    void ShowChoices();
};

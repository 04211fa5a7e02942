#pragma once

#include "exercises/ExerciseKinds.h"
#include "exercises/ExerciseScreen.h"
#include "exercises/wpisywaniewyr/WpisywanieWyrExercise.h"
#include "platform/QtTextMeasure.h"

#include <QImage>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;

// The typed expressions exercise: bold prompts one under the other, each with a field to its
// right. The pupil types into an edit box over the current field; a field is judged the moment
// it is left, and the exercise is solved when the last field locks.
class TCW_WpisywanieWyrForm : public ExerciseScreen {
    Q_OBJECT

public:
    static constexpr int MaxItems = WpisywanieWyrFile::MaxItems;

    TCW_WpisywanieWyrForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage);

    void ReadExercise(const ExerciseFiles& files) override;
    void ShowSolution() override;
    void AfterStart() override;

    // The exercise on show; empty before the first one is loaded.
    const std::optional<WpisywanieWyrExercise>& Exercise() const { return m_exercise; }

    std::array<QLabel*, MaxItems> Lbl{};  // Lbl_1 .. Lbl_12
    std::array<QLabel*, MaxItems> Odp{};  // Odp_1 .. Odp_12
    std::array<QLabel*, MaxItems> back{}; // back_1 .. back_12
    QLineEdit* Edit1;
    QImage img_pod;

protected:
    void TakePendingExercise() override;
    CheckOutcome EvaluateAnswers() override;
    void HideAnsweringControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pending {
        WpisywanieWyrExercise Exercise;
        WorkAreaGeometry WorkArea;
        QImage FieldPicture;
    };

    QFont m_promptFont;
    QFont m_fieldFont;
    QtTextMeasure m_promptMeasure;
    std::optional<Pending> m_pending;
    std::optional<WpisywanieWyrExercise> m_exercise;
    WorkAreaGeometry m_workArea{};

    void Odp_1Click(int item);
    void Edit1Change(const QString& text);
    // Enter, Tab, Down and Up: judge the field being left, then go on round the open fields.
    void LeaveField(void (WpisywanieWyrExercise::*move)());
    // Judges the current field; runs the solved ending when it was the last. True if solved.
    bool JudgeCurrentField();
    // The edit box over the current field with the field's text, selected.
    void PlaceEditBox(bool focus);
    // Every field shows its text, colour and cursor as the model holds them.
    void ShowFields();
    QString FieldPicturePath(const std::string& pictureName) const;
};

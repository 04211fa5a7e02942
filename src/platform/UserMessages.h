#pragma once

#include "shell/ProblemReport.h"

#include <QString>

class ContentError;

// How the program speaks to the user outside its screens: plain message boxes and the beep.
// Screens and services reach it through the Program, so tests can listen instead of blocking
// on a modal box. The model's problems come out as plain message boxes too.
class UserMessages : public ProblemReport {
public:
    virtual void showMessage(const QString& text) = 0;
    // A message box with a title of its own, such as the login screens' "UWAGA !!!".
    virtual void showTitledMessage(const QString& /*title*/, const QString& text) {
        showMessage(text);
    }
    virtual void beep() = 0;

    void ReportContentError(const ContentError& error) final;
    void ReportProblem(const std::string& text) final;
};

// Message boxes titled with the program's name, and the system beep.
class DesktopMessages final : public UserMessages {
public:
    void showMessage(const QString& text) override;
    void showTitledMessage(const QString& title, const QString& text) override;
    void beep() override;
};

// A file fault told the pupil's way: which file, which line, what is wrong.
QString DescribeContentError(const ContentError& error);

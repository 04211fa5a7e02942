#pragma once

#include "platform/UserMessages.h"

#include <QStringList>

// Listens to what the program would show in message boxes, without blocking a test.
class RecordingMessages final : public UserMessages {
public:
    void showMessage(const QString& text) override { shown.append(text); }
    void showTitledMessage(const QString& title, const QString& text) override {
        titles.append(title);
        shown.append(text);
    }
    void beep() override { ++beeps; }

    QStringList shown;
    QStringList titles; // of the titled ones, in order
    int beeps = 0;
};

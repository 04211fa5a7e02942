#pragma once

#include "platform/UserMessages.h"

#include <QStringList>

// Listens to what the program would show in message boxes, without blocking a test.
class RecordingMessages final : public UserMessages {
public:
    void showMessage(const QString& text) override { shown.append(text); }
    void beep() override { ++beeps; }

    QStringList shown;
    int beeps = 0;
};

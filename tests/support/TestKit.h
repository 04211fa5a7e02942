#pragma once

#include "RecordingMessages.h"
#include "controls/MyImageList.h"
#include "shell/ProgramPaths.h"
#include "shell/QuitControl.h"
#include "shell/ScreenKit.h"
#include "shell/SharedServices.h"

// What a screen needs to be made, without a whole program: paths into no installation,
// messages that are listened to, the shared sounds, an empty button picture list, and the
// ways to end counted instead of taken.
struct TestKit final : QuitControl {
    RecordingMessages messages;
    ProgramPaths paths{QStringLiteral("/nonexistent/"), messages};
    SharedServices services{paths.ContentRoot(), messages};
    TMyImageList icons;
    ScreenKit kit{paths, services, icons, *this};
    int quitQuestions = 0;
    int endings = 0;

    void ConfirmQuit() override { ++quitQuestions; }
    void EndProgram() override { ++endings; }
    bool Ended() const override { return endings > 0; }
};

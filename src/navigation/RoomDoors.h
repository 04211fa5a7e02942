#pragma once

class QTimer;
struct Pupil;
struct RunningExercise;
struct Settings;

// What the main room opens, and what it reads for its quarter-of-an-hour comment.
class RoomDoors {
public:
    virtual ~RoomDoors() = default;
    // The choosers and the best pupils; each returns once its screen has closed.
    virtual void OpenExerciseChooser() = 0;
    virtual void OpenLiteratureTestChooser() = 0;
    virtual void OpenTopTen() = 0;
    // The dictionary chooser; returns once it has closed.
    virtual void OpenDictionaries() = 0;
    // The handbook at its start page; it stays open beside the room.
    virtual void OpenHandbook() = 0;
    // The settings screen; returns once it has closed.
    virtual void OpenSettings() = 0;
    // The credits page; it stays open beside the room.
    virtual void OpenAbout() = 0;
    // The essay chooser; it stays open beside the room.
    virtual void OpenEssayChooser() = 0;
    // The multimedia chooser; returns once it has closed.
    virtual void OpenMultimedia() = 0;
    // The room has come up after sign-in: the login screen goes, the ranking is worked out.
    virtual void RoomShown() = 0;
};

// The state the room's exercise-timer comment depends on.
struct RoomState {
    RunningExercise& running;
    const Settings& settings;
    const Pupil& pupil;
    // Ticks after fifteen minutes on one exercise while its screen stays active.
    QTimer& exerciseTimer;
};

#pragma once

#include <QString>

class ExerciseCatalogue;
class ExerciseEndings;
class ExerciseScreen;
class RandomSource;
struct RunningExercise;
struct Settings;

// What an exercise screen reaches beyond itself: the running position in the catalogue, the
// endings of a check, the next exercise of a test, the panels its buttons open, the question
// before leaving, and the timer that counts its quarter of an hour.
class ExerciseSession {
public:
    virtual ~ExerciseSession() = default;
    virtual RunningExercise& Running() = 0;
    virtual const ExerciseCatalogue& Catalogue() const = 0;
    virtual ExerciseEndings& Endings() = 0;
    // The screen of the exercise that runs.
    virtual ExerciseScreen* ActiveExerciseForm() const = 0;
    // Starts an exercise from its descriptor below InstallRoot; false, reported, when it
    // cannot start.
    virtual bool StartExercise(const QString& descriptorFragment) = 0;
    // The how-to panel with a kind's instruction file below InstallRoot.
    virtual void ShowInstruction(const QString& instructionFile) = 0;
    // The advice panel at the running exercise's first advice page.
    virtual void ShowAdvice() = 0;
    // The biographies the running exercise names, in the dictionary page screen beside it.
    // Nothing where no dictionary screens are made (an exercise run alone).
    virtual void ShowBiographies() {}
    // The handbook at the running entry's page. Nothing where no handbook is made.
    virtual void OpenHandbookAtPage() {}
    // The question dialog over its picture; 1 for yes.
    virtual int Ask(const QString& picture, const QString& question) = 0;
    // The exercise's screen became the active one, or stopped being so.
    virtual void ExerciseActive(bool active) = 0;
    // Whether the signed-in pupil is a boy: some comments speak to boys only.
    virtual bool PupilIsMan() const = 0;
    // Where the exercises' random choices (which narrator comments) come from.
    virtual RandomSource& Random() = 0;
    // The settings as they stand: whether the narrators comment during an exercise.
    virtual const Settings& CurrentSettings() const = 0;
};

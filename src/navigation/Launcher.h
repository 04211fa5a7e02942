#pragma once

#include <QString>

#include <cstddef>
#include <string_view>

class ExerciseScreen;
class ProgramPaths;
class ResultTable;
class SharedServices;
struct AdviceList;
struct DictionaryPageList;
struct MultimediaList;
struct RunningExercise;
struct StartUpLists;

// The exercise screens as the launcher prepares them, held by the program.
class ExerciseScreens {
public:
    virtual ~ExerciseScreens() = default;
    // The screen of an exercise kind.
    virtual ExerciseScreen* ExerciseForm(int kindNumber) const = 0;
    virtual ExerciseScreen* ActiveExerciseForm() const = 0;
    virtual void SetActiveExerciseForm(ExerciseScreen* screen) = 0;
    // The handbook button of every exercise screen that follows the exercise's area.
    virtual void SetBookButtonsVisible(bool visible) = 0;
    // The advice panel's paging, for an exercise with this many advice pages.
    virtual void PrepareAdvicePaging(std::size_t pages) = 0;
    // The fifteen minutes on one exercise start anew.
    virtual void RestartExerciseTimer() = 0;
};

// What the launcher reads and fills as an exercise starts.
struct LaunchState {
    const StartUpLists& lists;
    RunningExercise& running;
    ResultTable& results;
    AdviceList& advice;
    MultimediaList& multimedia;
    DictionaryPageList& dictionaryPages;
};

// Opens exercises: reads a descriptor (a fragment below InstallRoot such as
// "\1_FL\nie_F.fcs"), prepares its kind's screen — background, instruction, work area,
// buttons, advice, attachments — loads the exercise file and shows the screen. A descriptor,
// picture or exercise file that cannot be used is reported and changes nothing: the answer
// is false and the screen that was up stays as it was.
class Launcher {
public:
    Launcher(const ProgramPaths& paths, SharedServices& services, const LaunchState& state,
             ExerciseScreens& screens)
        : m_paths(paths)
        , m_services(services)
        , m_state(state)
        , m_screens(screens) {}

    bool StartExercise(const QString& descriptorFragment);

    // Starts a catalogue entry as every chooser does: the entry becomes the running one from
    // its own exercise (position 0), whose descriptor is `folder` (such as "\1_FL\") + its
    // name + ".fcs"; once the exercise is up, the start is recorded in the pupil's results
    // with today's date (RecordStart). An exercise that cannot be started changes neither the
    // running position nor the pupil's results, so a broken file never costs the pupil the
    // points of an earlier run.
    bool StartFromChooser(int entry, std::string_view folder);

    // Lists the biographies the running position names again (and the named one's multimedia
    // pages), as the biography button does before it opens them. Answers whether there are any.
    bool PrepareExerciseBiographies();
    // Lists the multimedia pages the running position names again, as the multimedia button
    // does before it opens them: a biography opened meanwhile may have put its own there.
    // Answers whether there are any.
    bool PrepareExerciseMultimedia();

private:
    const ProgramPaths& m_paths;
    SharedServices& m_services;
    LaunchState m_state;
    ExerciseScreens& m_screens;

    // The attachment field of the position that runs: the entry's own or its component's.
    std::string RunningAttachments() const;
};

/*
 * Builds one exercise screen of a registered kind outside the program and times opening it.
 * LoneExercise writes a descriptor, the exercise file and the drop-down pictures into a temporary
 * folder, creates the kind's screen through its registration with a session whose callbacks do
 * nothing, and sets the work area to (44, 112, 496, 330). Open reads and loads the file;
 * OpenExerciseRepeatedly repeats that and renders only the work area into an offscreen image.
 */
#include "OpenExercise.h"

#include "controls/MyImageList.h"
#include "controls/PaintBox.h"
#include "exercises/ExerciseEndings.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/ExerciseScreen.h"
#include "exercises/ExerciseSession.h"
#include "exercises/KindRegistry.h"
#include "navigation/Catalogue.h"
#include "navigation/RunningExercise.h"
#include "platform/UserMessages.h"
#include "shell/ProgramPaths.h"
#include "shell/QuitControl.h"
#include "shell/ScreenKit.h"
#include "shell/Settings.h"
#include "shell/SharedServices.h"
#include "users/RandomSource.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

// Drops every message and beep.
class SilentMessages final : public UserMessages {
public:
    void showMessage(const QString&) override {}
    void beep() override {}
};

class NoEndings final : public ExerciseEndings {
public:
    void RecordResult(bool, bool) override {}
    bool WrongAnswerComment(int) override { return false; }
    void SetSummaryKind(int) override {}
    void ShowPraisePanel() override {}
    void ShowAnswerPanel(int) override {}
};

// An exercise that runs by itself, outside any catalogue, with nobody to answer to.
class LoneSession final : public ExerciseSession, public QuitControl {
public:
    // Fixed answers throughout: no exercise may be started, Ask returns 0, no form is active and
    // the program is never ended.
    RunningExercise& Running() override { return m_running; }
    const ExerciseCatalogue& Catalogue() const override { return m_catalogue; }
    ExerciseEndings& Endings() override { return m_endings; }
    ExerciseScreen* ActiveExerciseForm() const override { return nullptr; }
    bool StartExercise(const QString&) override { return false; }
    void ShowInstruction(const QString&) override {}
    void ShowAdvice() override {}
    int Ask(const QString&, const QString&) override { return 0; }
    void ExerciseActive(bool) override {}
    bool PupilIsMan() const override { return false; }
    RandomSource& Random() override { return m_random; }
    const Settings& CurrentSettings() const override { return m_settings; }
    void ConfirmQuit() override {}
    void EndProgram() override {}
    bool Ended() const override { return false; }

private:
    RunningExercise m_running;
    ExerciseCatalogue m_catalogue;
    NoEndings m_endings;
    SystemRandom m_random;
    Settings m_settings;
};

void WriteBenchFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    // Throws when the file cannot be opened or fewer bytes than given were written; QFile closes
    // it when it leaves scope.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()))
        throw std::runtime_error("cannot write the benchmark's files");
}

// The drop-down kinds read the cell, list and marker pictures the descriptor names (its
// defaults) from the content's "Back" folder; plain fields of the size the demo paints.
void WriteDropDownPictures(const QString& contentRoot) {
    // Each picture is one solid colour at the given pixel size, saved as BMP.
    const struct {
        const char* name;
        QSize size;
        QRgb colour;
    } pictures[] = {{"_PCb_def.bmp", {260, 24}, qRgb(255, 238, 168)},
                    {"_CB_def.bmp", {260, 260}, qRgb(135, 195, 130)},
                    {"trojkat-01.bmp", {10, 9}, qRgb(40, 100, 210)}};
    // mkpath creates Back when it is missing, so each save below has a folder to write into.
    QDir(contentRoot).mkpath(QStringLiteral("Back"));
    for (const auto& picture : pictures) {
        QImage image(picture.size, QImage::Format_RGB32);
        image.fill(picture.colour);
        if (!image.save(contentRoot + QStringLiteral("/Back/") + QLatin1String(picture.name),
                        "BMP"))
            throw std::runtime_error("cannot write the benchmark's pictures");
    }
}

} // namespace

struct LoneExercise::Parts {
    QTemporaryDir root;
    SilentMessages messages;
    ProgramPaths paths;
    SharedServices services;
    TMyImageList icons;
    LoneSession session;
    ScreenKit kit;
    std::unique_ptr<ExerciseScreen> screen;
    ExerciseFiles files;

    // Members are initialised in declaration order: root exists before paths takes its path,
    // messages before the two members given it, and paths before services reads ContentRoot;
    // destruction runs in reverse, so the screen goes before the kit and session it was made with,
    // and root, which deletes the folder, goes last.
    Parts()
        : paths(root.path() + QDir::separator(), messages)
        , services(paths.ContentRoot(), messages)
        , kit{paths, services, icons, session}
        , files(root.path(), QStringLiteral("\\BENCH_F.fcs")) {}
};

LoneExercise::LoneExercise(int kindNumber, const std::string& cp1250File)
    : m_parts(std::make_unique<Parts>()) {
    // An unknown kind number throws before any file is written.
    const KindRegistration* registration = RegistrationOf(kindNumber);
    if (!registration)
        throw std::invalid_argument("no registered kind " + std::to_string(kindNumber));
    const ExerciseKind& kind = KindByNumber(kindNumber);
    // Kinds that wrap their text read the work area from the descriptor before they show.
    const std::string descriptor =
        std::string("Polecenie:20,20,500,MS Sans Serif,10,Bench\r\nRamka:44,112,496,330\r\n"
                    "Tlo:tlo01\r\nObrazki:   aaa\r\nTemat:   bench\r\nDobre rady: 0\r\nR: ") +
        kind.KindName + "\r\n";
    const QTemporaryDir& root = m_parts->root;
    // The content root is the temporary folder itself, where the pictures and both files below are
    // written.
    m_parts->paths.SetContentRoot(root.path());
    WriteDropDownPictures(root.path());
    WriteBenchFile(root.filePath(QStringLiteral("BENCH_F.fcs")), descriptor);
    // The exercise file has the descriptor's base name with the kind's own extension.
    WriteBenchFile(root.filePath(QStringLiteral("BENCH_F") + QString::fromLatin1(kind.Extension)),
                   cp1250File);
    m_parts->screen = registration->CreateScreen(m_parts->kit, m_parts->session, nullptr);
    // The same rectangle as the descriptor's Ramka line.
    m_parts->screen->DXRamka->setGeometry(44, 112, 496, 330);
}

LoneExercise::~LoneExercise() = default;

ExerciseScreen& LoneExercise::Screen() {
    return *m_parts->screen;
}

void LoneExercise::Open() {
    // Each call runs both steps again, so every benchmark iteration times the reading as well as
    // the loading.
    m_parts->screen->ReadExercise(m_parts->files);
    m_parts->screen->LoadExercise();
}

void OpenExerciseRepeatedly(benchmark::State& state, int kindNumber,
                            const std::string& cp1250File) {
    LoneExercise lone(kindNumber, cp1250File);
    ExerciseScreen& screen = lone.Screen();
    // Sized to the work area alone: 496 × 330 pixels for the geometry set in the constructor.
    QImage frame(screen.DXRamka->size(), QImage::Format_ARGB32_Premultiplied);

    // The source region is in screen coordinates and the target offset is the origin, so the work
    // area's corner at (44, 112) lands at the frame's (0, 0).
    for (auto _ : state) {
        lone.Open();
        // The screen within the work area: the paint box and whatever widgets a kind places
        // over it (question labels, answer boxes).
        screen.render(&frame, QPoint(), QRegion(screen.DXRamka->geometry()));
        benchmark::DoNotOptimize(frame.constBits());
    }
}

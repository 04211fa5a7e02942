/*
 * Starts exercises. StartExercise checks the descriptor fragment against the root, parses the
 * descriptor, looks up its kind, loads the background and lets the kind's screen read its exercise
 * file; each of these steps that fails shows a message and returns false before the running state
 * or the shared lists are touched. Only after that does it reset the running flags, fill the
 * advice and attachment lists, lay out the screen and show it in the order the kind asks for.
 * StartFromChooser sets the running entry first, because the attachments are looked up from it,
 * and puts it back on failure. The two Prepare methods redo the attachment lookup through the same
 * RunningAttachments.
 */
#include "Launcher.h"

#include "controls/PaintBox.h"
#include "controls/TransparentButton.h"
#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/ExerciseScreen.h"
#include "navigation/AdviceList.h"
#include "navigation/Areas.h"
#include "navigation/Attachments.h"
#include "navigation/EntryStart.h"
#include "navigation/ExerciseDescriptor.h"
#include "navigation/LoadCatalogue.h"
#include "navigation/RunningExercise.h"
#include "platform/Codec.h"
#include "platform/Pictures.h"
#include "platform/TextFiles.h"
#include "platform/UserMessages.h"
#include "shell/ContentError.h"
#include "shell/ProgramPaths.h"
#include "shell/RootedFragment.h"
#include "shell/SharedServices.h"
#include "users/ResultTable.h"

#include <QDate>
#include <QLabel>

namespace {

// The descriptor gives the instruction's left, top and width, but every instruction label gets
// this same height.
constexpr int InstructionHeight = 115;

void PlaceInstruction(QLabel& label, const ExerciseDescriptor& descriptor) {
    // The point size becomes pixels rounded to the nearest (36 is half of 72): 11 points give
    // (1056 + 36) / 72 = 15 pixels, where plain truncation of 1056 / 72 would give 14.
    QFont font(FromCp1250(descriptor.InstructionFont));
    // Sizes are in points on a 96-dpi screen, as the content was laid out.
    font.setPixelSize((descriptor.InstructionFontSize * 96 + 36) / 72);
    font.setBold(true);
    label.setFont(font);
    label.setGeometry(descriptor.InstructionLeft, descriptor.InstructionTop,
                      descriptor.InstructionWidth, InstructionHeight);
    label.setText(FromCp1250(descriptor.InstructionText));
}

// Moves and sizes the exercise frame DXRamka from the descriptor's four work-area numbers, shaped
// by the kind's WorkAreaRule through the overload of the same name.
void PlaceWorkArea(ExerciseScreen& screen, const ExerciseKind& kind,
                   const ExerciseDescriptor& descriptor) {
    // For these kinds the frame keeps whatever geometry it already had.
    if (kind.WorkArea == WorkAreaRule::Untouched)
        return;
    const WorkAreaGeometry area =
        PlaceWorkArea(kind.WorkArea, descriptor.WorkAreaLeft, descriptor.WorkAreaTop,
                      descriptor.WorkAreaWidth, descriptor.WorkAreaHeight);
    // Kinds that do not take the height draw down to the window's lower edge.
    const int height = kind.WorkAreaHeight ? area.Height : screen.height() - area.Top;
    // With area.Top at 200 on a screen 600 high, a kind without WorkAreaHeight gets a frame 400
    // high, whatever height the descriptor gave.
    screen.DXRamka->setGeometry(area.Left, area.Top, area.Width, height);
    screen.DXRamka->update();
}

} // namespace

// CurrentEntry is 1-based, so 0 or anything past the catalogue's end gives an empty field and no
// attachments. Position 0 answers the entry's own field, position n answers component n - 1, and a
// position past the last component again answers empty.
std::string Launcher::RunningAttachments() const {
    const RunningExercise& running = m_state.running;
    const ExerciseCatalogue& catalogue = m_state.lists.Catalogue;
    if (running.CurrentEntry < 1 || running.CurrentEntry > catalogue.Count())
        return {};
    const CatalogueEntry& entry = catalogue.Entry(running.CurrentEntry);
    if (running.TestPosition == 0)
        return entry.EntryAttachments;
    if (running.TestPosition > entry.ComponentCount())
        return {};
    return entry.Components[static_cast<std::size_t>(running.TestPosition - 1)]
        .ComponentAttachments;
}

bool Launcher::StartExercise(const QString& descriptorFragment) {
    UserMessages& messages = m_paths.Messages();
    // The fragment is checked in its Windows-1250 form before any file is opened.
    if (!StaysInsideRoot(ToCp1250(descriptorFragment))) {
        messages.showMessage(QString::fromStdString(
            LeavesRootProblem("Opis ćwiczenia", descriptorFragment.toStdString())));
        return false;
    }
    const ExerciseFiles files(m_paths.InstallRoot(), descriptorFragment);
    ExerciseDescriptor descriptor;
    try {
        const QString path = files.Descriptor();
        descriptor = ExerciseDescriptor::Parse(ReadTextLines(path), path.toStdString());
    } catch (const ContentError& error) {
        messages.showMessage(DescribeContentError(error));
        return false;
    }
    // KindByName answers null for a name the kind table does not know.
    const ExerciseKind* kind = KindByName(descriptor.KindName);
    if (!kind) {
        messages.showMessage(
            QStringLiteral("Nieznany rodzaj ćwiczenia „%1” w pliku %2 (wiersz 7).")
                .arg(FromCp1250(PrintableMessage(descriptor.KindName)), files.Descriptor()));
        return false;
    }
    // Every kind of the table is registered, so every kind has its screen.
    ExerciseScreen* screen = m_screens.ExerciseForm(kind->KindNumber);
    const QString backgroundPath =
        files.Background(m_paths.ContentRoot(), FromCp1250(descriptor.BackgroundName));
    // The picture is loaded before the screen reads its exercise, so a missing picture stops the
    // start before the screen has read anything.
    const QImage background = LoadPicture(backgroundPath);
    if (background.isNull()) {
        messages.showMessage(QStringLiteral("Nie można wczytać obrazka „%1”.").arg(backgroundPath));
        return false;
    }
    try {
        screen->ReadExercise(files);
    } catch (const ContentError& error) {
        messages.showMessage(DescribeContentError(error));
        return false;
    }

    // Past this point nothing can fail: the per-exercise flags, the attempt count and the shared
    // comment count start from zero for the new exercise.
    RunningExercise& running = m_state.running;
    running.HasMultimedia = false;
    running.HasBiography = false;
    running.TimerCommentGiven = false;
    running.CommentShown = false;
    running.AttemptNumber = 0;
    m_services.CommentCount = 0;
    // The part after the last backslash, without its last four characters: "\1_FL\nie_F.fcs" gives
    // "nie_F". A fragment with no backslash is taken whole, since lastIndexOf answers -1.
    const QString fileName =
        descriptorFragment.mid(descriptorFragment.lastIndexOf(QLatin1Char('\\')) + 1);
    running.CurrentExerciseName = ToCp1250(fileName.chopped(4));
    m_state.advice = AdviceList{descriptor.AdviceList, 1};
    m_screens.PrepareAdvicePaging(descriptor.AdviceList.size());
    // The attachments come from the running position, so a caller must set CurrentEntry and
    // TestPosition before the start, as StartFromChooser does.
    const std::string attachments = RunningAttachments();
    running.HasMultimedia = ::PrepareExerciseMultimedia(attachments, m_state.multimedia);
    running.HasBiography =
        ::PrepareExerciseBiographies(attachments, m_state.lists.References.DictionaryIndex,
                                     m_state.dictionaryPages, m_state.multimedia);
    m_screens.SetBookButtonsVisible(!IsLiteraturePath(ToCp1250(descriptorFragment)));
    m_screens.RestartExerciseTimer();

    screen->SetBackgroundImage(background);
    PlaceInstruction(*screen->lbl_Polecenie, descriptor);
    PlaceWorkArea(*screen, *kind, descriptor);
    screen->btn_Ravozore->setVisible(!descriptor.AdviceList.empty());
    // The check button is only ever shown here; for kinds without it, its visibility is left as it
    // was.
    if (kind->ShowsCheckButton)
        screen->btn_sprawdz->show();
    screen->btn_Multimedia->setVisible(running.HasMultimedia);
    screen->btn_SBiog->setVisible(running.HasBiography);
    screen->btn_Next->hide();

    // The kind decides whether LoadExercise runs before or after show(). With
    // LoadThenShowIfHidden, show() is skipped when the screen is already visible after loading.
    switch (kind->Order) {
    case ShowOrder::ShowThenLoad:
        screen->show();
        screen->LoadExercise();
        break;
    case ShowOrder::LoadThenShow:
        screen->LoadExercise();
        screen->show();
        break;
    case ShowOrder::LoadThenShowIfHidden:
        screen->LoadExercise();
        if (!screen->isVisible())
            screen->show();
        break;
    }
    screen->BringToFront();
    screen->AfterStart();
    m_screens.SetActiveExerciseForm(screen);
    // KindNumber is written only once the screen is up and active.
    running.KindNumber = kind->KindNumber;
    return true;
}

// Overwrites HasBiography. The shared multimedia list is handed in as well, so it can change here
// too.
bool Launcher::PrepareExerciseBiographies() {
    m_state.running.HasBiography =
        ::PrepareExerciseBiographies(RunningAttachments(), m_state.lists.References.DictionaryIndex,
                                     m_state.dictionaryPages, m_state.multimedia);
    return m_state.running.HasBiography;
}

bool Launcher::PrepareExerciseMultimedia() {
    m_state.running.HasMultimedia =
        ::PrepareExerciseMultimedia(RunningAttachments(), m_state.multimedia);
    return m_state.running.HasMultimedia;
}

// `entry` is looked up in the catalogue before anything checks it, so it must be a valid 1-based
// index.
bool Launcher::StartFromChooser(int entry, std::string_view folder) {
    const CatalogueEntry& catalogueEntry = m_state.lists.Catalogue.Entry(entry);
    RunningExercise& running = m_state.running;
    // The old position is kept because StartExercise reads the new one through RunningAttachments,
    // and a failed start must leave the old one in place.
    const int previousEntry = running.CurrentEntry;
    const int previousPosition = running.TestPosition;
    running.CurrentEntry = entry;
    running.TestPosition = 0;
    // With folder "\1_FL\" and entry name "nie_F" this gives "\1_FL\nie_F.fcs".
    const QString descriptor =
        FromCp1250(folder) + FromCp1250(catalogueEntry.EntryName) + QStringLiteral(".fcs");
    if (!StartExercise(descriptor)) {
        running.CurrentEntry = previousEntry;
        running.TestPosition = previousPosition;
        return false;
    }
    // The start is recorded only after the exercise is up, so a failed start leaves the results
    // untouched.
    const QDate today = QDate::currentDate();
    RecordStart(m_state.results, entry, catalogueEntry,
                ShortDate(today.year(), today.month(), today.day()));
    return true;
}

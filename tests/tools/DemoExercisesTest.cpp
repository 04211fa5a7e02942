#include "DemoTree.h"

#include "exercises/ExerciseFiles.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/KindRegistry.h"
#include "exercises/spacje/SpacjeFile.h"
#include "exercises/truefalse/TrueFalseFile.h"
#include "exercises/truefalse/TrueFalseLayout.h"
#include "exercises/zazlit/ZazLitExercise.h"
#include "exercises/zazlit/ZazLitFile.h"
#include "exercises/zazlit/ZazLitLayout.h"
#include "navigation/Catalogue.h"
#include "navigation/ExerciseDescriptor.h"
#include "navigation/ExerciseFolders.h"
#include "platform/Codec.h"
#include "platform/ContentPath.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/QtTextMeasure.h"
#include "shell/ContentError.h"
#include "shell/TextServices.h"
#include "users/Scoring.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

// The demo's exercises as the launcher and the spaces exercise will meet them: the catalogue
// names them, the descriptors place them on their backgrounds, the exercise files hold lines
// a pupil can solve. Every file is read by the program's own reader.
namespace {

const QString InstallRoot = DemoInstallRoot();
const QString ContentRoot = DemoContentRoot();

// An area folder ("\1_FL\") as a folder's name ("1_FL").
QString folderName(std::string_view folder) {
    return QString::fromLatin1(folder.substr(1, folder.size() - 2));
}

// The folder the launcher starts an exercise of this name from, as a test component.
QString launcherFolder(const std::string& name) {
    return folderName(ComponentFolder(name));
}

// The backslash fragment of a file below the installation.
QString fragmentOf(const QString& path) {
    return QLatin1Char('\\') + QDir(InstallRoot).relativeFilePath(path).replace('/', '\\');
}

// The kind a descriptor names, reported as a test failure when the program could not run it.
const ExerciseKind* runnableKind(const std::string& kindName, const std::string& where) {
    const ExerciseKind* kind = KindByName(kindName);
    EXPECT_TRUE(kind) << where << ": kind \"" << kindName << "\"";
    if (kind) {
        EXPECT_TRUE(RegistrationOf(kind->KindNumber))
            << where << ": kind \"" << kindName << "\" has no screen";
    }
    return kind;
}

// Reads a descriptor, reporting what is wrong with it as test failures.
std::optional<ExerciseDescriptor> readDescriptor(const QString& path) {
    const std::vector<std::string> lines = FileLines(path);
    const std::string where = path.toStdString();
    EXPECT_EQ(lines.size(), ExerciseDescriptor::KeyLengths.size()) << where;
    for (std::size_t i = 0; i < std::min(lines.size(), ExerciseDescriptor::KeyLengths.size()); ++i)
        EXPECT_GE(lines[i].size(), ExerciseDescriptor::KeyLengths[i]) << where << " line " << i + 1;
    // The instruction's five fields and the work area's three before its height end at a comma.
    if (lines.size() >= 2) {
        EXPECT_GE(std::ranges::count(lines[0], ','), 5) << where << " line 1";
        EXPECT_GE(std::ranges::count(lines[1], ','), 3) << where << " line 2";
    }
    try {
        return ExerciseDescriptor::Parse(lines, where);
    } catch (const ContentError& error) {
        ADD_FAILURE() << error.what();
        return std::nullopt;
    }
}

// Reads a spaces exercise, reporting as test failures what the program would refuse and what
// would leave the pupil nothing to do.
std::vector<SpacjeLine> readSpacesExercise(const QString& path) {
    const std::vector<std::string> file = FileLines(path);
    const std::string where = path.toStdString();
    EXPECT_FALSE(file.empty()) << where;
    std::vector<SpacjeLine> lines;
    try {
        lines = ParseSpacjeFile(file, where);
    } catch (const ContentError& error) {
        ADD_FAILURE() << error.what();
        return lines;
    }
    EXPECT_EQ(file.size(), lines.size() + 1) << where;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& text = file[i + 1];
        const SpacjeLine& line = lines[i];
        const std::string at = where + " line " + std::to_string(i + 2);
        // Every separator must lie within the reach of the program's search.
        EXPECT_LE(text.size(), 253u) << at;
        // The reader takes the last of several "$"; the demo marks one segment only.
        EXPECT_EQ(std::ranges::count(text, '$'), 1) << at << ": a stray \"$\"";
        EXPECT_GE(line.Answers.size(), 1u) << at;
        EXPECT_LE(line.Answers.size(), 5u) << at;
        for (const std::string& answer : line.Answers) {
            EXPECT_FALSE(answer.empty()) << at << ": an empty answer";
            EXPECT_EQ(answer.find('$'), std::string::npos) << at;
        }
        // The pupil has something to mend on every line.
        EXPECT_EQ(std::ranges::count(line.Answers, line.Given), 0)
            << at << ": the given text is already right";
    }
    return lines;
}

// Every exercise name the catalogue holds, entries and test components alike.
std::vector<std::string> catalogueNames(const ExerciseCatalogue& catalogue) {
    std::vector<std::string> names;
    for (const CatalogueEntry& entry : catalogue.Entries()) {
        names.push_back(entry.EntryName);
        for (const CatalogueComponent& component : entry.Components)
            names.push_back(component.ComponentName);
    }
    return names;
}

QStringList filesBelowInstallation(const QString& pattern) {
    QStringList files;
    QDirIterator it(InstallRoot, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// The background the launcher shows under a descriptor's exercise.
QImage backgroundOf(const QString& descriptorPath, const ExerciseDescriptor& descriptor) {
    return LoadPicture(ExerciseFiles(InstallRoot, fragmentOf(descriptorPath))
                           .Background(ContentRoot, FromCp1250(descriptor.BackgroundName)));
}

// How far the rectangle's colours stray from `colour`, the largest channel difference.
int farthestFrom(const QImage& picture, const QRect& area, QRgb colour) {
    int farthest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            farthest = std::max({farthest, std::abs(qRed(pixel) - qRed(colour)),
                                 std::abs(qGreen(pixel) - qGreen(colour)),
                                 std::abs(qBlue(pixel) - qBlue(colour))});
        }
    }
    return farthest;
}

// The darkest pixel of a rectangle, as a grey level.
int darkest(const QImage& picture, const QRect& area) {
    int level = 255;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            level = std::min(level, qGray(picture.pixel(x, y)));
    }
    return level;
}

// Where the instruction label's bold, wrapped text lies over the background.
QRect instructionBox(const ExerciseDescriptor& descriptor) {
    QFont labelFont(FromCp1250(descriptor.InstructionFont), descriptor.InstructionFontSize);
    labelFont.setBold(true);
    return QFontMetrics(labelFont).boundingRect(
        QRect(descriptor.InstructionLeft, descriptor.InstructionTop, descriptor.InstructionWidth,
              115),
        Qt::TextWordWrap, FromCp1250(descriptor.InstructionText));
}

// The items of an attachment field: comma-separated, the last one may lack its comma.
std::vector<std::string> attachmentItems(const std::string& field) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start < field.size()) {
        const std::size_t comma = std::min(field.find(',', start), field.size());
        if (const std::string item = Trim(field.substr(start, comma - start)); !item.empty())
            items.push_back(item);
        start = comma + 1;
    }
    return items;
}

// A "B" item names a writer's biography page, any other item a multimedia page.
bool demoHasAttachment(const std::string& item) {
    const std::string fragment =
        item[0] == 'B' ? "\\S_biog\\" + item + ".htm" : "\\Extras\\" + item + ".txt";
    return QFileInfo::exists(ResolvePath(DemoContentRoot(), fragment));
}

TEST(DemoCatalogue, OffersSpacesExercisesAndATestOfThem) {
    const ExerciseCatalogue catalogue = DemoCatalogue();
    int exercises = 0;
    int tests = 0;
    for (const CatalogueEntry& entry : catalogue.Entries()) {
        const bool isTest = IsTestTitle(entry.EntryTitle);
        tests += isTest ? 1 : 0;
        exercises += isTest ? 0 : 1;
        // A title loses its first full stop and the character after it.
        EXPECT_EQ(entry.EntryTitle.find('.'), std::string::npos) << entry.EntryName;
        EXPECT_TRUE(ReadWeight(entry.EntryWeight).value_or(0) > 0) << entry.EntryName;
        EXPECT_FALSE(entry.EntryHandbookPage.empty()) << entry.EntryName;
        for (const std::string& item : attachmentItems(entry.EntryAttachments))
            EXPECT_TRUE(demoHasAttachment(item)) << entry.EntryName << ": the demo has no " << item;
        // The choosers list an entry under the area whose folder the launcher opens; the
        // literature tests have a chooser of their own, which opens the literature folder.
        const std::optional<std::string_view> listedFrom = IsLiteratureTestTitle(entry.EntryTitle)
                                                               ? std::optional(LiteraturaFolder)
                                                               : TestChooserFolder(entry.EntryName);
        EXPECT_EQ(listedFrom, ComponentFolder(entry.EntryName)) << entry.EntryName;
        if (isTest) {
            EXPECT_GE(entry.ComponentCount(), 2) << entry.EntryName;
        }
        for (const CatalogueComponent& component : entry.Components) {
            EXPECT_TRUE(ReadWeight(component.ComponentWeight).value_or(0) > 0)
                << component.ComponentName;
            for (const std::string& item : attachmentItems(component.ComponentAttachments))
                EXPECT_TRUE(demoHasAttachment(item))
                    << component.ComponentName << ": the demo has no " << item;
        }
    }
    EXPECT_GE(exercises, 6);
    EXPECT_GE(tests, 1);
}

TEST(DemoCatalogue, EveryNameHasItsDescriptorAndExerciseInItsArea) {
    const std::vector<std::string> names = catalogueNames(DemoCatalogue());
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const QString stem =
            QStringLiteral("\\%1\\%2").arg(launcherFolder(name), QString::fromStdString(name));
        const QString descriptorPath = ResolvePath(InstallRoot, stem + QStringLiteral(".fcs"));
        ASSERT_TRUE(QFileInfo(descriptorPath).isFile()) << name;
        const std::optional<ExerciseDescriptor> descriptor = readDescriptor(descriptorPath);
        ASSERT_TRUE(descriptor) << name;
        const ExerciseKind* kind = runnableKind(descriptor->KindName, name);
        ASSERT_TRUE(kind) << name;
        const QString exercise = ResolvePath(InstallRoot, stem + QLatin1String(kind->Extension));
        ASSERT_TRUE(QFileInfo(exercise).isFile()) << name;
        const KindRegistration* registration = RegistrationOf(kind->KindNumber);
        if (!registration)
            continue;
        // What the content checker runs over the file finds nothing.
        try {
            EXPECT_TRUE(registration->CheckFile(exercise).empty()) << name;
        } catch (const ContentError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST(DemoDescriptors, AreSevenLinesOfTheirKeysAndValues) {
    const QStringList descriptors = filesBelowInstallation(QStringLiteral("*.fcs"));
    ASSERT_GE(descriptors.size(), 6);
    for (const QString& path : descriptors) {
        const std::optional<ExerciseDescriptor> descriptor = readDescriptor(path);
        ASSERT_TRUE(descriptor) << path.toStdString();
        runnableKind(descriptor->KindName, path.toStdString());
        // Found by its name's ending, as the launcher and the test's Next button look for it.
        const QFileInfo file(path);
        EXPECT_EQ(file.dir().dirName(), launcherFolder(file.completeBaseName().toStdString()))
            << path.toStdString();
        EXPECT_FALSE(descriptor->InstructionText.empty()) << path.toStdString();
        EXPECT_GE(descriptor->InstructionFontSize, 8) << path.toStdString();
        for (const std::string& advicePage : descriptor->AdviceList) {
            const QString page = FromCp1250(advicePage);
            EXPECT_TRUE(ContentFileExists(InstallRoot, "\\Ravozore\\" + page + ".txt"))
                << path.toStdString() << ": advice page " << page.toStdString();
            EXPECT_TRUE(ContentFileExists(ContentRoot, "\\Sound\\" + page + ".wav"))
                << path.toStdString() << ": reading of " << page.toStdString();
        }
        const QImage background = backgroundOf(path, *descriptor);
        EXPECT_EQ(background.size(), QSize(640, 480)) << path.toStdString();
    }
}

TEST(DemoSpacesExercises, HaveLinesAPupilCanSolve) {
    const QStringList files = filesBelowInstallation(QStringLiteral("*.spc"));
    ASSERT_GE(files.size(), 6);
    for (const QString& path : files) {
        EXPECT_GE(readSpacesExercise(path).size(), 8u) << path.toStdString();
        const QString descriptor = path.left(path.size() - 4) + QStringLiteral(".fcs");
        const std::optional<ExerciseDescriptor> read = readDescriptor(descriptor);
        ASSERT_TRUE(read) << descriptor.toStdString();
        EXPECT_EQ(read->KindName, "Spacje") << descriptor.toStdString();
    }
}

// Each literature test is found by the literature chooser and every one of its positions in
// the literature folder; its positions mix kinds, so "Następne ćwiczenie" leads from one
// screen to another.
TEST(DemoLiteratureTests, MixKindsWithEveryPositionInTheLiteratureFolder) {
    const ExerciseCatalogue catalogue = DemoCatalogue();
    int literatureTests = 0;
    for (const CatalogueEntry& entry : catalogue.Entries()) {
        if (!IsLiteratureTestTitle(entry.EntryTitle))
            continue;
        ++literatureTests;
        EXPECT_GE(entry.ComponentCount() + 1, 4) << entry.EntryName << ": four positions or more";
        std::vector<std::string> positions{entry.EntryName};
        for (const CatalogueComponent& component : entry.Components)
            positions.push_back(component.ComponentName);
        std::set<int> kinds;
        for (const std::string& name : positions) {
            // The chooser starts the entry's own exercise from the literature folder; the Next
            // button finds each component by its name.
            EXPECT_EQ(ComponentFolder(name), LiteraturaFolder) << name;
            const QString descriptorPath = ResolvePath(
                InstallRoot, QStringLiteral("\\5_Lit\\%1.fcs").arg(QString::fromStdString(name)));
            ASSERT_TRUE(QFileInfo(descriptorPath).isFile()) << name;
            const std::optional<ExerciseDescriptor> descriptor = readDescriptor(descriptorPath);
            ASSERT_TRUE(descriptor) << name;
            if (const ExerciseKind* kind = runnableKind(descriptor->KindName, name))
                kinds.insert(kind->KindNumber);
        }
        EXPECT_GE(kinds.size(), 3u) << entry.EntryName << ": too few kinds";
    }
    EXPECT_GE(literatureTests, 2);
}

// The exercise writes its lines straight onto the background without wrapping, and the
// instruction label wraps its text over the background's top; both must stay legible.
TEST(DemoSpacesExercises, FitTheirWorkAreaOnALightPartOfTheBackground) {
    InstallFontSubstitutions();
    const QFontMetrics lineFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    const int lineHeight = lineFont.boundingRect(QStringLiteral("AWYyŚ")).height();
    const QRect buttonColumn(573, 52, 33, 425 - 52);

    for (const QString& path : filesBelowInstallation(QStringLiteral("*.spc"))) {
        const std::string where = path.toStdString();
        const std::vector<SpacjeLine> exercise = readSpacesExercise(path);
        const QString descriptorPath = path.left(path.size() - 4) + QStringLiteral(".fcs");
        const std::optional<ExerciseDescriptor> descriptor = readDescriptor(descriptorPath);
        ASSERT_TRUE(descriptor) << where;
        const QImage background = backgroundOf(descriptorPath, *descriptor);
        ASSERT_EQ(background.size(), QSize(640, 480)) << where;

        // The paint box never reaches past x 540.
        const int areaWidth = std::min(descriptor->WorkAreaWidth, 540 - descriptor->WorkAreaLeft);
        for (const SpacjeLine& line : exercise) {
            int widest = lineFont.horizontalAdvance(FromCp1250(line.Given));
            for (const std::string& answer : line.Answers)
                widest = std::max(widest, lineFont.horizontalAdvance(FromCp1250(answer)));
            int width = widest;
            for (int i = 0; i < SpacjeLine::SegmentCount; ++i) {
                if (i != line.Editable)
                    width += lineFont.horizontalAdvance(
                        FromCp1250(line.Segments[static_cast<std::size_t>(i)]));
            }
            EXPECT_LE(width, areaWidth) << where << ": " << line.Segments[0] << line.Given;
        }
        const QRect lines(descriptor->WorkAreaLeft, descriptor->WorkAreaTop, areaWidth,
                          lineHeight * static_cast<int>(exercise.size()));
        EXPECT_GE(darkest(background, lines), 200) << where << ": under the lines";

        const QRect wrapped = instructionBox(*descriptor);
        EXPECT_LE(wrapped.bottom(), lines.top())
            << where << ": the instruction runs into the lines";
        EXPECT_GE(darkest(background, wrapped), 200) << where << ": under the instruction";

        // The buttons stand on a plain strip: no pattern shows through round them.
        const QRgb rail = background.pixel(buttonColumn.center());
        EXPECT_LE(farthestFrom(background, buttonColumn, rail), 6) << where;
        EXPECT_GE(qGray(rail), 180) << where;
    }
}

// A letter lying outside the work area could never be clicked, and the passage must be legible
// on its background under an instruction that stays above it.
TEST(DemoLetterMarkingExercises, HaveLettersToMarkAllWithinTheirWorkArea) {
    InstallFontSubstitutions();
    const QtTextMeasure measure(PixelFont(QStringLiteral("MS Sans Serif"), 13));
    const QStringList files = filesBelowInstallation(QStringLiteral("*.zal"));
    ASSERT_GE(files.size(), 3);
    for (const QString& path : files) {
        const std::string where = path.toStdString();
        std::optional<ZazLitExercise> exercise;
        try {
            exercise.emplace(ParseZazLitFile(FileLines(path), where));
        } catch (const ContentError& error) {
            ADD_FAILURE() << error.what();
            continue;
        }
        EXPECT_GE(exercise->ToMarkCount(), 5) << where;
        EXPECT_EQ(exercise->ToMarkCount(), exercise->MarkerCount()) << where;

        const QString descriptorPath = path.left(path.size() - 4) + QStringLiteral(".fcs");
        const std::optional<ExerciseDescriptor> descriptor = readDescriptor(descriptorPath);
        ASSERT_TRUE(descriptor) << where;
        EXPECT_EQ(descriptor->KindName, "ZazLit") << where;
        const int areaWidth = std::min(descriptor->WorkAreaWidth, 540 - descriptor->WorkAreaLeft);
        const ZazLitLayout layout(exercise->Passage(), measure, areaWidth);
        QRect passage;
        for (const ZazLitBox& box : layout.Letters())
            passage |= QRect(box.Left, box.Top, box.Width, box.Height);
        EXPECT_LE(passage.right(), areaWidth) << where;
        EXPECT_LE(passage.bottom(), descriptor->WorkAreaHeight) << where;

        const QImage background = backgroundOf(descriptorPath, *descriptor);
        ASSERT_EQ(background.size(), QSize(640, 480)) << where;
        const QRect onStage = passage.translated(descriptor->WorkAreaLeft, descriptor->WorkAreaTop);
        EXPECT_GE(darkest(background, onStage), 200) << where << ": under the passage";
        EXPECT_LE(instructionBox(*descriptor).bottom(), descriptor->WorkAreaTop)
            << where << ": the instruction runs into the passage";
    }
}

// The headings stand between the instruction and the statements, and everything of the
// exercise on a light part of the background.
TEST(DemoTrueFalseExercises, StandBelowTheInstructionOnALightBackground) {
    InstallFontSubstitutions();
    const QtTextMeasure headingFont(PixelFont(QStringLiteral("MS Sans Serif"), 11, true));
    const QStringList files = filesBelowInstallation(QStringLiteral("*.tf"));
    EXPECT_GE(files.size(), 3);
    for (const QString& path : files) {
        const std::string where = path.toStdString();
        std::optional<TrueFalseFile> exercise;
        try {
            exercise.emplace(ParseTrueFalseFile(FileLines(path), where));
        } catch (const ContentError& error) {
            ADD_FAILURE() << error.what();
            continue;
        }
        const QString descriptorPath = path.left(path.size() - 3) + QStringLiteral(".fcs");
        const std::optional<ExerciseDescriptor> descriptor = readDescriptor(descriptorPath);
        ASSERT_TRUE(descriptor) << where;
        EXPECT_EQ(descriptor->KindName, "TrueFalse") << where;
        const TrueFalseLayout layout(*exercise, descriptor->WorkAreaLeft, descriptor->WorkAreaTop,
                                     headingFont);
        QRect headings;
        for (const std::vector<ScreenRect>& lines : layout.Headings) {
            for (const ScreenRect& line : lines)
                headings |= QRect(line.Left, line.Top, line.Width, line.Height);
        }
        QRect rows;
        for (const TrueFalseRowPlace& row : layout.Rows) {
            const ScreenRect& statement = row.Statement;
            rows |= QRect(statement.Left, statement.Top, statement.Width, statement.Height);
            for (const ScreenRect& mark : row.Marks)
                rows |= QRect(mark.Left, mark.Top, mark.Width, mark.Height);
        }
        EXPECT_LT(instructionBox(*descriptor).bottom(), headings.top())
            << where << ": the instruction runs into the headings";
        const QImage background = backgroundOf(descriptorPath, *descriptor);
        ASSERT_EQ(background.size(), QSize(640, 480)) << where;
        EXPECT_GE(darkest(background, headings | rows), 200) << where << ": under the exercise";
    }
}

} // namespace

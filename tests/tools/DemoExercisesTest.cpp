#include "DemoTree.h"

#include "exercises/ExerciseKinds.h"
#include "exercises/KindRegistry.h"
#include "navigation/Catalogue.h"
#include "platform/Codec.h"
#include "platform/ContentPath.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "shell/Fields.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

// The demo's exercises as the launcher and the spaces exercise will meet them: the catalogue
// names them, the descriptors place them on their backgrounds, the exercise files hold lines
// a pupil can solve.
namespace {

const QString InstallRoot = DemoInstallRoot();
const QString ContentRoot = DemoContentRoot();

// The launcher's folder for an exercise name: the markers are tried in this order and the
// last one found wins, so "_SL" beats "_S" and "_FO" beats "_F".
QString launcherFolder(const std::string& name) {
    QString folder = QStringLiteral("5_Lit");
    const std::pair<const char*, const char*> markers[] = {
        {"_F", "1_FL"}, {"_S", "2_SK"}, {"_SL", "3_SL"}, {"_FO", "4_FO"}};
    for (const auto& [marker, area] : markers) {
        if (name.find(marker) != std::string::npos)
            folder = QLatin1String(area);
    }
    return folder;
}

// The area under which the choosers list an entry; empty when they list it under none.
QString chooserFolder(const std::string& name) {
    QString folder;
    if (name.ends_with("_F"))
        folder = QStringLiteral("1_FL");
    if (name.ends_with("_S"))
        folder = QStringLiteral("2_SK");
    if (name.find("_SL") != std::string::npos)
        folder = QStringLiteral("3_SL");
    if (name.find("_FO") != std::string::npos)
        folder = QStringLiteral("4_FO");
    return folder;
}

std::optional<int> decimal(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Cuts `text` at `separator`: the pieces before each of the first `count` separators, then
// the rest.
std::vector<std::string> cutAt(const std::string& text, char separator, int count) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (int i = 0; i < count; ++i) {
        const std::size_t at = text.find(separator, from);
        if (at == std::string::npos)
            break;
        pieces.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    pieces.push_back(text.substr(from));
    return pieces;
}

// The extension of a kind's exercise files, for the kinds the program has a screen for.
std::optional<QString> exerciseExtension(const std::string& kindName) {
    const ExerciseKind* kind = KindByName(kindName);
    if (!kind || !RegistrationOf(kind->KindNumber))
        return std::nullopt;
    return QLatin1String(kind->Extension);
}

struct Descriptor {
    int instructionLeft, instructionTop, instructionWidth, instructionSize;
    std::string instructionFont, instructionText;
    int areaLeft, areaTop, areaWidth, areaHeight;
    std::string background, advice, kind;
};

// Reads a descriptor, reporting what is wrong with it as test failures.
std::optional<Descriptor> readDescriptor(const QString& path) {
    const std::vector<std::string> lines = FileLines(path);
    const std::string where = path.toStdString();
    EXPECT_EQ(lines.size(), 7u) << where;
    // The fixed-length key that opens every line.
    const std::size_t keys[] = {10, 6, 4, 11, 9, 12, 3};
    if (lines.size() < 7)
        return std::nullopt;
    std::vector<std::string> values;
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_GE(lines[i].size(), keys[i]) << where << " line " << i + 1;
        values.push_back(lines[i].size() >= keys[i] ? lines[i].substr(keys[i]) : std::string());
    }
    const std::vector<std::string> first = cutAt(values[0], ',', 5);
    const std::vector<std::string> second = cutAt(values[1], ',', 3);
    EXPECT_EQ(first.size(), 6u) << where << " line 1";
    EXPECT_EQ(second.size(), 4u) << where << " line 2";
    if (first.size() != 6 || second.size() != 4)
        return std::nullopt;
    const auto number = [&](const std::string& text, int line) {
        const std::optional<int> value = decimal(text);
        EXPECT_TRUE(value) << where << " line " << line << ": \"" << text << "\"";
        return value.value_or(0);
    };
    return Descriptor{.instructionLeft = number(first[0], 1),
                      .instructionTop = number(first[1], 1),
                      .instructionWidth = number(first[2], 1),
                      .instructionSize = number(first[4], 1),
                      .instructionFont = first[3],
                      .instructionText = RewriteLineQuotes(first[5]),
                      .areaLeft = number(second[0], 2),
                      .areaTop = number(second[1], 2),
                      .areaWidth = number(second[2], 2),
                      .areaHeight = number(second[3], 2),
                      .background = values[2],
                      .advice = values[5],
                      .kind = values[6]};
}

// One line of a spaces exercise, cut the way the exercise reads it.
struct SpacesLine {
    std::string segments[3];
    int editable = 0; // 1..3, 0 for none
    int marked = 0;   // segments that carry the "$"
    std::string given;
    std::vector<std::string> answers;
};

std::optional<SpacesLine> cutSpacesLine(const std::string& line) {
    // The second and third separators are searched from two characters after the one before,
    // so no segment is empty.
    const std::size_t first = line.find('*');
    const std::size_t second = first == std::string::npos ? first : line.find('*', first + 2);
    const std::size_t third = second == std::string::npos ? second : line.find('*', second + 2);
    if (third == std::string::npos)
        return std::nullopt;
    SpacesLine cut;
    cut.segments[0] = line.substr(0, first);
    cut.segments[1] = line.substr(first + 1, second - first - 1);
    cut.segments[2] = line.substr(second + 1, third - second - 1);
    // A repeated segment stands for an absent one.
    if (cut.segments[2] == cut.segments[1] || cut.segments[2] == cut.segments[0])
        cut.segments[2].clear();
    if (cut.segments[1] == cut.segments[0] || cut.segments[1] == cut.segments[2])
        cut.segments[1].clear();
    for (int i = 0; i < 3; ++i) {
        if (cut.segments[i].starts_with('$')) {
            cut.segments[i].erase(0, 1);
            cut.editable = i + 1;
            cut.given = cut.segments[i];
            ++cut.marked;
        }
    }
    std::string rest = line.substr(third + 1);
    while (!rest.empty()) {
        const std::size_t end = rest.find('*');
        cut.answers.push_back(rest.substr(0, end));
        rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
    }
    return cut;
}

struct SpacesExercise {
    QString path;
    std::vector<std::string> fileLines;
    std::vector<SpacesLine> lines;
};

SpacesExercise readSpacesExercise(const QString& path) {
    SpacesExercise exercise{path, FileLines(path), {}};
    const std::string where = path.toStdString();
    const std::vector<std::string>& file = exercise.fileLines;
    EXPECT_FALSE(file.empty()) << where;
    if (file.empty())
        return exercise;
    // An 11-character label, then the number of lines.
    const int count =
        file[0].size() > 11 ? decimal(std::string_view(file[0]).substr(11)).value_or(0) : 0;
    EXPECT_TRUE(count >= 1 && count <= 20) << where << ": \"" << file[0] << "\"";
    EXPECT_EQ(file.size(), static_cast<std::size_t>(count) + 1) << where;
    for (int i = 1; i <= count && i < static_cast<int>(file.size()); ++i) {
        const std::string& text = file[static_cast<std::size_t>(i)];
        const std::string at = where + " line " + std::to_string(i + 1);
        // Every separator must lie within the reach of the program's search.
        EXPECT_LE(text.size(), 253u) << at;
        const std::optional<SpacesLine> line = cutSpacesLine(RewriteLineQuotes(text));
        EXPECT_TRUE(line) << at << ": fewer than three segments";
        if (!line)
            continue;
        EXPECT_EQ(line->marked, 1) << at << ": one editable segment";
        EXPECT_EQ(std::count(text.begin(), text.end(), '$'), 1) << at << ": a stray \"$\"";
        EXPECT_GE(line->answers.size(), 1u) << at;
        EXPECT_LE(line->answers.size(), 5u) << at;
        for (const std::string& answer : line->answers) {
            EXPECT_FALSE(answer.empty()) << at << ": an empty answer";
            EXPECT_EQ(answer.find('$'), std::string::npos) << at;
        }
        // The pupil has something to mend on every line.
        EXPECT_EQ(std::count(line->answers.begin(), line->answers.end(), line->given), 0)
            << at << ": the given text is already right";
        exercise.lines.push_back(*line);
    }
    return exercise;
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

ExerciseCatalogue demoCatalogue() {
    return ExerciseCatalogue::Parse(
        FileLines(ResolvePath(InstallRoot, QStringLiteral("_Spis.txt"))), "_Spis.txt");
}

QStringList filesBelowInstallation(const QString& pattern) {
    QStringList files;
    QDirIterator it(InstallRoot, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// The background named by a descriptor, from the content tree's folder of its area.
QImage backgroundOf(const QString& descriptorPath, const Descriptor& descriptor) {
    const QString area = QFileInfo(descriptorPath).dir().dirName();
    return LoadPicture(ResolvePath(
        ContentRoot,
        QStringLiteral("\\%1\\%2.bmp").arg(area, QString::fromStdString(descriptor.background))));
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

TEST(DemoCatalogue, OffersSpacesExercisesAndATestOfThem) {
    const ExerciseCatalogue catalogue = demoCatalogue();
    int exercises = 0;
    int tests = 0;
    for (const CatalogueEntry& entry : catalogue.Entries()) {
        const bool isTest = entry.EntryTitle.find("Test") != std::string::npos;
        tests += isTest ? 1 : 0;
        exercises += isTest ? 0 : 1;
        // A title loses its first full stop and the character after it.
        EXPECT_EQ(entry.EntryTitle.find('.'), std::string::npos) << entry.EntryName;
        EXPECT_TRUE(decimal(entry.EntryWeight).value_or(0) > 0) << entry.EntryName;
        EXPECT_FALSE(entry.EntryHandbookPage.empty()) << entry.EntryName;
        EXPECT_TRUE(entry.EntryAttachments.find_first_not_of(' ') == std::string::npos)
            << entry.EntryName << ": attachments the demo does not have";
        // The choosers list an entry under the area whose folder the launcher opens.
        EXPECT_EQ(chooserFolder(entry.EntryName), launcherFolder(entry.EntryName))
            << entry.EntryName;
        if (isTest) {
            EXPECT_GE(entry.ComponentCount(), 2) << entry.EntryName;
        }
        for (const CatalogueComponent& component : entry.Components) {
            EXPECT_TRUE(decimal(component.ComponentWeight).value_or(0) > 0)
                << component.ComponentName;
        }
    }
    EXPECT_GE(exercises, 6);
    EXPECT_GE(tests, 1);
}

TEST(DemoCatalogue, EveryNameHasItsDescriptorAndExerciseInItsArea) {
    const std::vector<std::string> names = catalogueNames(demoCatalogue());
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const QString stem =
            QStringLiteral("\\%1\\%2").arg(launcherFolder(name), QString::fromStdString(name));
        const QString descriptorPath = ResolvePath(InstallRoot, stem + QStringLiteral(".fcs"));
        ASSERT_TRUE(QFileInfo(descriptorPath).isFile()) << name;
        const std::optional<Descriptor> descriptor = readDescriptor(descriptorPath);
        ASSERT_TRUE(descriptor) << name;
        const std::optional<QString> extension = exerciseExtension(descriptor->kind);
        ASSERT_TRUE(extension) << name << ": kind \"" << descriptor->kind << "\"";
        EXPECT_TRUE(ContentFileExists(InstallRoot, stem + *extension)) << name;
    }
}

TEST(DemoDescriptors, AreSevenLinesOfTheirKeysAndValues) {
    const QStringList descriptors = filesBelowInstallation(QStringLiteral("*.fcs"));
    ASSERT_GE(descriptors.size(), 6);
    for (const QString& path : descriptors) {
        const std::optional<Descriptor> descriptor = readDescriptor(path);
        ASSERT_TRUE(descriptor) << path.toStdString();
        EXPECT_TRUE(exerciseExtension(descriptor->kind)) << path.toStdString();
        // Found by its name's ending, as the launcher and the test's Next button look for it.
        const QFileInfo file(path);
        EXPECT_EQ(file.dir().dirName(), launcherFolder(file.completeBaseName().toStdString()))
            << path.toStdString();
        EXPECT_FALSE(descriptor->instructionText.empty()) << path.toStdString();
        EXPECT_GE(descriptor->instructionSize, 8) << path.toStdString();
        if (descriptor->advice != "0" && descriptor->advice != "1") {
            for (const QString& page : FromCp1250(descriptor->advice).split(QLatin1Char(','))) {
                EXPECT_TRUE(ContentFileExists(InstallRoot, "\\Ravozore\\" + page + ".txt"))
                    << path.toStdString() << ": advice page " << page.toStdString();
                EXPECT_TRUE(ContentFileExists(ContentRoot, "\\Sound\\" + page + ".wav"))
                    << path.toStdString() << ": reading of " << page.toStdString();
            }
        }
        const QImage background = backgroundOf(path, *descriptor);
        EXPECT_EQ(background.size(), QSize(640, 480)) << path.toStdString();
    }
}

TEST(DemoSpacesExercises, HaveLinesAPupilCanSolve) {
    const QStringList files = filesBelowInstallation(QStringLiteral("*.spc"));
    ASSERT_GE(files.size(), 6);
    for (const QString& path : files) {
        const SpacesExercise exercise = readSpacesExercise(path);
        EXPECT_GE(exercise.lines.size(), 8u) << path.toStdString();
        const QString descriptor = path.left(path.size() - 4) + QStringLiteral(".fcs");
        const std::optional<Descriptor> read = readDescriptor(descriptor);
        ASSERT_TRUE(read) << descriptor.toStdString();
        EXPECT_EQ(read->kind, "Spacje") << descriptor.toStdString();
    }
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
        const SpacesExercise exercise = readSpacesExercise(path);
        const std::optional<Descriptor> descriptor =
            readDescriptor(path.left(path.size() - 4) + QStringLiteral(".fcs"));
        ASSERT_TRUE(descriptor) << where;
        const QImage background = backgroundOf(path, *descriptor);
        ASSERT_EQ(background.size(), QSize(640, 480)) << where;

        // The paint box never reaches past x 540.
        const int areaWidth = std::min(descriptor->areaWidth, 540 - descriptor->areaLeft);
        for (const SpacesLine& line : exercise.lines) {
            int widest = lineFont.horizontalAdvance(FromCp1250(line.given));
            for (const std::string& answer : line.answers)
                widest = std::max(widest, lineFont.horizontalAdvance(FromCp1250(answer)));
            int width = widest;
            for (int i = 0; i < 3; ++i) {
                if (i + 1 != line.editable)
                    width += lineFont.horizontalAdvance(FromCp1250(line.segments[i]));
            }
            EXPECT_LE(width, areaWidth) << where << ": " << line.segments[0] << line.given;
        }
        const QRect lines(descriptor->areaLeft, descriptor->areaTop, areaWidth,
                          lineHeight * static_cast<int>(exercise.lines.size()));
        EXPECT_GE(darkest(background, lines), 200) << where << ": under the lines";

        QFont labelFont(QString::fromStdString(descriptor->instructionFont),
                        descriptor->instructionSize);
        labelFont.setBold(true);
        const QRect wrapped = QFontMetrics(labelFont).boundingRect(
            QRect(descriptor->instructionLeft, descriptor->instructionTop,
                  descriptor->instructionWidth, 115),
            Qt::TextWordWrap, FromCp1250(descriptor->instructionText));
        EXPECT_LE(wrapped.bottom(), lines.top())
            << where << ": the instruction runs into the lines";
        EXPECT_GE(darkest(background, wrapped), 200) << where << ": under the instruction";

        // The buttons stand on a plain strip: no pattern shows through round them.
        const QRgb rail = background.pixel(buttonColumn.center());
        EXPECT_LE(farthestFrom(background, buttonColumn, rail), 6) << where;
        EXPECT_GE(qGray(rail), 180) << where;
    }
}

} // namespace

/*
 * Checks how WriteStaleAssets chooses which generated assets to write. Each row places the
 * generator program and the asset's one input at a time relative to the output's, or leaves the
 * output out, then runs the writer over one content asset whose make function counts its calls.
 * The test expects one call, a written count of 1 and the new bytes exactly when the row says the
 * output is rewritten, and otherwise no call and the old bytes untouched.
 */
#include "mkdemo/GeneratedAsset.h"
#include "support/TempTree.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE in a void helper returns only from the helper, so a failed open or time change is
// recorded while the test itself goes on.
void setModified(const std::filesystem::path& file, const QDateTime& time) {
    QFile handle(QString::fromStdString(file.string()));
    ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
    ASSERT_TRUE(handle.setFileTime(time, QFileDevice::FileModificationTime));
}

struct FreshnessCase {
    const char* name;
    bool outputExists;
    int generatorAge; // seconds relative to the output's time; positive is newer
    int inputAge;
    bool rewritten;
};

void PrintTo(const FreshnessCase& row, std::ostream* out) {
    *out << row.name;
}

class AssetFreshness : public testing::TestWithParam<FreshnessCase> {};

TEST_P(AssetFreshness, RewritesOnlyWhatIsOutOfDate) {
    const FreshnessCase& row = GetParam();
    const TempTree tree;
    // A day in the past, so the ±60-second offsets still lie before the current time.
    const QDateTime made = QDateTime::currentDateTimeUtc().addDays(-1);
    const auto generator = tree.write("mkdemo", "program");
    const auto input = tree.write("demo/install/Ravozore/X001_WS.txt", "rada");
    setModified(generator, made.addSecs(row.generatorAge));
    setModified(input, made.addSecs(row.inputAge));
    const auto output = tree.path() / "cd/Sound/X001_WS.wav";
    if (row.outputExists) {
        tree.write("cd/Sound/X001_WS.wav", "old");
        // The old output carries exactly the base time, so a generatorAge of 60 makes the
        // generator one minute newer and -60 one minute older.
        setModified(output, made);
    }

    int makeCount = 0;
    const std::vector<GeneratedAsset> assets{{AssetTree::Content,
                                              QStringLiteral("Sound/X001_WS.wav"),
                                              [&makeCount] {
                                                  ++makeCount;
                                                  return QByteArray("new");
                                              },
                                              {QString::fromStdString(input.string())}}};
    const auto path = [&](const char* relative) {
        return QString::fromStdString((tree.path() / relative).string());
    };
    // Roots are given as demo, installation and content; the asset lives in the content tree,
    // which is why its output lands under "cd".
    const int written = WriteStaleAssets(assets, {path("demo"), path("install"), path("cd")},
                                         QString::fromStdString(generator.string()));

    EXPECT_EQ(written, row.rewritten ? 1 : 0);
    EXPECT_EQ(makeCount, row.rewritten ? 1 : 0);
    QFile result(QString::fromStdString(output.string()));
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    // In the Missing row no old file existed, so the file opened here must be the one just
    // written.
    EXPECT_EQ(result.readAll(), row.rewritten ? QByteArray("new") : QByteArray("old"));
}

INSTANTIATE_TEST_SUITE_P(Outputs, AssetFreshness,
                         testing::Values(FreshnessCase{"Missing", false, -60, -60, true},
                                         FreshnessCase{"UpToDate", true, -60, -60, false},
                                         FreshnessCase{"GeneratorRebuilt", true, 60, -60, true},
                                         FreshnessCase{"InputEdited", true, -60, 60, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

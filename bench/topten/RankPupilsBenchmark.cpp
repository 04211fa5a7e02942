#include "platform/UserMessages.h"
#include "shell/TextLines.h"
#include "users/TopTenFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

// Ranking every pupil of a full installation, as the main room does after each sign-in and
// the top-ten screen at each opening: 1499 pupils, each with a result file of a catalogue of
// 300 entries, every tenth of them a test of 10 components.
namespace {

constexpr int Pupils = 1499;
constexpr int Entries = 300;
constexpr int TestComponents = 10;

std::vector<std::string> ResultLines(int pupil) {
    std::vector<std::string> lines;
    for (int entry = 1; entry <= Entries; ++entry) {
        const bool done = (entry + pupil) % 3 != 0;
        std::string line = "CW" + std::to_string(entry) + "_F =" + (done ? "75" : "0") + "=" +
                           (done ? "05.03.2024" : "00-00-00") + "=" + (done ? "2" : "0") + "=" +
                           std::to_string(done ? 3 * (entry % 4 + 1) : 0);
        for (int component = 1; entry % 10 == 0 && component <= TestComponents; ++component)
            line += "=" + std::to_string(done ? 2 * ((component + pupil) % 5) : 0);
        lines.push_back(line + "=");
    }
    return lines;
}

// The pupils' folders, written once for every run of the benchmark.
const QTemporaryDir& Installation() {
    static const QTemporaryDir dir = [] {
        QTemporaryDir made;
        for (int pupil = 1; pupil <= Pupils; ++pupil) {
            const QString folder = made.filePath(QStringLiteral("Login/%1").arg(pupil));
            QDir().mkpath(folder);
            std::ofstream((folder + "/dane.txt").toStdString(), std::ios::binary)
                << joinCrLf(ResultLines(pupil));
        }
        return made;
    }();
    return dir;
}

class CountingMessages final : public UserMessages {
public:
    void showMessage(const QString&) override { ++shown; }
    void beep() override {}
    int shown = 0;
};

void RankAllPupils(benchmark::State& state) {
    const QString root = Installation().path() + "/";
    std::vector<RankingCandidate> pupils;
    for (int pupil = 1; pupil <= Pupils; ++pupil)
        pupils.push_back(
            {"Ucze\xf1 " + std::to_string(pupil), std::to_string(pupil), pupil % 10 + 1});
    CountingMessages messages;
    if (RankPupils(root, pupils, messages).size() != Pupils + DefaultPlayers.size() ||
        messages.shown != 0) {
        state.SkipWithError("the generated result files are not all read");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(RankPupils(root, pupils, messages));
}
BENCHMARK(RankAllPupils)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

#include "FfmpegMedia.h"

#include "FfmpegModule.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

// Beside the program first; the build's own installation folder serves the tests and the
// benchmarks, which run from elsewhere.
const FfmpegMediaFunctions* LoadModule() {
    const QStringList folders{QCoreApplication::applicationDirPath(),
                              QStringLiteral(ZELMORA_MODULE_DIR)};
    for (const QString& folder : folders) {
        QLibrary module(folder + QLatin1Char('/') + QLatin1String(FfmpegMediaModuleName));
        if (!module.load())
            continue;
        if (auto entry = reinterpret_cast<FfmpegMediaEntry>(module.resolve(FfmpegMediaEntryName)))
            return entry();
    }
    return nullptr;
}

const FfmpegMediaFunctions* Module() {
    static const FfmpegMediaFunctions* const functions = LoadModule();
    return functions;
}

} // namespace

std::optional<qint64> ProbeSoundLength(const QString& path) {
    const FfmpegMediaFunctions* module = Module();
    return module ? module->probeSoundLength(path) : std::nullopt;
}

std::optional<double> ProbeClipFrameRate(const QString& path) {
    const FfmpegMediaFunctions* module = Module();
    return module ? module->probeClipFrameRate(path) : std::nullopt;
}

std::vector<QImage> DecodeClipFrames(const QString& path) {
    const FfmpegMediaFunctions* module = Module();
    return module ? module->decodeClipFrames(path) : std::vector<QImage>{};
}

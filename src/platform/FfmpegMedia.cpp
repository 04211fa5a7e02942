/*
 * Forwards the three media calls to the FFmpeg module, which is looked up on the first call and
 * then kept. When the module cannot be loaded, each call answers as it would for an unreadable
 * file: nothing, or no frames.
 */
#include "FfmpegMedia.h"

#include "FfmpegModule.h"
#include "Modules.h"

namespace {

const FfmpegMediaFunctions* Module() {
    // The static is initialised once, so a failed load is remembered as null and never retried.
    static const FfmpegMediaFunctions* const functions = [] {
        const auto entry = reinterpret_cast<FfmpegMediaEntry>(
            ModuleEntry(FfmpegMediaModuleName, FfmpegMediaEntryName));
        return entry ? entry() : nullptr;
    }();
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

#include "mkdemo/Sounds.h"

#include "mkdemo/Speech.h"
#include "mkdemo/Synthesis.h"
#include "mkdemo/WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// A soft, bright tick for every answer the pupil gives.
std::vector<std::int16_t> answerTick() {
    return ToPcm(Struck({.frequency = 1046.5,
                         .partials = {0.8, 0.2},
                         .decaySeconds = 0.028,
                         .lengthSeconds = 0.14,
                         .loudness = 0.5}));
}

// A short, woody click for moving through the lists.
std::vector<std::int16_t> chooserClick() {
    return ToPcm(Struck({.frequency = 660,
                         .partials = {0.7, 0.25, 0.08},
                         .decaySeconds = 0.012,
                         .lengthSeconds = 0.07,
                         .loudness = 0.45}));
}

// A soft wooden "tock" when a dragged word settles into a table cell: lower and rounder than
// the answering tick, so it reads as putting something down.
std::vector<std::int16_t> dropIntoCell() {
    return ToPcm(Struck({.frequency = 440,
                         .partials = {0.8, 0.3, 0.1},
                         .decaySeconds = 0.03,
                         .lengthSeconds = 0.12,
                         .loudness = 0.5}));
}

// A kind "oh-oh" when an exercise ends below full marks: two soft, round notes a minor third
// apart, the second sagging a little, as a voice does when it is sorry. It must comfort,
// not scold, so there is no buzz and no sharp edge.
std::vector<std::int16_t> gentleOhNo() {
    const std::vector<double> roundVoice{1.0, 0.32, 0.1, 0.04};
    Signal sound;
    MixInto(sound,
            Hummed({.frequency = 392.0,
                    .endFrequency = 392.0,
                    .slideFrom = 1,
                    .partials = roundVoice,
                    .lengthSeconds = 0.26,
                    .loudness = 0.32}),
            0);
    MixInto(sound,
            Hummed({.frequency = 329.6,
                    .endFrequency = 293.7,
                    .slideFrom = 0.45,
                    .partials = roundVoice,
                    .lengthSeconds = 0.5,
                    .loudness = 0.32,
                    .vibrato = 0.008}),
            0.25);
    LimitPeak(sound, 0.5);
    return ToPcm(sound);
}

// The voice's recording without the silence espeak-ng leaves before and after the word.
Signal withoutSilence(Signal voice) {
    constexpr double Quiet = 0.01;
    const auto loud = [](double sample) { return std::abs(sample) > Quiet; };
    const auto first = std::find_if(voice.begin(), voice.end(), loud);
    const auto last = std::find_if(voice.rbegin(), voice.rend(), loud).base();
    if (first >= last)
        return {};
    return Signal(first, last);
}

// The praise panel's cheer, over within its second and a half: a bright rising arpeggio, and
// a voice shouting "Hura!" as it reaches the top.
std::vector<std::int16_t> cheer() {
    Signal sound;
    const double notes[] = {523.25, 659.26, 783.99, 1046.5};
    for (std::size_t i = 0; i < std::size(notes); ++i) {
        MixInto(sound,
                Struck({.frequency = notes[i],
                        .partials = {0.8, 0.3, 0.12},
                        .decaySeconds = 0.3,
                        .lengthSeconds = 0.7,
                        .loudness = 0.3}),
                0.075 * static_cast<double>(i));
    }
    // A high sparkle over the last note.
    MixInto(sound,
            Struck({.frequency = 2093.0,
                    .partials = {0.6},
                    .decaySeconds = 0.12,
                    .lengthSeconds = 0.4,
                    .loudness = 0.12}),
            0.27);

    const std::string source = "Sound/yeah.wav";
    Signal voice = withoutSilence(
        FromPcm(WaveSamples(SpokenPolish(QStringLiteral("Hura!"), source), SampleRate, source)));
    LimitPeak(voice, 0.6);
    MixInto(sound, voice, 0.3, 1.0);
    LimitPeak(sound, 0.8);
    FadeOut(sound, 0.03);
    return ToPcm(sound);
}

struct SoundRow {
    const char* path;
    std::vector<std::int16_t> (*samples)();
};

// "\Sound\Ok.wav", asked for at every check, is the same file as "\Sound\OK.wav": content
// file names are matched without regard to letter case.
const SoundRow SoundTable[] = {
    {"Sound/OK.wav", answerTick},    {"Sound/klik.wav", chooserClick},
    {"Sound/OK2.wav", dropIntoCell}, {"Sound/Bad.wav", gentleOhNo},
    {"Sound/yeah.wav", cheer},
};

} // namespace

std::vector<GeneratedAsset> SoundAssets() {
    std::vector<GeneratedAsset> assets;
    for (const SoundRow& row : SoundTable) {
        assets.push_back({AssetTree::Content, QLatin1String(row.path),
                          [row] { return WaveFile(row.samples(), SampleRate); }});
    }
    return assets;
}

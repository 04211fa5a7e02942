#include "mkdemo/Sounds.h"

#include "mkdemo/WaveFile.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

constexpr int SampleRate = 22050;

// One struck tone: partials of a base frequency that start with a short swell (no click at
// the start) and die away exponentially, faded to silence at the end.
struct Strike {
    double frequency;
    std::vector<double> partials; // loudness of the 1st, 2nd, … harmonic
    double decaySeconds;
    double lengthSeconds;
    double loudness; // peak, as a share of full scale
};

std::vector<std::int16_t> synthesise(const Strike& strike) {
    constexpr double Attack = 0.002;
    constexpr double FadeOut = 0.012;
    const auto count = static_cast<std::size_t>(strike.lengthSeconds * SampleRate);
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double value = 0;
        for (std::size_t h = 0; h < strike.partials.size(); ++h) {
            const double harmonic = static_cast<double>(h + 1);
            // Higher partials fade faster, as they do on a struck object.
            value += strike.partials[h] * std::exp(-t * harmonic / strike.decaySeconds) *
                     std::sin(2 * std::numbers::pi * strike.frequency * harmonic * t);
        }
        const double swell = std::min(1.0, t / Attack);
        const double fade = std::min(1.0, (strike.lengthSeconds - t) / FadeOut);
        samples[i] =
            static_cast<std::int16_t>(std::lround(value * swell * fade * strike.loudness * 32767));
    }
    return samples;
}

// A soft, bright tick for every answer the pupil gives.
std::vector<std::int16_t> answerTick() {
    return synthesise({.frequency = 1046.5,
                       .partials = {0.8, 0.2},
                       .decaySeconds = 0.028,
                       .lengthSeconds = 0.14,
                       .loudness = 0.5});
}

// A short, woody click for moving through the lists.
std::vector<std::int16_t> chooserClick() {
    return synthesise({.frequency = 660,
                       .partials = {0.7, 0.25, 0.08},
                       .decaySeconds = 0.012,
                       .lengthSeconds = 0.07,
                       .loudness = 0.45});
}

// Struck tones one after another, each sounding for its own length.
std::vector<std::int16_t> sequence(const std::vector<Strike>& strikes) {
    std::vector<std::int16_t> samples;
    for (const Strike& strike : strikes) {
        const std::vector<std::int16_t> tone = synthesise(strike);
        samples.insert(samples.end(), tone.begin(), tone.end());
    }
    return samples;
}

// The praise panel's cheer: a bright rising arpeggio that rings out on its top note.
std::vector<std::int16_t> cheer() {
    auto note = [](double frequency, double length) {
        return Strike{.frequency = frequency,
                      .partials = {0.75, 0.3, 0.1},
                      .decaySeconds = 0.25,
                      .lengthSeconds = length,
                      .loudness = 0.45};
    };
    return sequence(
        {note(523.25, 0.09), note(659.25, 0.09), note(783.99, 0.09), note(1046.5, 0.45)});
}

// A gentle falling "oh-oh" for an entry that did not go well: soft, never a scolding buzz.
std::vector<std::int16_t> badResult() {
    auto note = [](double frequency, double length) {
        return Strike{.frequency = frequency,
                      .partials = {0.8, 0.25, 0.05},
                      .decaySeconds = 0.3,
                      .lengthSeconds = length,
                      .loudness = 0.4};
    };
    return sequence({note(392.0, 0.2), note(311.13, 0.45)});
}

struct SoundRow {
    const char* path;
    std::vector<std::int16_t> (*samples)();
};

const SoundRow SoundTable[] = {
    {"Sound/OK.wav", answerTick},
    {"Sound/klik.wav", chooserClick},
    {"Sound/yeah.wav", cheer},
    {"Sound/Bad.wav", badResult},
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

/*
 * Implements the sound building blocks. Struck and Hummed compute a tone sample by sample from its
 * parameters. MixInto places signals at a time offset in a longer signal. LimitPeak and FadeOut
 * shape the mix. ToPcm converts the result to 16-bit samples, and FromPcm converts 16-bit samples
 * back. Every sample position comes from sampleCount, so times round down to whole samples at
 * SampleRate.
 */
#include "mkdemo/Synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

std::size_t sampleCount(double seconds) {
    // Negative durations give zero samples, and the product is truncated; for example 0.5 s gives
    // 11025 samples.
    return static_cast<std::size_t>(std::max(0.0, seconds) * SampleRate);
}

} // namespace

Signal Struck(const Strike& strike) {
    constexpr double Attack = 0.002;
    constexpr double Release = 0.012;
    Signal signal(sampleCount(strike.lengthSeconds));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double value = 0;
        for (std::size_t h = 0; h < strike.partials.size(); ++h) {
            const double harmonic = static_cast<double>(h + 1);
            // Higher partials fade faster, as they do on a struck object.
            value += strike.partials[h] * std::exp(-t * harmonic / strike.decaySeconds) *
                     std::sin(TwoPi * strike.frequency * harmonic * t);
        }
        // The tone swells over the first 2 ms (about 44 samples) and ramps down over the last 12
        // ms. Since t stays below the length, fade remains positive.
        const double swell = std::min(1.0, t / Attack);
        const double fade = std::min(1.0, (strike.lengthSeconds - t) / Release);
        signal[i] = value * swell * fade * strike.loudness;
    }
    return signal;
}

Signal Hummed(const Hum& hum) {
    constexpr double Attack = 0.03;
    constexpr double Release = 0.09;
    constexpr double VibratoRate = 5.5;
    Signal signal(sampleCount(hum.lengthSeconds));
    double phase = 0; // of the base frequency, in cycles, so that a slide stays smooth
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // share runs from 0 towards 1. slide is 0 up to slideFrom and then rises linearly; with
        // slideFrom 0.5, share 0.75 gives slide 0.5, halfway to endFrequency.
        const double share = t / hum.lengthSeconds;
        const double slide =
            share <= hum.slideFrom ? 0 : (share - hum.slideFrom) / (1 - hum.slideFrom);
        const double frequency = (hum.frequency + (hum.endFrequency - hum.frequency) * slide) *
                                 (1 + hum.vibrato * std::sin(TwoPi * VibratoRate * t));
        // Accumulating phase means a changing frequency continues the wave from where it was
        // instead of jumping, which a direct sin(2π·f·t) would do.
        phase += frequency / SampleRate;
        double value = 0;
        for (std::size_t h = 0; h < hum.partials.size(); ++h)
            value += hum.partials[h] * std::sin(TwoPi * phase * static_cast<double>(h + 1));
        const double swell = std::min(1.0, t / Attack);
        const double fade = std::clamp((hum.lengthSeconds - t) / Release, 0.0, 1.0);
        signal[i] = value * swell * fade * hum.loudness;
    }
    return signal;
}

void MixInto(Signal& into, const Signal& part, double atSeconds, double gain) {
    const std::size_t start = sampleCount(atSeconds);
    // Added room is zero-filled; mixing at 1 s starts at sample 22050.
    if (into.size() < start + part.size())
        into.resize(start + part.size());
    for (std::size_t i = 0; i < part.size(); ++i)
        into[start + i] += part[i] * gain;
}

void LimitPeak(Signal& signal, double peak) {
    double loudest = 0;
    for (const double sample : signal)
        loudest = std::max(loudest, std::abs(sample));
    // Quieter signals are left untouched, and so is an empty one, whose loudest sample is 0.
    // Otherwise, with loudest 2 and peak 0.9, every sample is scaled by 0.45.
    if (loudest <= peak)
        return;
    for (double& sample : signal)
        sample *= peak / loudest;
}

void FadeOut(Signal& signal, double seconds) {
    // At least one sample and at most the whole signal is faded. The last sample is multiplied by
    // 0, so the signal ends in exact silence; an empty signal is left alone.
    const std::size_t length =
        std::min(signal.size(), std::max<std::size_t>(1, sampleCount(seconds)));
    for (std::size_t i = 0; i < length; ++i)
        signal[signal.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(length);
}

Signal FromPcm(std::span<const std::int16_t> samples) {
    Signal signal;
    signal.reserve(samples.size());
    for (const std::int16_t sample : samples)
        signal.push_back(sample / 32768.0);
    return signal;
}

std::vector<std::int16_t> ToPcm(const Signal& signal) {
    std::vector<std::int16_t> samples;
    samples.reserve(signal.size());
    for (const double value : signal)
        samples.push_back(
            static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767)));
    return samples;
}

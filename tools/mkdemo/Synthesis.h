#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The building blocks of the synthesised sounds: signals of samples between −1 and 1 at one
// sample rate, made of tones, mixed, and turned into 16-bit samples at the end.
constexpr int SampleRate = 22050;

using Signal = std::vector<double>;

// One struck tone: partials of a base frequency that start with a short swell (no click at
// the start) and die away exponentially, faded to silence at the end.
struct Strike {
    double frequency;
    std::vector<double> partials; // loudness of the 1st, 2nd, … harmonic
    double decaySeconds;
    double lengthSeconds;
    double loudness; // peak, as a share of full scale
};
Signal Struck(const Strike& strike);

// One held, sung-like tone that swells in, may slide to another pitch towards its end, wavers
// a little and fades out: nothing in it starts or stops abruptly.
struct Hum {
    double frequency;
    double endFrequency;          // reached at the end; equal to `frequency` for a steady tone
    double slideFrom;             // share of the length after which the slide begins
    std::vector<double> partials; // loudness of the 1st, 2nd, … harmonic
    double lengthSeconds;
    double loudness;
    double vibrato = 0.004; // depth as a share of the frequency, at about 5.5 Hz
};
Signal Hummed(const Hum& hum);

// Adds `part`, scaled by `gain`, into `into` starting `atSeconds` in; `into` grows as needed.
void MixInto(Signal& into, const Signal& part, double atSeconds, double gain = 1.0);

// Scales the signal down, when needed, so that its loudest sample is `peak`.
void LimitPeak(Signal& signal, double peak);

// Fades the last `seconds` of the signal to silence.
void FadeOut(Signal& signal, double seconds);

Signal FromPcm(std::span<const std::int16_t> samples);
std::vector<std::int16_t> ToPcm(const Signal& signal);

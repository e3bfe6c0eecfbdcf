/*
 * Builds sounds by adding notes into one growing buffer of doubles. For each note, play() first
 * has makeNoise() fill a noise track, then sums the partials over it sample by sample and shapes
 * the result with envelope(). finish() only reads the mix and scales a copy, so the level of a
 * single note matters only in relation to the others. The random generator runs on from note to
 * note, so changing the order of noisy notes changes their noise.
 */
#include "Synthesizer.h"

#include "OggEncoder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pack {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kSemitonesPerOctave = 12;
/// Anything higher would fold back as a false tone.
constexpr double kHighestFrequency = kSampleRate * 0.45;
constexpr double kTremoloRate = 5.5;
constexpr double kReleaseShare = 0.35;
constexpr size_t kLoudnessWindow = kSampleRate / 10;
/// Silence on both sides, which takes up the encoder's ringing around a sharp attack.
constexpr double kMargin = 0.01;

size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

double timeOf(size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

// Half a cosine wave, which starts and ends with zero slope: a progress of 0.5 gives 0.5, and from
// 1 on it stays at 1.
double smoothRise(double progress) {
    return progress >= 1 ? 1 : (1 - std::cos(std::numbers::pi * progress)) / 2;
}

// Tremolo moves the level between full and 1 - tremolo, starting at full. The last factor counts
// back from the end: a note of 1 s starts to fade at 0.65 s and is at half level at 0.825 s.
double envelope(const Instrument& instrument, const Note& note, double time) {
    const double tremolo = 1 - instrument.tremolo * (1 - std::cos(kTurn * kTremoloRate * time)) / 2;
    return note.level * tremolo * smoothRise(time / instrument.attack) *
           smoothRise((note.length - time) / (note.length * kReleaseShare));
}

// A glide of 12 doubles the frequency every second, and a negative one lowers it.
double frequencyAt(const Instrument& instrument, const Note& note, double time) {
    return note.frequency * std::exp2(instrument.glide * time / kSemitonesPerOctave);
}

double strength(const Partial& partial, double time) {
    return partial.level * std::exp(-time / partial.decay);
}

double loudestRms(const std::vector<double>& samples) {
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A running sum: each sample's energy enters once and leaves one window later. A sound
        // shorter than the window is still divided by the whole window, so a constant 1 lasting
        // half a window counts as 0.71.
        const double leaving = i >= kLoudnessWindow ? samples[i - kLoudnessWindow] : 0;
        energy += samples[i] * samples[i] - leaving * leaving;
        most = std::max(most, energy);
    }
    return std::sqrt(most / kLoudnessWindow);
}

} // namespace

std::optional<double> frequencyOf(std::string_view noteName) {
    // A letter's position is its distance from C in semitones, with spaces for the black keys: A
    // is at 9 and B at 11.
    constexpr std::string_view kSemitonesFromC = "C D EF G A B";
    constexpr double kA4 = 440;
    if (noteName.size() < 2 || noteName[0] < 'A' || noteName[0] > 'G')
        return std::nullopt;
    const std::string_view accidental = noteName.substr(1, noteName.size() - 2);
    const char octave = noteName.back();
    if (octave < '0' || octave > '7' || (!accidental.empty() && accidental != "#" && accidental != "b"))
        return std::nullopt;
    const int fromA = static_cast<int>(kSemitonesFromC.find(noteName[0])) -
                      static_cast<int>(kSemitonesFromC.find('A')) + (accidental == "#") - (accidental == "b");
    // Octaves begin at C, so the distance from A may be negative. "Bb5" is 11 - 9 - 1 = 1 semitone
    // and one octave above A4, about 932 Hz.
    return kA4 * std::exp2(octave - '4' + fromA / kSemitonesPerOctave);
}

/// White noise through a two-pole band-pass filter that follows the note's pitch.
std::vector<double> Synthesizer::makeNoise(const Instrument& instrument, const Note& note, size_t count) {
    std::vector<double> noise(count);
    double delayed1 = 0;
    double delayed2 = 0;
    // Without noise the loop never runs: the track stays silent and no random numbers are used up.
    for (size_t i = 0; i < count && instrument.noise; ++i) {
        const double centre = frequencyAt(instrument, note, timeOf(i)) * instrument.noise->ratio;
        // The cap keeps the angle below half a turn, however high the pitch glides.
        const double angle = kTurn * std::min(centre, kHighestFrequency) / kSampleRate;
        const double width = std::sin(angle) / (2 * instrument.resonance);
        const double white = 2.0 * static_cast<double>(m_random()) / std::mt19937::max() - 1;
        const double state = (white + 2 * std::cos(angle) * delayed1 - (1 - width) * delayed2) / (1 + width);
        // The difference from two samples ago makes the filter a band-pass, and `width` brings its
        // peak to a gain of 1. The decay is applied afterwards, outside the filter's feedback.
        noise[i] = width * (state - delayed2) * strength(*instrument.noise, timeOf(i));
        delayed2 = delayed1;
        delayed1 = state;
    }
    return noise;
}

void Synthesizer::play(const Instrument& instrument, const Note& note) {
    const size_t first = samplesIn(kMargin + note.start);
    const size_t count = samplesIn(note.length);
    // Only ever grows, so notes may be played in any order and may overlap.
    m_mix.resize(std::max(m_mix.size(), first + count + samplesIn(kMargin)));

    const std::vector<double> noise = makeNoise(instrument, note, count);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = timeOf(i);
        const double frequency = frequencyAt(instrument, note, time);
        double sample = noise[i];
        for (const Partial& partial : instrument.partials) {
            // Checked for every sample, because a glide can carry a partial across the limit
            // during the note.
            if (frequency * partial.ratio < kHighestFrequency)
                sample += strength(partial, time) * std::sin(phase * partial.ratio);
        }
        m_mix[first + i] += sample * envelope(instrument, note, time);
        // Phase is accumulated rather than computed from time, so that a changing frequency bends
        // the wave without jumps.
        phase += kTurn * frequency / kSampleRate;
    }
}

std::vector<float> Synthesizer::finish(double loudness) const {
    const double rms = loudestRms(m_mix);
    // A loudness of -20 asks for an RMS of 0.1. A silent mix gets a gain of 0, which avoids
    // dividing by zero.
    const double gain = rms > 0 ? std::pow(10, loudness / 20) / rms : 0;
    std::vector<float> samples(m_mix.size());
    std::transform(m_mix.begin(), m_mix.end(), samples.begin(),
                   [gain](double sample) { return static_cast<float>(sample * gain); });
    return samples;
}

} // namespace pack

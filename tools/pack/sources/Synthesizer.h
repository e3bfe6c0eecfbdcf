#pragma once

#include <optional>
#include <random>
#include <span>
#include <string_view>
#include <vector>

// Times are in seconds and frequencies in hertz.
namespace pack {

/// One sine wave of a tone.
struct Partial {
    double ratio = 1; ///< to the note's frequency
    double level = 1;
    double decay = 1; ///< time to fall to a third, roughly
};

/// A struck or plucked sound: decaying sine waves, and noise in a band around the note.
struct Instrument {
    std::vector<Partial> partials;
    std::optional<Partial> noise;
    double resonance = 1; ///< how narrow the noise's band is
    double attack = 0;
    double glide = 0;   ///< semitones that the pitch moves in a second
    double tremolo = 0; ///< depth, from 0 to 1
};

struct Note {
    double start = 0;
    double length = 0; ///< the note fades out over its last part, so it never ends in a click
    double frequency = 0;
    double level = 1;
};

/// Of a name such as "A4", "F#3" or "Bb5".
std::optional<double> frequencyOf(std::string_view noteName);

/// Mixes notes into one sound at the game's sample rate.
class Synthesizer {
public:
    void play(const Instrument& instrument, const Note& note);

    /// The mix, scaled so that its loudest tenth of a second has this RMS level, in decibels below full
    /// scale.
    std::vector<float> finish(double loudness) const;

private:
    std::vector<double> makeNoise(const Instrument& instrument, const Note& note, size_t count);

    std::vector<double> m_mix;
    std::mt19937 m_random; ///< with its default seed, so that every run makes the same noise
};

} // namespace pack

/*
 * Synthesizes the game's sounds from their descriptions and adds them to the archive. One section
 * of the file defines the instruments, and every other section is a sound, made of phrases that
 * each play a row of chords on one instrument. The notes of all its phrases gather in one
 * synthesizer, which then gives the samples at the loudness asked for.
 */
#include "Sounds.h"

#include "Entry.h"
#include "Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace pack {
namespace {

constexpr std::string_view kInstruments = "instruments";
// This bound keeps a decay, an attack or a length from being zero.
constexpr double kShortest = 0.0005;
constexpr double kLongest = 10;
/// Leaves room for the overshoot of lossy coding.
constexpr float kHighestPeak = 0.85F;

using Instruments = std::map<std::string, Instrument>;

Partial readPartial(const Entry& entry) {
    entry.allowOnly({"ratio", "level", "decay"});
    return {entry["ratio"].numberOr(1, 0.1, 40), entry["level"].numberOr(1, 0, 10),
            entry["decay"].number(kShortest, kLongest)};
}

Instrument readInstrument(const Entry& entry) {
    entry.allowOnly({"partials", "noise", "resonance", "attack", "glide", "tremolo"});
    Instrument instrument;
    for (const Entry& partial : entry["partials"].items())
        instrument.partials.push_back(readPartial(partial));
    if (entry["noise"])
        instrument.noise = readPartial(entry["noise"]);
    instrument.resonance = entry["resonance"].numberOr(1, 0.1, 100);
    instrument.attack = entry["attack"].number(kShortest, kLongest);
    instrument.glide = entry["glide"].numberOr(0, -240, 240);
    instrument.tremolo = entry["tremolo"].numberOr(0, 0, 1);
    return instrument;
}

void playChord(Synthesizer& synthesizer, const Instrument& instrument, Note note, const std::string& chord,
               const Entry& source) {
    // Names joined by "+" sound together: each is played with the same start, length and level,
    // and only the frequency differs. A name that is not a note is refused, and the others are
    // still played.
    std::istringstream names(chord);
    for (std::string name; std::getline(names, name, '+');) {
        if (const std::optional<double> frequency = frequencyOf(name)) {
            note.frequency = *frequency;
            synthesizer.play(instrument, note);
        } else {
            source.refuse("\"" + name + "\" is not a note");
        }
    }
}

void playPhrase(Synthesizer& synthesizer, const Instruments& instruments, const Entry& phrase) {
    phrase.allowOnly({"on", "notes", "at", "step", "length", "level"});
    const auto instrument = instruments.find(phrase["on"].text());
    if (instrument == instruments.end()) {
        phrase["on"].refuse("names none of the instruments");
        return;
    }
    Note note{.start = phrase["at"].numberOr(0, 0, kLongest),
              .length = phrase["length"].number(kShortest, kLongest),
              .level = phrase["level"].numberOr(1, 0, 10)};
    const double step = phrase["step"].numberOr(0, 0, kLongest);
    // The start moves on after every word, also after "-", which is a rest. With "at" 1 and "step"
    // 0.25, the first and third words of "x - y" start at 1 and 1.5. Without a step all the chords
    // start together, and a length greater than the step makes them overlap.
    std::istringstream chords(phrase["notes"].text());
    for (std::string chord; chords >> chord; note.start += step) {
        if (chord != "-")
            playChord(synthesizer, instrument->second, note, chord, phrase["notes"]);
    }
}

void addSound(Project& project, const Instruments& instruments, const Entry& entry) {
    entry.allowOnly({"loudness", "phrases"});
    Synthesizer synthesizer;
    for (const Entry& phrase : entry["phrases"].items())
        playPhrase(synthesizer, instruments, phrase);
    const std::vector<float> samples = synthesizer.finish(entry["loudness"].number(-60, 0));

    // The peak is the largest distance from zero on either side. A sound without a single note is
    // refused as silent, while a peak of exactly kHighestPeak still passes.
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    if (peak == 0)
        entry.refuse("is silent");
    else if (peak > kHighestPeak)
        entry["loudness"].refuse("is so high that the sound would clip");
    if (const std::optional<ResourceId> id = entry.keyAsResource("SOUND_"))
        project.archive().addSound(*id, samples);
}

} // namespace

void packSounds(Project& project) {
    const Entry file = Entry::load(project, kSoundsFile);
    // The instruments are read in a pass of their own, so their section may stand anywhere in the
    // file, even after the sounds that use it.
    Instruments instruments;
    for (const Entry& entry : file[kInstruments].members())
        instruments[entry.key()] = readInstrument(entry);
    for (const Entry& entry : file.members()) {
        if (entry.key() != kInstruments)
            addSound(project, instruments, entry);
    }
}

} // namespace pack

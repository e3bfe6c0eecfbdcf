/*
 * Plays sounds by counting bytes instead of making noise, and records vibrations with their ticks.
 * Each open Stream writes to its own Sound in the speaker's record, which outlives the stream
 * until forgetClosed drops it. Time moves only through Speaker::advance, which carries the streams
 * forward and calls onDone for those that finish.
 */
#include "ScriptedSound.h"

#include "HostClock.h"
#include "ScriptedHandset.h"

#include <algorithm>

namespace host::scripted {

class Speaker::Stream final : public SoundStream {
public:
    Stream(Speaker& speaker, std::function<void()> onDone)
        : m_speaker(speaker), m_index(speaker.m_sounds.size()), m_onDone(std::move(onDone)) {
        m_speaker.m_sounds.emplace_back().startTick = getTickCount();
        m_speaker.m_openStreams.push_back(this);
    }

    ~Stream() override {
        getSound().closed = true;
        std::erase(m_speaker.m_openStreams, this);
    }

    void setVolume(StreamVolume volume) override { getSound().volume = volume; }
    void write(std::span<const uint8_t> pcm) override { getSound().pcm.assign(pcm.begin(), pcm.end()); }
    void pause() override { getSound().paused = true; }
    void restart() override { getSound().paused = false; }

    void advance(size_t bytes) {
        Sound& sound = getSound();
        if (!sound.isAudible())
            return;
        sound.playedBytes = std::min(sound.playedBytes + bytes, sound.pcm.size());
        // The sound was audible on entry, so this is true only in the step that reaches the end,
        // and later steps return early without a second notification. A stream without data never
        // gets this far.
        if (!sound.isAudible())
            m_onDone();
    }

    void setIndex(size_t index) { m_index = index; }

private:
    Sound& getSound() { return m_speaker.m_sounds[m_index]; }

    Speaker& m_speaker;
    size_t m_index;
    std::function<void()> m_onDone;
};

void Speaker::forgetClosed() {
    std::erase_if(m_sounds, [](const Sound& sound) { return sound.closed; });
    // Both lists are in order of opening, and the sounds left are exactly those of the open
    // streams, so positions match again. If the second of three streams is closed, the third moves
    // from index 2 to 1.
    for (size_t index = 0; index < m_openStreams.size(); ++index)
        m_openStreams[index]->setIndex(index);
}

void Speaker::advance(uint32_t milliseconds) {
    constexpr size_t kBytesPerMs = kSampleRate * kBytesPerSample / 1000;
    // onDone runs inside this loop, so it must not open or destroy streams, which would change the
    // list being walked.
    for (Stream* stream : m_openStreams)
        stream->advance(milliseconds * kBytesPerMs);
}

std::unique_ptr<SoundStream> Speaker::open(std::function<void()> onDone) {
    return isPresent ? std::make_unique<Stream>(*this, std::move(onDone)) : nullptr;
}

} // namespace host::scripted

namespace host {

using scripted::Handset;

std::unique_ptr<SoundStream> openSoundStream(std::function<void()> onDone) {
    return Handset::get().speaker.open(std::move(onDone));
}

bool startVibrator() {
    scripted::Vibrator& vibrator = Handset::get().vibrator;
    if (vibrator.isPresent)
        vibrator.vibrations.push_back({getTickCount(), std::nullopt});
    return vibrator.isPresent;
}

void stopVibrator() {
    scripted::Vibrator& vibrator = Handset::get().vibrator;
    // A vibration without a stop tick is still running; stopping when none runs leaves the record
    // as it is.
    if (vibrator.isOn())
        vibrator.vibrations.back().stopTick = getTickCount();
}

} // namespace host

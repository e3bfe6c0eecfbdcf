/*
 * Adds 16-bit mono streams up into stereo. A Voice is in the mixer's list for as long as it lives;
 * write replaces its samples, and mix takes one sample from each voice for each sample of output,
 * then clips the sums. The mixer's one mutex guards the list and the voices, since mixing may run
 * on another thread than the stream's owner.
 */
#include "Mixer.h"

#include <algorithm>

namespace host::sdl {
namespace {

// Sums are kept in 32 bits and cut only here: 40000 becomes 32767, where a plain cast would wrap
// to a negative sample.
int16_t clip(int32_t sample) {
    return static_cast<int16_t>(std::clamp<int32_t>(sample, INT16_MIN, INT16_MAX));
}

} // namespace

class Mixer::Voice final : public SoundStream {
public:
    Voice(Mixer& mixer, std::function<void()> onDone) : m_mixer(mixer), m_onDone(std::move(onDone)) {
        const std::lock_guard lock(m_mixer.m_mutex);
        m_mixer.m_voices.push_back(this);
    }

    // Waits for a mix that is under way, and after that the mixer no longer reaches this voice.
    ~Voice() override {
        const std::lock_guard lock(m_mixer.m_mutex);
        std::erase(m_mixer.m_voices, this);
    }

    void setVolume(StreamVolume volume) override { set(m_volume, volume); }
    void pause() override { set(m_paused, true); }
    void restart() override { set(m_paused, false); }

    void write(std::span<const uint8_t> pcm) override {
        // Decoded before the lock is taken, so that the mixing thread waits only for the swap. An
        // odd last byte is dropped.
        std::vector<int16_t> samples(pcm.size() / kBytesPerSample);
        // The low byte comes first: 0x34, 0x12 make 0x1234.
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(pcm[i * kBytesPerSample] | pcm[i * kBytesPerSample + 1] << 8);
        const std::lock_guard lock(m_mixer.m_mutex);
        m_samples.swap(samples);
        m_position = 0;
        m_playing = true;
    }

    /// Adds the next sample to both sums. The mixer holds its lock.
    void addTo(int32_t& left, int32_t& right) {
        if (m_paused || !m_playing)
            return;
        if (m_position < m_samples.size()) {
            const int32_t sample = m_samples[m_position++];
            // A volume of UINT16_MAX leaves the sample as it is, and 0 silences it.
            left += sample * m_volume.left / UINT16_MAX;
            right += sample * m_volume.right / UINT16_MAX;
        }
        // Tested after the step, so onDone comes with the last sample, once for each write that
        // plays to its end. An empty write is done at the next mix. The call is made under the
        // mixer's lock, so onDone must not use a stream or the mixer itself.
        m_playing = m_position < m_samples.size();
        if (!m_playing)
            m_onDone();
    }

private:
    template <typename T>
    void set(T& field, T value) {
        const std::lock_guard lock(m_mixer.m_mutex);
        field = value;
    }

    Mixer& m_mixer;
    std::function<void()> m_onDone;
    std::vector<int16_t> m_samples;
    size_t m_position = 0;
    StreamVolume m_volume;
    bool m_playing = false;
    bool m_paused = false;
};

std::unique_ptr<SoundStream> Mixer::openStream(std::function<void()> onDone) {
    return std::make_unique<Voice>(*this, std::move(onDone));
}

void Mixer::mix(std::span<StereoSample> out) {
    const std::lock_guard lock(m_mutex);
    for (StereoSample& sample : out) {
        int32_t left = 0;
        int32_t right = 0;
        for (Voice* voice : m_voices)
            voice->addTo(left, right);
        sample = {clip(left), clip(right)};
    }
}

} // namespace host::sdl

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

/// The handset's loudspeaker and vibrator.
namespace host {

/// Every sound is mono, signed 16-bit little-endian PCM at this many samples a second.
inline constexpr int32_t kSampleRate = 8000;
inline constexpr int32_t kBytesPerSample = 2;

/// The loudness of the two channels, each from 0 (silent) to 65535 (as recorded).
struct StreamVolume {
    uint16_t left = UINT16_MAX;
    uint16_t right = UINT16_MAX;

    bool operator==(const StreamVolume&) const = default;
};

/// One sound on its way to the loudspeaker, mixed with the others. Destroying it silences it, and no
/// notification comes after that.
class SoundStream {
public:
    virtual ~SoundStream() = default;

    virtual void setVolume(StreamVolume volume) = 0;
    /// Starts playing a copy of the samples.
    virtual void write(std::span<const uint8_t> pcm) = 0;
    virtual void pause() = 0;
    /// Goes on from where it paused.
    virtual void restart() = 0;
};

/// Null when there is no audio device. `onDone` is called, possibly on another thread, when what was
/// written has been played.
std::unique_ptr<SoundStream> openSoundStream(std::function<void()> onDone);

/// Vibrates until stopped; false when there is no vibrator.
bool startVibrator();
void stopVibrator();

} // namespace host

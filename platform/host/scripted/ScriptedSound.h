#pragma once

#include "HostSound.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace host::scripted {

/// The story of one stream.
struct Sound {
    std::vector<uint8_t> pcm;
    uint32_t startTick = 0;
    StreamVolume volume;
    size_t playedBytes = 0;
    bool paused = false;
    bool closed = false;

    bool isAudible() const { return !closed && !paused && playedBytes < pcm.size(); }
};

/// A loudspeaker that keeps a record.
class Speaker {
public:
    bool isPresent = true;

    /// Every stream that was opened, in order.
    const std::vector<Sound>& getSounds() const { return m_sounds; }

    /// Drops the closed streams from the record, which a long run would otherwise fill the memory with.
    void forgetClosed();

    /// Plays on for so long, and notifies the streams that come to their end.
    void advance(uint32_t milliseconds);

    std::unique_ptr<SoundStream> open(std::function<void()> onDone);

private:
    class Stream;

    std::vector<Sound> m_sounds;
    std::vector<Stream*> m_openStreams;
};

struct Vibration {
    uint32_t startTick = 0;
    std::optional<uint32_t> stopTick;
};

/// A vibrator that keeps a record.
struct Vibrator {
    bool isPresent = true;
    std::vector<Vibration> vibrations;

    bool isOn() const { return !vibrations.empty() && !vibrations.back().stopTick; }
};

} // namespace host::scripted

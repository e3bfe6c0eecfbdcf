#pragma once

#include "CLinkList.h"
#include "HostSound.h"
#include "ICMediaPlayer.h"

#include <atomic>
#include <memory>

/// One playing sound with its own stream. Destroying it stops the sound.
class CSoundEvent : public CLinkListNode<CSoundEvent> {
public:
    CSoundEvent(MediaId id, uint8_t userByte) : m_id(id), m_userByte(userByte) {}

    /// False when no stream can be had.
    bool start(std::span<const uint8_t> pcm, host::StreamVolume volume);

    bool matches(MediaId id) const { return id == ICMediaPlayer::kAny || id == m_id; }
    bool isFinished() const { return m_finished; }
    uint8_t getUserByte() const { return m_userByte; }
    /// Only after a successful start.
    host::SoundStream& getStream() const { return *m_stream; }

private:
    /// Runs on the sound driver's thread.
    void waveOutDoneCallback() { m_finished = true; }

    MediaId m_id;
    uint8_t m_userByte;
    std::atomic<bool> m_finished = false;
    std::unique_ptr<host::SoundStream> m_stream; ///< Last, so that it closes while the flag still exists.
};

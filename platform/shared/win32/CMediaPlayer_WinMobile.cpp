/*
 * Owns the sounds that are playing and at most one vibration, and times both through update().
 * play() adds a started sound to a list. When the sound ends, the driver's thread only sets its
 * flag, and a later update() deletes it. Sounds and vibrations draw their ids from the same
 * counter.
 */
#include "CMediaPlayer_WinMobile.h"

#include "Memory.h"

#include <algorithm>

namespace {

void deleteSound(CSoundEvent& sound) {
    // Unlinked before it is freed, so that the list is not left pointing at a dead node.
    sound.detach();
    delete &sound;
}

} // namespace

CMediaPlayer_WinMobile::~CMediaPlayer_WinMobile() {
    stopSound(kAny);
    if (m_vibration)
        host::stopVibrator();
}

void CMediaPlayer_WinMobile::setSoundOn(bool on) {
    m_soundOn = on;
    if (!on)
        stopSound(kAny);
}

void CMediaPlayer_WinMobile::setVibrationOn(bool on) {
    m_vibrationOn = on;
    if (!on)
        stopVibration(kAny);
}

void CMediaPlayer_WinMobile::setVolume(int32_t volume) {
    // Clamped before the cast, since 300 would otherwise wrap to 44 in a byte.
    m_volume = static_cast<uint8_t>(std::clamp(volume, 0, kMaxVolume));
    for (const CSoundEvent& sound : m_sounds)
        sound.getStream().setVolume(getStreamVolume());
}

bool CMediaPlayer_WinMobile::isPlaying(MediaId id) const {
    for (const CSoundEvent& sound : m_sounds) {
        // A finished sound stays in the list until the next update(), so being listed is not
        // enough.
        if (sound.matches(id) && !sound.isFinished())
            return true;
    }
    return false;
}

bool CMediaPlayer_WinMobile::isVibrating(MediaId id) const {
    return m_vibration && (id == kAny || id == m_vibration->id);
}

MediaId CMediaPlayer_WinMobile::play(std::span<const uint8_t> pcm, uint8_t userByte) {
    if (!m_soundOn || pcm.empty())
        return kNone;
    const MediaId id = ++m_lastId;
    auto sound = tryMakeUnique<CSoundEvent>(id, userByte);
    if (!sound || !sound->start(pcm, getStreamVolume()))
        return kNone;
    // The list takes over only after a successful start, so getStream() is valid for every sound
    // in it.
    m_sounds.append(sound.release());
    return id;
}

void CMediaPlayer_WinMobile::stopSound(MediaId id) {
    for (CSoundEvent& sound : m_sounds) {
        if (sound.matches(id))
            deleteSound(sound);
    }
}

MediaId CMediaPlayer_WinMobile::vibrate(int32_t durationMs, uint8_t priority) {
    if (!m_vibrationOn || durationMs == 0)
        return kNone;
    if (m_vibration) {
        // A lower number is more urgent: 2 is refused while 1 runs, but an equal priority takes
        // over.
        if (priority > m_vibration->priority)
            return kNone;
        // A takeover never shortens the buzz: 100 ms asked for with 300 ms left gives 300. The
        // vibrator is already running and is not started again.
        durationMs = std::max(durationMs, m_vibration->timeLeftMs);
    } else if (!host::startVibrator()) {
        return kNone;
    }
    // The new id replaces the old one, which can no longer stop the vibration.
    m_vibration = Vibration{++m_lastId, priority, durationMs};
    return m_lastId;
}

void CMediaPlayer_WinMobile::stopVibration(MediaId id) {
    if (!isVibrating(id))
        return;
    host::stopVibrator();
    m_vibration.reset();
}

void CMediaPlayer_WinMobile::pauseAll() {
    for (const CSoundEvent& sound : m_sounds)
        sound.getStream().pause();
    // A vibration is ended rather than paused, and resumeAll() restarts only the sounds.
    stopVibration(kAny);
}

void CMediaPlayer_WinMobile::resumeAll() {
    for (const CSoundEvent& sound : m_sounds)
        sound.getStream().restart();
}

void CMediaPlayer_WinMobile::update(int32_t elapsedMs) {
    for (CSoundEvent& sound : m_sounds) {
        if (sound.isFinished())
            deleteSound(sound);
    }
    if (!m_vibration)
        return;
    // With 100 ms left and updates of 40 ms, this leaves 60, then 20, then -20, which stops the
    // vibrator.
    m_vibration->timeLeftMs -= elapsedMs;
    if (m_vibration->timeLeftMs <= 0)
        stopVibration(kAny);
}

host::StreamVolume CMediaPlayer_WinMobile::getStreamVolume() const {
    // 65535 / 10 and 26214 / 4 are both 6553.5, so this is (volume * 26214) >> 2 at every volume.
    const auto level = static_cast<uint16_t>(m_volume * UINT16_MAX / kMaxVolume);
    return {level, level};
}

/*
 * Declares the media player that holds the playing sounds, the running vibration and the settings
 * for both. The switches and the volume apply to what is already running as well as to later
 * calls. Nothing ends by itself here: update() must be called regularly to free finished sounds
 * and to stop the vibrator in time.
 */
#pragma once

#include "CLinkList.h"
#include "CSoundEvent.h"
#include "ICMediaPlayer.h"

#include <optional>

/// Gives each sound a stream of the host's, and times the vibrator by the frames.
class CMediaPlayer_WinMobile : public ICMediaPlayer {
public:
    ~CMediaPlayer_WinMobile() override;

    void setSoundOn(bool on) override;
    void setVibrationOn(bool on) override;
    void setVolume(int32_t volume) override;

    bool isSoundOn() const override { return m_soundOn; }
    bool isVibrationOn() const override { return m_vibrationOn; }
    uint8_t getVolume() const override { return m_volume; }

    bool isPlaying(MediaId id) const override;
    bool isVibrating(MediaId id) const override;

    MediaId play(std::span<const uint8_t> pcm, uint8_t userByte) override;
    // Final, so the destructor's call runs the same code that any other caller gets.
    void stopSound(MediaId id) final;

    MediaId vibrate(int32_t durationMs, uint8_t priority) override;
    void stopVibration(MediaId id) final;

    void pauseAll() override;
    void resumeAll() override;
    void update(int32_t elapsedMs) override;

private:
    struct Vibration {
        MediaId id;
        // The lower number wins.
        uint8_t priority;
        int32_t timeLeftMs;
    };

    host::StreamVolume getStreamVolume() const;

    bool m_soundOn = true;
    bool m_vibrationOn = true;
    uint8_t m_volume = kMaxVolume;
    // Raised before each use, and shared by sounds and vibrations.
    MediaId m_lastId = kNone;
    CLinkList<CSoundEvent> m_sounds; ///< Owned, in the order they were started.
    // Set exactly while the vibrator runs.
    std::optional<Vibration> m_vibration;
};

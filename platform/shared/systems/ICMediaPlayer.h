#pragma once

#include "CSingleton.h"

#include <cstdint>
#include <span>

/// Names one playing of a sound, or one vibration.
using MediaId = int32_t;

/// Plays any number of sounds at once and one vibration at a time, as the user's preferences allow.
class ICMediaPlayer : public CSingleton {
public:
    static constexpr ClassId kClassId = hashString("ICMediaPlayer");

    /// Answered when nothing was started.
    static constexpr MediaId kNone = 0;
    /// Matches every sound, or whichever vibration runs.
    static constexpr MediaId kAny = 0;
    static constexpr int32_t kMaxVolume = 10;

    /// Made on first use; null when there is no application.
    static ICMediaPlayer* getInstance();
    static ICMediaPlayer* createInstance();

    ~ICMediaPlayer() override;

    /// Switching either off also stops what is running.
    virtual void setSoundOn(bool on) = 0;
    virtual void setVibrationOn(bool on) = 0;
    /// Held to 0..kMaxVolume; playing sounds follow at once.
    virtual void setVolume(int32_t volume) = 0;

    virtual bool isSoundOn() const = 0;
    virtual bool isVibrationOn() const = 0;
    virtual uint8_t getVolume() const = 0;

    virtual bool isPlaying(MediaId id) const = 0;
    virtual bool isVibrating(MediaId id) const = 0;

    /// Plays a sound resource's payload: mono 16-bit PCM at 8000 Hz. An empty one plays nothing.
    /// `userByte` is the caller's own tag.
    virtual MediaId play(std::span<const uint8_t> pcm, uint8_t userByte) = 0;
    virtual void stopSound(MediaId id) = 0;

    /// A lower priority value is more important. A request at least as important as the running vibration
    /// takes it over, with the longer of the two times; a less important one is refused.
    virtual MediaId vibrate(int32_t durationMs, uint8_t priority) = 0;
    virtual void stopVibration(MediaId id) = 0;

    /// Pauses the sounds and ends the vibration.
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;

    /// Once a frame: forgets finished sounds and counts the vibration down.
    virtual void update(int32_t elapsedMs) = 0;

protected:
    ICMediaPlayer() : CSingleton(kClassId) {}
};

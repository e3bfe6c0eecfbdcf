#pragma once

#include "ST_Array.h"

#include <cstdint>

/// The clock of an animation: turns elapsed milliseconds into the entry that is showing. Times are kept in 16
/// bits, so an animation lasts 65 seconds at most.
class ST_Timeline {
public:
    enum class Direction : int8_t { Backward = -1, None = 0, Forward = 1 };

    void reset() { *this = {}; }
    /// Starts at the end that `direction` leads away from. `speed` multiplies the elapsed time.
    void init(const ST_Array<int32_t>& durations, uint8_t speed, Direction direction, bool loop);
    /// Makes the first entry in that direction current, leaving the position and the direction as they are.
    void restart(Direction direction);
    /// Starts again in that direction.
    void setDirection(Direction direction);
    /// Turns round where it stands.
    void reverse();

    /// A position on the border of two entries belongs to the one ahead. At the end a looping animation
    /// starts over; any other, and one that takes no time, stops there.
    void advance(int elapsedMs);
    /// Starts again and advances by the time it takes to reach `entry`, so a stopped clock stays at its
    /// start.
    void seekFrame(int entry);

    /// 0 once the animation has ended.
    int getSpeed() const { return m_speed; }
    bool isStopped() const { return m_speed == 0; }
    bool isLooping() const { return m_loop; }
    Direction getDirection() const { return m_direction; }
    int getPosition() const { return m_position; }
    int getTotal() const { return m_total; }
    int getFrameCount() const { return m_frameCount; }
    int getCurrentFrame() const { return m_currentFrame; }
    /// The positions at which the current entry is entered and left; going backward the start is the greater.
    int getFrameStart() const { return m_frameStart; }
    int getFrameEnd() const { return m_frameEnd; }

private:
    /// Each follows the entries up to `position`, and answers where the clock then stands.
    uint16_t runForward(uint16_t position);
    uint16_t runBackward(int64_t position);
    /// Moves on to `entry`, which begins where the current one ends.
    void enterFrame(int entry, Direction direction);
    bool canWrap() const { return m_loop && m_total > 0; }

    ST_Array<int32_t> m_durations;
    uint8_t m_speed = 0;
    bool m_loop = false;
    Direction m_direction = Direction::None;
    uint16_t m_position = 0;
    uint16_t m_frameStart = 0;
    uint16_t m_frameEnd = 0;
    uint8_t m_frameCount = 0;
    uint8_t m_currentFrame = 0;
    uint16_t m_total = 0;
};

/*
 * Tracks a position and the current entry, whose borders are m_frameStart and m_frameEnd. init
 * takes the durations and starts the clock; advance moves the position and enters one entry after
 * another until the position lies short of the current end. Each entry starts where the one before
 * it in the direction of play ended.
 */
#include "ST_Timeline.h"

#include <algorithm>
#include <numeric>
#include <utility>

void ST_Timeline::init(const ST_Array<int32_t>& durations, uint8_t speed, Direction direction, bool loop) {
    m_durations.assign(durations);
    m_frameCount = static_cast<uint8_t>(durations.getCount());
    m_total = static_cast<uint16_t>(std::accumulate(durations.begin(), durations.end(), int64_t{0}));
    m_loop = loop;
    m_speed = speed;
    setDirection(direction);
}

void ST_Timeline::restart(Direction direction) {
    if (direction == Direction::Forward) {
        // enterFrame takes the old end as the new start, so the end is first put where the run
        // begins.
        m_frameEnd = 0;
        enterFrame(0, Direction::Forward);
    } else {
        m_frameEnd = m_total;
        enterFrame(std::max(m_frameCount - 1, 0), Direction::Backward);
    }
}

void ST_Timeline::setDirection(Direction direction) {
    restart(direction);
    m_direction = direction;
    m_position = m_frameStart;
}

void ST_Timeline::reverse() {
    m_direction = static_cast<Direction>(-static_cast<int>(m_direction));
    // The position stays; an entry that ran from 100 to 250 now runs from 250 to 100.
    std::swap(m_frameStart, m_frameEnd);
}

void ST_Timeline::advance(int elapsedMs) {
    const int64_t step = int64_t{elapsedMs} * static_cast<int>(m_direction) * m_speed;
    // A stopped clock, with speed 0, and one never started, with direction None, also return here.
    if (step == 0)
        return;
    m_position = m_direction == Direction::Forward ? runForward(static_cast<uint16_t>(m_position + step))
                                                   : runBackward(m_position + step);
}

void ST_Timeline::seekFrame(int entry) {
    setDirection(m_direction);
    const bool forward = m_direction == Direction::Forward;
    const int end = forward ? entry : m_frameCount;
    int distance = 0;
    // Sums the entries passed on the way: with durations 100, 150 and 50, entry 2 is 250 forward
    // from the start, and entry 0 is 200 back from the end.
    for (int passed = forward ? 0 : entry + 1; passed < end; ++passed)
        distance += m_durations[passed];
    advance(distance);
}

uint16_t ST_Timeline::runForward(uint16_t position) {
    while (position >= m_frameEnd) {
        if (m_currentFrame + 1 < m_frameCount) {
            enterFrame(m_currentFrame + 1, Direction::Forward);
        } else if (canWrap()) {
            position %= m_total;
            restart(Direction::Forward);
        } else {
            // Speed 0 marks the end, and advance then does nothing until init sets a speed again.
            m_speed = 0;
            return m_total;
        }
    }
    return position;
}

uint16_t ST_Timeline::runBackward(int64_t position) {
    while (position <= m_frameEnd) {
        if (m_currentFrame > 0) {
            enterFrame(m_currentFrame - 1, Direction::Backward);
        } else if (canWrap()) {
            // The remainder of a position at or below 0 is itself negative or 0, so the sum lies
            // above 0 and at most at m_total: with a total of 300, -20 gives 280 and 0 gives 300.
            position = position % m_total + m_total;
            restart(Direction::Backward);
        } else {
            m_speed = 0;
            return 0;
        }
    }
    return static_cast<uint16_t>(position);
}

void ST_Timeline::enterFrame(int entry, Direction direction) {
    const int duration = m_frameCount > 0 ? m_durations[entry] : 0;
    m_currentFrame = static_cast<uint8_t>(entry);
    m_frameStart = m_frameEnd;
    m_frameEnd = static_cast<uint16_t>(m_frameEnd + duration * static_cast<int>(direction));
}

#pragma once

#include "Events.h"

#include <array>
#include <cstdint>

/// What a key means to the game: the arrows and the digits around '5' are the same keys.
enum LogicalKey : uint8_t {
    LOGICAL_KEY_NONE = 0,
    LOGICAL_KEY_UP = 1,
    LOGICAL_KEY_DOWN = 2,
    LOGICAL_KEY_LEFT = 3,
    LOGICAL_KEY_RIGHT = 4,
    LOGICAL_KEY_SELECT = 5,
    LOGICAL_KEY_1 = 6,
    LOGICAL_KEY_3 = 7,
    LOGICAL_KEY_7 = 8,
    LOGICAL_KEY_9 = 9,
    LOGICAL_KEY_0 = 10,
    LOGICAL_KEY_POUND = 11,
    LOGICAL_KEY_STAR = 12,
};

/// The state of the keys, for code that polls once a frame instead of handling events.
/// A frame is: the events, `tick`, the polling, `endFrame`.
class CKeyMgr {
public:
    static LogicalKey mapKeyCode(KeyCode code);

    bool handleEvent(EventId id, uint16_t p1, intptr_t p2);
    void tick(int elapsedMs);
    /// Forgets this frame's presses and releases.
    void endFrame();

    int getPressCount(LogicalKey key) const { return m_keys[key].presses; }
    int getReleaseCount(LogicalKey key) const { return m_keys[key].releases; }
    bool wasPressed(LogicalKey key) const { return getPressCount(key) != 0; }
    bool isHeld(LogicalKey key) const { return m_keys[key].held; }

    /// Milliseconds for which the key has been down.
    int getHoldTime(LogicalKey key) const { return m_keys[key].holdMs; }
    void setHoldTime(LogicalKey key, int holdMs) { m_keys[key].holdMs = holdMs; }

    bool wasAnyKeyPressed() const;
    bool wasAnyKeyReleased() const;
    bool isAnyKeyHeld() const;

    /// Milliseconds since the last key went down, not counting the time while one was held.
    int getIdleTime() const { return m_idleMs; }

private:
    struct KeyState {
        int presses = 0;
        int releases = 0;
        int holdMs = 0;
        bool held = false;
    };

    void press(LogicalKey key);
    void release(LogicalKey key);
    void forgetKeys();

    std::array<KeyState, LOGICAL_KEY_STAR + 1> m_keys{};
    int m_idleMs = 0;
};

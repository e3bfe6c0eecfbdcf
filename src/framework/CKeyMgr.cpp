/*
 * Turns key events into state that can be polled: press and release counts for the current frame,
 * a held flag and running times. Events change the counts and flags as they arrive, `tick` then
 * adds the elapsed time, and `endFrame` zeroes the counts. Because presses are counted apart from
 * the held flag, a key that goes down and up within one frame is still noticed.
 */
#include "CKeyMgr.h"

#include <algorithm>
#include <climits>

namespace {

/// Stops at the largest time, which a game left running reaches after 25 days.
void addTime(int& totalMs, int elapsedMs) {
    // The sum is made in 64 bits, as an int would overflow before the limit could apply.
    totalMs = static_cast<int>(std::min<int64_t>(int64_t{totalMs} + elapsedMs, INT_MAX));
}

} // namespace

LogicalKey CKeyMgr::mapKeyCode(KeyCode code) {
    switch (code) {
    case KEY_UP:
    case KEY_2:
        return LOGICAL_KEY_UP;
    case KEY_DOWN:
    case KEY_8:
        return LOGICAL_KEY_DOWN;
    case KEY_LEFT:
    case KEY_4:
        return LOGICAL_KEY_LEFT;
    case KEY_RIGHT:
    case KEY_6:
        return LOGICAL_KEY_RIGHT;
    case KEY_5:
        return LOGICAL_KEY_SELECT;
    case KEY_1:
        return LOGICAL_KEY_1;
    case KEY_3:
        return LOGICAL_KEY_3;
    case KEY_7:
        return LOGICAL_KEY_7;
    case KEY_9:
        return LOGICAL_KEY_9;
    case KEY_0:
        return LOGICAL_KEY_0;
    case KEY_POUND:
        return LOGICAL_KEY_POUND;
    case KEY_STAR:
        return LOGICAL_KEY_STAR;
    default:
        // Select keys without a case of their own are caught here, and every other code maps to
        // none.
        return isSelectKey(code) ? LOGICAL_KEY_SELECT : LOGICAL_KEY_NONE;
    }
}

bool CKeyMgr::handleEvent(EventId id, uint16_t p1, intptr_t /*p2*/) {
    switch (id) {
    case EVENT_KEY_DOWN:
        press(mapKeyCode(p1));
        return true;
    case EVENT_KEY_UP:
        release(mapKeyCode(p1));
        return true;
    case EVENT_RESUME:
    case EVENT_REFRESH:
    case EVENT_CLEAR_KEYS:
        // A key whose release never arrives would otherwise stay held.
        forgetKeys();
        return true;
    default:
        return false;
    }
}

void CKeyMgr::tick(int elapsedMs) {
    if (!isAnyKeyHeld())
        addTime(m_idleMs, elapsedMs);
    for (KeyState& key : m_keys) {
        // `forgetKeys` clears only the held flag and relies on this loop to zero the time.
        if (key.held)
            addTime(key.holdMs, elapsedMs);
        else
            key.holdMs = 0;
    }
}

void CKeyMgr::endFrame() {
    for (KeyState& key : m_keys)
        key.presses = key.releases = 0;
}

bool CKeyMgr::wasAnyKeyPressed() const {
    return std::ranges::any_of(m_keys, &KeyState::presses);
}

bool CKeyMgr::wasAnyKeyReleased() const {
    return std::ranges::any_of(m_keys, &KeyState::releases);
}

bool CKeyMgr::isAnyKeyHeld() const {
    return std::ranges::any_of(m_keys, &KeyState::held);
}

void CKeyMgr::press(LogicalKey key) {
    // This comes before the test for none, so a key without a logical meaning ends the idle time
    // too.
    m_idleMs = 0;
    if (key == LOGICAL_KEY_NONE)
        return;
    // A second key-down without a key-up counts as another press, while the hold time runs on.
    ++m_keys[key].presses;
    m_keys[key].held = true;
}

void CKeyMgr::release(LogicalKey key) {
    if (key == LOGICAL_KEY_NONE)
        return;
    ++m_keys[key].releases;
    m_keys[key].held = false;
    m_keys[key].holdMs = 0;
}

void CKeyMgr::forgetKeys() {
    endFrame();
    for (KeyState& key : m_keys)
        key.held = false;
}

#pragma once

#include <cstdint>

/// What the handset tells its window.
namespace host {

/// A key as the handset's keyboard driver numbers it. Digits and upper-case letters are their character
/// codes; the function keys stand for the handset's own keys.
using VirtualKey = uint32_t;

inline constexpr VirtualKey kKeyNone = 0;
inline constexpr VirtualKey kKeyBackspace = 8;
inline constexpr VirtualKey kKeyTab = 9;
inline constexpr VirtualKey kKeyLineFeed = 10;
inline constexpr VirtualKey kKeyReturn = 13;
inline constexpr VirtualKey kKeyPause = 19;
inline constexpr VirtualKey kKeyEscape = 27;
inline constexpr VirtualKey kKeySpace = 32;
inline constexpr VirtualKey kKeyPageUp = 33;
inline constexpr VirtualKey kKeyPageDown = 34;
inline constexpr VirtualKey kKeyEnd = 35;
inline constexpr VirtualKey kKeyHome = 36;
inline constexpr VirtualKey kKeyLeft = 37;
inline constexpr VirtualKey kKeyUp = 38;
inline constexpr VirtualKey kKeyRight = 39;
inline constexpr VirtualKey kKeyDown = 40;
inline constexpr VirtualKey kKeyPrint = 42;
inline constexpr VirtualKey kKeyInsert = 45;
inline constexpr VirtualKey kKeyDelete = 46;

/// F1 is 1.
constexpr VirtualKey functionKey(uint32_t number) {
    return 111 + number;
}

inline constexpr VirtualKey kKeySoftLeft = functionKey(1);
inline constexpr VirtualKey kKeySoftRight = functionKey(2);
inline constexpr VirtualKey kKeyTalk = functionKey(3);
inline constexpr VirtualKey kKeyHangUp = functionKey(4);
inline constexpr VirtualKey kKeyVolumeUp = functionKey(6);
inline constexpr VirtualKey kKeyVolumeDown = functionKey(7);
inline constexpr VirtualKey kKeyStar = functionKey(8);
inline constexpr VirtualKey kKeyPound = functionKey(9);
inline constexpr VirtualKey kKeyPower = functionKey(18);

enum class Button : uint8_t { Left, Right, Middle };

/// The button's bit in a set of buttons.
constexpr uint8_t buttonBit(Button button) {
    return static_cast<uint8_t>(1U << static_cast<unsigned>(button));
}

enum class MessageType {
    Activated,
    Deactivated,
    FocusGained,
    FocusLost,
    Paint,
    Close,
    ScreenReset, ///< The handset was turned.
    PositionChanged,
    Scroll,
    Timer,
    KeyDown,
    KeyUp,
    StylusMove,
    StylusDown,
    StylusUp,
    StylusDoubleClick,
};

struct Message {
    MessageType type;

    // For keys.
    VirtualKey key = kKeyNone;
    bool wasDown = false; ///< Before this message: set for a key that repeats, and for one that is released.

    // For the stylus, in screen pixels.
    Button button = Button::Left;
    uint8_t heldButtons = 0; ///< Of a move: the buttonBit of each button that is down.
    int16_t x = 0;
    int16_t y = 0;
};

} // namespace host

#pragma once

#include <cstdint>

/// What happened. The values carry no order or structure.
enum EventId : uint32_t {
    EVENT_NONE = 0,

    EVENT_START = 0x67542658,
    EVENT_QUIT = 0x36754280,
    EVENT_SUSPEND = 0x54246DE3,
    EVENT_RESUME = 0x75424363,

    EVENT_PAINT = 0x24314258,
    EVENT_SCREEN_ROTATED = 0x747AB255,
    EVENT_SCREEN_RESIZED = 0x32B482C3,

    // p1 is the KeyCode.
    EVENT_KEY_DOWN = 0xC7424BE6,
    EVENT_KEY_PRESSED = 0x00007D29,
    EVENT_KEY_UP = 0x43A39818,

    // p1 is the button (for a move, the mask of the buttons held); p2 is a packed PointerPosition.
    EVENT_POINTER_MOVE = 0x8251B8DE,
    EVENT_POINTER_DOWN = 0x8918794C,
    EVENT_POINTER_UP = 0x52A91971,
    EVENT_POINTER_DOUBLE_CLICK = 0x7B8428CD,

    // p1 is the key (for a changed value, the new index); p2 identifies the widget.
    EVENT_ACCEPT = 0x07B18A47,
    EVENT_BACK = 0x21204844,
    EVENT_VALUE_CHANGED = 0x3ED25C89,

    // Understood by the handlers, though this handset never sends them.
    EVENT_PAUSE = 0x5152A73B,
    EVENT_REFRESH = 0x518E1A3B,
    EVENT_REDRAW = 0xD0A1B87F,
    EVENT_CLEAR_KEYS = 0x6740942F,
};

/// A key of the handset. Digits and letters are their own character codes.
using KeyCode = uint16_t;

inline constexpr KeyCode KEY_NONE = 0;
inline constexpr KeyCode KEY_POWER = 1;
inline constexpr KeyCode KEY_TALK = 2;
inline constexpr KeyCode KEY_END = 3;
inline constexpr KeyCode KEY_UP = 4;
inline constexpr KeyCode KEY_DOWN = 5;
inline constexpr KeyCode KEY_LEFT = 6;
inline constexpr KeyCode KEY_RIGHT = 7;
inline constexpr KeyCode KEY_SELECT = 11;
inline constexpr KeyCode KEY_BACK = 12;
inline constexpr KeyCode KEY_CONFIRM = 13;     ///< Accepted like select; this handset has no such key.
inline constexpr KeyCode KEY_CONFIRM_ALT = 14; ///< Likewise.
inline constexpr KeyCode KEY_SOFT_LEFT = 15;
inline constexpr KeyCode KEY_SOFT_RIGHT = 16;
inline constexpr KeyCode KEY_VOLUME_UP = 18;
inline constexpr KeyCode KEY_VOLUME_DOWN = 19;
inline constexpr KeyCode KEY_POUND = '#';
inline constexpr KeyCode KEY_STAR = '*';
inline constexpr KeyCode KEY_0 = '0';
inline constexpr KeyCode KEY_1 = '1';
inline constexpr KeyCode KEY_2 = '2';
inline constexpr KeyCode KEY_3 = '3';
inline constexpr KeyCode KEY_4 = '4';
inline constexpr KeyCode KEY_5 = '5';
inline constexpr KeyCode KEY_6 = '6';
inline constexpr KeyCode KEY_7 = '7';
inline constexpr KeyCode KEY_8 = '8';
inline constexpr KeyCode KEY_9 = '9';

constexpr bool isSelectKey(KeyCode key) {
    return key == KEY_SELECT || key == KEY_CONFIRM || key == KEY_CONFIRM_ALT || key == KEY_SOFT_RIGHT;
}

constexpr bool isBackKey(KeyCode key) {
    return key == KEY_BACK || key == KEY_SOFT_LEFT;
}

/// Where the stylus is, in screen pixels. It travels in an event's p2: x low, y high.
struct PointerPosition {
    int16_t x = 0;
    int16_t y = 0;

    static constexpr PointerPosition unpack(intptr_t p2) {
        return {static_cast<int16_t>(p2), static_cast<int16_t>(p2 >> 16)};
    }
    constexpr intptr_t pack() const {
        return static_cast<intptr_t>(static_cast<uint16_t>(y)) << 16 | static_cast<uint16_t>(x);
    }
};

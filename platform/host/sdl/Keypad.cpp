/*
 * Turns SDL's key events into the handset's key messages. A press settles its virtual key once,
 * from the typed text first and the key's own code second, and stores it under the scancode.
 * Repeats and the release read it from there, so a release matches its press even if shift or the
 * layout changed in between.
 */
#include "Keypad.h"

#include <utility>

namespace host::sdl {
namespace {

constexpr std::pair<SDL_Keycode, VirtualKey> kNamedKeys[] = {
    {SDLK_RETURN, kKeyReturn},
    {SDLK_KP_ENTER, kKeyReturn},
    {SDLK_ESCAPE, kKeyEscape},
    {SDLK_LEFT, kKeyLeft},
    {SDLK_UP, kKeyUp},
    {SDLK_RIGHT, kKeyRight},
    {SDLK_DOWN, kKeyDown},
    {SDLK_SPACE, kKeySpace},
    {SDLK_BACKSPACE, kKeyBackspace},
    {SDLK_TAB, kKeyTab},
    {SDLK_PAUSE, kKeyPause},
    {SDLK_PAGEUP, kKeyPageUp},
    {SDLK_END, kKeyEnd},
    {SDLK_PAGEDOWN, kKeyPageDown},
    {SDLK_HOME, kKeyHome},
    {SDLK_INSERT, kKeyInsert},
    {SDLK_DELETE, kKeyDelete},
    {SDLK_KP_0, '0'},
    {SDLK_KP_MULTIPLY, kKeyStar},
    {SDLK_KP_HASH, kKeyPound},
};

/// Keys that both sides number consecutively.
constexpr struct {
    SDL_Keycode first;
    SDL_Keycode last;
    VirtualKey firstKey;
} kKeyRuns[] = {
    {SDLK_0, SDLK_9, '0'},
    {SDLK_KP_1, SDLK_KP_9, '1'},
    {SDLK_a, SDLK_z, 'A'},
    {SDLK_F1, SDLK_F12, functionKey(1)},
    {SDLK_F13, SDLK_F24, functionKey(13)},
};

bool isDigit(int32_t character) {
    return character >= '0' && character <= '9';
}

VirtualKey getVirtualKey(const SDL_Keysym& key, std::string_view typed) {
    if (const VirtualKey symbol = Keypad::getSymbolKey(typed))
        return symbol;
    // On a layout that types its digits with shift, the text gives the digit, so this has to come
    // before the shift test below.
    if (typed.size() == 1 && isDigit(typed.front()))
        return typed.front();
    // A shifted digit key that typed no digit stands for some other character. Without this, Shift
    // and 8 typing `(` would be found in the runs below and count as 8.
    if (isDigit(key.sym) && (key.mod & KMOD_SHIFT) != 0)
        return kKeyNone;
    for (const auto& [code, virtualKey] : kNamedKeys) {
        if (key.sym == code)
            return virtualKey;
    }
    for (const auto& run : kKeyRuns) {
        // The place in the run carries over: SDLK_c is 2 past SDLK_a, so it becomes 'A' + 2, which
        // is 'C'.
        if (key.sym >= run.first && key.sym <= run.last)
            return run.firstKey + (key.sym - run.first);
    }
    return kKeyNone;
}

} // namespace

std::optional<Message> Keypad::press(const SDL_KeyboardEvent& event, std::string_view typed) {
    VirtualKey& held = m_held[event.keysym.scancode];
    // A repeat keeps the key of its first press. After forgetKeys it finds kKeyNone, so a key
    // still held down sends nothing until it is pressed again.
    if (!event.repeat)
        held = getVirtualKey(event.keysym, typed);
    if (held == kKeyNone)
        return std::nullopt;
    return Message{.type = MessageType::KeyDown, .key = held, .wasDown = event.repeat != 0};
}

std::optional<Message> Keypad::release(const SDL_KeyboardEvent& event) {
    // Emptying the slot means that a release with no press before it, or after forgetKeys, sends
    // nothing.
    const VirtualKey key = std::exchange(m_held[event.keysym.scancode], kKeyNone);
    if (key == kKeyNone)
        return std::nullopt;
    return Message{.type = MessageType::KeyUp, .key = key, .wasDown = true};
}

VirtualKey Keypad::getSymbolKey(std::string_view typed) {
    if (typed == "*")
        return kKeyStar;
    return typed == "#" ? kKeyPound : kKeyNone;
}

} // namespace host::sdl

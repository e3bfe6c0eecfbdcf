#pragma once

#include "HostMessage.h"

#include <SDL.h>

#include <array>
#include <optional>
#include <string_view>

namespace host::sdl {

/// The desktop's keyboard as the handset's keypad. What a key types counts before where it lies, so `*` and
/// `#` work on any layout, and the 8 under the `*` is not pressed with it.
class Keypad {
public:
    /// `typed` is the text that the key produced, if any.
    std::optional<Message> press(const SDL_KeyboardEvent& event, std::string_view typed);
    /// Releases whichever key that press stood for.
    std::optional<Message> release(const SDL_KeyboardEvent& event);

    void forgetKeys() { m_held.fill(kKeyNone); }

    /// kKeyStar or kKeyPound for those two characters, else kKeyNone.
    static VirtualKey getSymbolKey(std::string_view typed);

private:
    std::array<VirtualKey, SDL_NUM_SCANCODES> m_held{};
};

} // namespace host::sdl

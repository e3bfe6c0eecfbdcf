#include "Stylus.h"

#include <utility>

namespace host::sdl {

std::optional<Message> Stylus::press(Button button, Point position, const Viewport& viewport) {
    if (!viewport.contains(position))
        return std::nullopt;
    m_heldButtons |= buttonBit(button);
    m_move.reset();
    return describe(MessageType::StylusDown, button, viewport.toScreen(position));
}

std::optional<Message> Stylus::release(Button button, Point position, const Viewport& viewport) {
    if ((m_heldButtons & buttonBit(button)) == 0)
        return std::nullopt;
    m_heldButtons ^= buttonBit(button);
    m_move.reset();
    return describe(MessageType::StylusUp, button, viewport.toScreen(position));
}

void Stylus::move(Point position, const Viewport& viewport) {
    if (m_heldButtons != 0)
        m_move = describe(MessageType::StylusMove, Button::Left, viewport.toScreen(position));
}

std::optional<Message> Stylus::takeMove() {
    return std::exchange(m_move, std::nullopt);
}

Message Stylus::describe(MessageType type, Button button, Point onScreen) const {
    return {.type = type,
            .button = button,
            .heldButtons = m_heldButtons,
            .x = static_cast<int16_t>(onScreen.x),
            .y = static_cast<int16_t>(onScreen.y)};
}

} // namespace host::sdl

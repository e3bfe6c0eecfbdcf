#pragma once

#include "HostMessage.h"
#include "Viewport.h"

#include <optional>

namespace host::sdl {

/// The mouse as a stylus, which does not hover: it exists from a press on the screen to the release, wherever
/// that is. Positions come in window pixels and leave in screen pixels.
class Stylus {
public:
    std::optional<Message> press(Button button, Point position, const Viewport& viewport);
    std::optional<Message> release(Button button, Point position, const Viewport& viewport);

    /// Only the latest move is kept, until takeMove.
    void move(Point position, const Viewport& viewport);
    std::optional<Message> takeMove();

    /// Ends a stroke without a message.
    void lift() { *this = Stylus(); }

private:
    Message describe(MessageType type, Button button, Point onScreen) const;

    uint8_t m_heldButtons = 0;
    std::optional<Message> m_move;
};

} // namespace host::sdl

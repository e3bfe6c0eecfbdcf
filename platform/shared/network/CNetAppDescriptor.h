#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// How an application introduces itself to a server, and how long it waits for one.
struct CNetAppDescriptor {
    /// Numbers whose meaning is the server's. A request carries the low 16 bits of numbers 0 and 4 and the
    /// low byte of the others; the message key is made from all of their bits.
    std::array<int32_t, 6> identity{};

    int32_t totalTimeoutMs = 0; ///< For one try of a request. Below 1 there is no limit.
    int32_t connectTimeoutMs = 0;

    /// What the message key is made from. It is never sent or logged, and the caller keeps it alive.
    std::string_view keyText;

    // These go into a request's flags, and their meaning is the server's too.
    bool flagBit2 = false;
    int32_t flagBits3And4 = 0; ///< In place; its other bits are ignored.
    bool flagBit5 = false;
};

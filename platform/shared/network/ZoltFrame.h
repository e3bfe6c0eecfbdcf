#pragma once

#include "CNetAppDescriptor.h"
#include "Memory.h"
#include "NetResult.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

/// Tells what a request asks for, or what a response holds.
using MessageId = uint8_t;

/// The layout of requests and responses on the wire, which docs/network.md draws.
namespace ZoltFrame {

/// The bytes at the start of any frame that tell its size.
inline constexpr size_t kHeadSize = 4;
inline constexpr size_t kMaxPayloadSize = UINT16_MAX;

struct Request {
    MessageId id = 0;
    bool keepConnection = false;
    std::span<const uint8_t> extra;
    std::span<const uint8_t> payload;
};

struct Response {
    MessageId id = 0;
    std::span<const uint8_t> payload; ///< All that follows the header.
};

/// NET_ERROR_DATA when the extra bytes or the payload are too long for their length fields, or the extra
/// bytes are odd in number, which the header's length cannot count.
Result writeRequest(const CNetAppDescriptor& descriptor, const Request& request, ByteArray& frame);

size_t getAnnouncedSize(std::span<const uint8_t, kHeadSize> head);

/// Nothing when the frame is too short to be a response, or shorter than its header and payload announce.
std::optional<Response> readResponse(std::span<const uint8_t> frame);

} // namespace ZoltFrame

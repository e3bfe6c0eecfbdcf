#pragma once

#include "CArrayInputStream.h"
#include "CNetAppDescriptor.h"
#include "CNetBlob.h"
#include "CNetText.h"
#include "COutputStream.h"
#include "NetResult.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct NetUrl {
    static constexpr uint16_t kDefaultPort = 80;

    std::string host;
    uint16_t port = kDefaultPort;
    std::string path;
};

/// The request layer's small tools: the message check, URLs, and the pieces that payloads are made of.
namespace CZoltUtil {

constexpr size_t getKeyLength() {
    return 8;
}

using MessageKey = std::array<uint8_t, getKeyLength()>;

/// The size of a hash. Each smaller one is the next larger with its halves combined by XOR.
enum class HashWidth { Bits32 = 4, Bits16 = 2, Bits8 = 8 };

/// The one-at-a-time hash of the key and then the data, with signed bytes and a signed accumulator.
uint32_t hashOneAtATime(uint32_t seed, std::span<const uint8_t> key, std::span<const uint8_t> data,
                        HashWidth width);

MessageKey deriveMessageKey(const CNetAppDescriptor& descriptor);

/// Lets a server tell an application's requests from stray ones. It is no security: see docs/network.md.
uint16_t computeMessageCheck(std::span<const uint8_t> key, std::span<const uint8_t> header,
                             std::span<const uint8_t> extra, std::span<const uint8_t> payload);

/// Splits "[scheme://]host[:port][/path]"; the scheme is ignored, and no path means "/". An empty text, a
/// blank, a control character and a port that is no 16-bit number are NET_ERROR_ARGUMENT.
Result parseUrl(std::string_view text, NetUrl& url);

/// Nothing unless the text is all decimal digits and its value fits.
std::optional<uint32_t> parseNumber(std::string_view text);

inline std::span<const uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Each reader leaves its output empty when it fails.

/// A 16-bit byte count and that much text. Malformed text reads as empty.
Result readString(CArrayInputStream& stream, CNetText& text);
Result readBlob(CArrayInputStream& stream, size_t size, CNetBlob& blob);
/// A 16-bit size and that many bytes.
Result readBlob16(CArrayInputStream& stream, CNetBlob& blob);
void freeBlob(CNetBlob& blob);

/// Describes the screen and the platform in eight bytes. The application must be running.
void writeDeviceInfo(COutputStream& stream);

/// Scrambles two texts of 1 to 255 characters with each other. That hides them from a glance and no more,
/// since the blob holds all that it takes to undo it. A null text gives an empty blob and NET_OK.
Result xorPackStrings(CNetBlob& blob, std::u16string_view a, std::u16string_view b);

} // namespace CZoltUtil

/*
 * Supplies the hashing, URL splitting and payload encoding that messages are built with. The
 * hashing is a chain: mix takes in bytes, finalise stirs the result, foldTo narrows it,
 * deriveMessageKey makes a key from the descriptor, and computeMessageCheck hashes a message's
 * parts under such a key. The stream readers empty their output first and test for an error before
 * filling it. No function here keeps state between calls.
 */
#include "CZoltUtil.h"

#include "CArrayOutputStream.h"
#include "Debug.h"
#include "Format.h"
#include "ICCore.h"
#include "ICGraphics2d.h"
#include "Utf8.h"

#include <algorithm>
#include <charconv>

namespace CZoltUtil {
namespace {

// Servers compute the same values, so none of these three can change alone.
constexpr uint32_t kKeySeed = 0x4B454C4D;
constexpr uint16_t kCheckSeed = 0x5A4C;
constexpr std::string_view kIdentityFormat = "%d:%d:%d:%d:%d:%d";

// Copies the sign bit in from the left, where an unsigned shift would bring in zeros: 0x80000000
// by 6 gives 0xFE000000.
uint32_t shiftRightSigned(uint32_t value, int bits) {
    return static_cast<uint32_t>(static_cast<int32_t>(value) >> bits);
}

// Returns the hash unfinished, so that hashOneAtATime can feed key and data through two calls as
// if they were one run of bytes. An empty span changes nothing.
uint32_t mix(uint32_t hash, std::span<const uint8_t> bytes) {
    for (const uint8_t byte : bytes) {
        // The sign is extended, so 0x41 adds 0x41 but 0x80 adds 0xFFFFFF80. Unsigned bytes would
        // give other hashes for non-ASCII text.
        hash += static_cast<uint32_t>(static_cast<int8_t>(byte));
        hash += hash << 10;
        hash ^= shiftRightSigned(hash, 6);
    }
    return hash;
}

uint32_t finalise(uint32_t hash) {
    hash += hash << 3;
    hash ^= shiftRightSigned(hash, 11);
    return hash + (hash << 15);
}

uint32_t foldTo(int bits, uint32_t hash) {
    // For 16 bits, 0x12345678 becomes 0x1234 ^ 0x5678 = 0x444C. The width must stay below 32,
    // where the shifts would be undefined.
    return (hash ^ hash >> bits) & ((1U << bits) - 1);
}

/// Such a character would end the URL's line in an HTTP header, or its place on that line.
bool isBlankOrControl(char character) {
    constexpr uint8_t kDelete = 0x7F;
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative without this cast and pass
    // for a control character.
    const auto code = static_cast<uint8_t>(character);
    return code <= ' ' || code == kDelete;
}

std::string_view skipScheme(std::string_view text) {
    constexpr std::string_view kSeparator = "://";
    const size_t separator = text.find(kSeparator);
    // After the first slash it belongs to the path, as in "host/go?to=http://other/": skipping through it
    // would send the request to the host that the query names.
    const bool hasScheme = separator < text.find('/');
    return hasScheme ? text.substr(separator + kSeparator.size()) : text;
}

} // namespace

uint32_t hashOneAtATime(uint32_t seed, std::span<const uint8_t> key, std::span<const uint8_t> data,
                        HashWidth width) {
    const uint32_t hash = finalise(mix(mix(seed, key), data));
    switch (width) {
    case HashWidth::Bits32:
        return hash;
    case HashWidth::Bits16:
        return foldTo(16, hash);
    case HashWidth::Bits8:
        // Folding goes through 16 bits because foldTo(8) looks only at the low 16: 0x12345678
        // gives 0x444C and then 0x08.
        return foldTo(8, foldTo(16, hash));
    }
    debugFail();
}

MessageKey deriveMessageKey(const CNetAppDescriptor& descriptor) {
    const auto& id = descriptor.identity;
    // Each number gets 12 bytes: 11 for the longest text and one for the colon or the terminating
    // null after it.
    std::array<char, sizeof "-2147483648" * std::tuple_size_v<decltype(descriptor.identity)>> identity{};
    formatString(identity, kIdentityFormat, id[0], id[1], id[2], id[3], id[4], id[5]);

    uint32_t hash = hashOneAtATime(kKeySeed, {}, asBytes(descriptor.keyText), HashWidth::Bits32);
    // The first hash seeds the second, so the order counts. Passing data() ends the text at its
    // null; the whole array would add its unused zeros to the hash.
    hash = hashOneAtATime(hash, {}, asBytes(identity.data()), HashWidth::Bits32);

    MessageKey key{};
    CArrayOutputStream stream(key, ByteOrder::BigEndian);
    stream.writeU32(hash);
    stream.writeU32(hash);
    return key;
}

uint16_t computeMessageCheck(std::span<const uint8_t> key, std::span<const uint8_t> header,
                             std::span<const uint8_t> extra, std::span<const uint8_t> payload) {
    uint32_t check = kCheckSeed;
    // Each part's 16-bit hash seeds the next, so the order is part of the result. An empty part
    // has to be skipped, because hashing it would still mix in the key and change the check.
    for (const auto part : {header, extra, payload}) {
        if (!part.empty())
            check = hashOneAtATime(check, key, part, HashWidth::Bits16);
    }
    return static_cast<uint16_t>(check);
}

Result parseUrl(std::string_view text, NetUrl& url) {
    url = {};
    if (text.empty() || std::ranges::any_of(text, isBlankOrControl))
        return NET_ERROR_ARGUMENT;

    text = skipScheme(text);
    const std::string_view server = text.substr(0, text.find('/'));
    const size_t colon = server.find(':');
    if (colon != std::string_view::npos) {
        const auto port = parseNumber(server.substr(colon + 1));
        // "host:8080/a" gives port 8080. "host:" is refused and does not fall back to the default
        // port, since parseNumber takes no empty text.
        if (!port || *port > UINT16_MAX)
            return NET_ERROR_ARGUMENT;
        url.port = static_cast<uint16_t>(*port);
    }
    url.host = server.substr(0, colon);
    url.path = server.size() < text.size() ? text.substr(server.size()) : "/";
    return NET_OK;
}

std::optional<uint32_t> parseNumber(std::string_view text) {
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that is no digit without calling it an error, so
    // "80x" is caught by the pointer. An empty text and 4294967296 are caught by the error code.
    if (parsed.ec != std::errc() || parsed.ptr != end)
        return std::nullopt;
    return value;
}

Result readString(CArrayInputStream& stream, CNetText& text) {
    text = {};
    const auto bytes = stream.readBytes(stream.readU16());
    if (stream.hasError())
        return NET_ERROR_DATA;
    if (bytes.empty())
        return NET_OK;

    HeapArray<char16_t> units;
    if (!units.allocate(utf8DecodedLength(bytes) + 1))
        return NET_ERROR_NO_MEMORY;
    utf8Decode(bytes, units);
    text = CNetText(std::move(units));
    return NET_OK;
}

Result readBlob(CArrayInputStream& stream, size_t size, CNetBlob& blob) {
    freeBlob(blob);
    const auto bytes = stream.readBytes(size);
    if (stream.hasError())
        return NET_ERROR_DATA;
    // Zero bytes succeed without an assignment, and the blob stays empty.
    return bytes.empty() || blob.assign(bytes) ? NET_OK : NET_ERROR_NO_MEMORY;
}

Result readBlob16(CArrayInputStream& stream, CNetBlob& blob) {
    return readBlob(stream, stream.readU16(), blob);
}

void freeBlob(CNetBlob& blob) {
    blob.clear();
}

void writeDeviceInfo(COutputStream& stream) {
    constexpr std::array<uint8_t, 2> kBeforeScreenSize{2, 8};
    constexpr uint8_t kAfterScreenSize = 16;

    const ICGraphics2d* graphics = ICGraphics2d::getInstance();
    const ICCore* core = ICCore::getInstance();
    debugAssert(graphics && core);
    // Without a render surface both stay 0 and are still written, which keeps the layout at eight
    // bytes.
    int32_t width = 0;
    int32_t height = 0;
    if (const ICRenderSurface* surface = graphics->getRenderSurface())
        surface->getSize(width, height);

    stream.write(kBeforeScreenSize);
    stream.writeS16(static_cast<int16_t>(width));
    stream.writeS16(static_cast<int16_t>(height));
    stream.writeU8(kAfterScreenSize);
    stream.writeU8(static_cast<uint8_t>(core->getPlatformValue()));
}

Result xorPackStrings(CNetBlob& blob, std::u16string_view a, std::u16string_view b) {
    freeBlob(blob);
    // This must come before the next test: a null text is also empty and would otherwise be an
    // error.
    if (!a.data() || !b.data())
        return NET_OK;
    if (a.empty() || b.empty())
        return NET_ERROR_ARGUMENT;
    if (a.size() > UINT8_MAX || b.size() > UINT8_MAX)
        return NET_ERROR_DATA;
    // One unit holds the two length bytes, and each character takes one more: texts of 3 and 2
    // characters need 12 bytes.
    if (!blob.allocate((a.size() + b.size() + 1) * sizeof(char16_t)))
        return NET_ERROR_NO_MEMORY;

    // Each character of a is XORed with the following one of b, wrapping round, and b is then
    // XORed with that result. For "AB" and "C" the blob is 02 01, 0041, 0002, 0001. Undoing it
    // starts with b, which needs only the scrambled a; the plain b then restores a.
    const auto scrambledA = [&](size_t i) { return static_cast<uint16_t>(a[i] ^ b[(i + 1) % b.size()]); };
    CArrayOutputStream stream(blob, ByteOrder::BigEndian);
    stream.writeU8(static_cast<uint8_t>(a.size()));
    stream.writeU8(static_cast<uint8_t>(b.size()));
    for (size_t i = 0; i < b.size(); ++i)
        stream.writeU16(b[i] ^ scrambledA(i % a.size()));
    for (size_t i = 0; i < a.size(); ++i)
        stream.writeU16(scrambledA(i));
    return NET_OK;
}

} // namespace CZoltUtil

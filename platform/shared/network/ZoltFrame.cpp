/*
 * Builds request frames and takes response frames apart, with all numbers big-endian. Both kinds
 * start with the same four bytes: a version, the header's length in pairs of bytes and the
 * payload's length, from which readHead works out the sizes. writeRequest lays down the fixed
 * header, the extra bytes and the payload in one pass, then goes back to fill in the check, which
 * depends on all of them.
 */
#include "ZoltFrame.h"

#include "CArrayInputStream.h"
#include "CArrayOutputStream.h"
#include "CZoltUtil.h"

namespace ZoltFrame {
namespace {

constexpr uint8_t kVersion = 1;
/// A header's length is counted in these.
constexpr size_t kHeaderUnit = 2;

// Four bytes of head, eight of identity, two reserved, two of check, then the identifier and the
// flags. The check thus sits at 4 + 8 + 2 = 14, and both constants must follow any change to the
// order of writes in writeRequest.
constexpr size_t kRequestHeaderSize = 18;
constexpr size_t kCheckOffset = 14;

constexpr size_t kMinResponseSize = 6;
constexpr size_t kResponseIdOffset = 4;

constexpr uint8_t kFlagKeepConnection = 0x01;
constexpr uint8_t kFlagBit2 = 0x04;
constexpr uint8_t kFlagBits3And4 = 0x18;
constexpr uint8_t kFlagBit5 = 0x20;

struct Head {
    size_t headerSize;
    size_t payloadSize;
};

Head readHead(std::span<const uint8_t> frame) {
    CArrayInputStream stream(frame, ByteOrder::BigEndian);
    stream.skip(sizeof kVersion);
    // Braces evaluate from left to right, so the length byte is read before the payload size. 01
    // 05 00 20 gives a header of 10 bytes and a payload of 32.
    return {stream.readU8() * kHeaderUnit, stream.readU16()};
}

void writeIdentity(COutputStream& stream, const CNetAppDescriptor& descriptor) {
    // Only the low eight bits go out, so 300 is sent as 44, whereas deriveMessageKey hashes the
    // full numbers.
    for (const size_t index : {1, 2, 3, 5})
        stream.writeU8(static_cast<uint8_t>(descriptor.identity[index]));
    for (const size_t index : {4, 0})
        stream.writeU16(static_cast<uint16_t>(descriptor.identity[index]));
}

uint8_t flagsOf(const CNetAppDescriptor& descriptor, bool keepConnection) {
    // The mask keeps flagBits3And4 from setting its neighbours: 0xFF contributes just 0x18.
    return static_cast<uint8_t>(
        (keepConnection ? kFlagKeepConnection : 0) | (descriptor.flagBit2 ? kFlagBit2 : 0) |
        (descriptor.flagBits3And4 & kFlagBits3And4) | (descriptor.flagBit5 ? kFlagBit5 : 0));
}

/// The check is computed while its own field is still 0.
void writeCheck(const CNetAppDescriptor& descriptor, const Request& request, std::span<uint8_t> frame) {
    // Only the fixed header is taken from the frame. The extra bytes are passed on their own, so
    // they are not hashed twice.
    const uint16_t check =
        CZoltUtil::computeMessageCheck(CZoltUtil::deriveMessageKey(descriptor),
                                       frame.first(kRequestHeaderSize), request.extra, request.payload);
    CArrayOutputStream(frame.subspan(kCheckOffset), ByteOrder::BigEndian).writeU16(check);
}

} // namespace

Result writeRequest(const CNetAppDescriptor& descriptor, const Request& request, ByteArray& frame) {
    // The length byte reaches 255 pairs, or 510 bytes, which leaves room for 492 extra ones.
    const size_t headerSize = kRequestHeaderSize + request.extra.size();
    // An odd extra byte would be left out of the header's length, and the peer would take it for payload.
    if (headerSize % kHeaderUnit != 0 || headerSize / kHeaderUnit > UINT8_MAX ||
        request.payload.size() > kMaxPayloadSize)
        return NET_ERROR_DATA;
    if (!frame.allocate(headerSize + request.payload.size()))
        return NET_ERROR_NO_MEMORY;

    CArrayOutputStream stream(frame, ByteOrder::BigEndian);
    stream.writeU8(kVersion);
    stream.writeU8(static_cast<uint8_t>(headerSize / kHeaderUnit));
    stream.writeU16(static_cast<uint16_t>(request.payload.size()));
    writeIdentity(stream, descriptor);
    stream.writeU16(0); // Reserved.
    stream.writeU16(0); // The check.
    stream.writeU8(request.id);
    stream.writeU8(flagsOf(descriptor, request.keepConnection));
    stream.write(request.extra);
    stream.write(request.payload);
    // This has to stay last: a header field changed afterwards would no longer match the check.
    writeCheck(descriptor, request, frame);
    return stream.hasError() ? NET_ERROR_DATA : NET_OK;
}

size_t getAnnouncedSize(std::span<const uint8_t, kHeadSize> head) {
    const Head sizes = readHead(head);
    return sizes.headerSize + sizes.payloadSize;
}

std::optional<Response> readResponse(std::span<const uint8_t> frame) {
    // Raw TCP reads what the head announces, but an HTTP body has a length of its own, which may be less.
    const Head sizes = readHead(frame);
    if (frame.size() < kMinResponseSize || frame.size() < sizes.headerSize + sizes.payloadSize)
        return std::nullopt;
    // The payload is a view into the frame, which must outlive it. The size test above also keeps
    // headerSize within the frame, as subspan requires.
    return Response{frame[kResponseIdOffset], frame.subspan(sizes.headerSize)};
}

} // namespace ZoltFrame

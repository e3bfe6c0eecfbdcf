/*
 * Lays out the game requests for storeAndSend and reads the responses back by their identifier.
 * The lambdas capture by reference, which holds because storeAndSend has finished both writing
 * passes when it returns. The read helpers leave a payload that is too short to the base class,
 * which tests the stream after parseFields.
 */
#include "CNetGame.h"

#include "NetFields.h"

namespace {

using namespace NetFields;

constexpr uint16_t kKindMask = 0x0003;
constexpr int kStatusShift = 12;
constexpr uint8_t kStatusMask = 0x07;
constexpr uint8_t kLastStatus = 3;

Result readEntry(CArrayInputStream& stream, CNetGameEntry& entry) {
    entry.firstValue = stream.readU32();
    const uint16_t bits = stream.readU16();
    // One 16-bit value carries both: 0x8002 gives a set flag and kind 2, and the bits between are
    // dropped.
    entry.flag = (bits & kTopFlag) != 0;
    entry.kind = bits & kKindMask;
    entry.secondValue = stream.readU32();
    return readBlobPair(stream, entry.blocks);
}

/// The block has no length of its own: it reaches up to the payload's last byte.
Result readValuesAndBlock(CArrayInputStream& stream, CNetGameData& data) {
    data.firstByte = stream.readU8();
    data.secondByte = stream.readU8();
    data.value = stream.readU32();
    // At least the reserved byte must be left, or the size below would go under zero. Of a 10-byte
    // payload the fields take 6, the block 3 and the reserved byte 1.
    if (stream.available() == 0)
        return NET_ERROR_DATA;
    const Result result = CZoltUtil::readBlob(stream, stream.available() - 1, data.block);
    skipReserved(stream);
    return result;
}

uint8_t readStatus(CArrayInputStream& stream) {
    // Takes bits 12 to 14, so 0x2000 and 0xA000 both give 2, while 0x5000 gives 5, which is out of
    // range and becomes 0.
    const uint8_t status = stream.readU16() >> kStatusShift & kStatusMask;
    return status <= kLastStatus ? status : 0;
}

} // namespace

Result CNetGame::request0x80(uint32_t a, uint32_t b, bool flag, std::span<const uint8_t> data) {
    // The order on the wire is b before a, unlike the parameters.
    return storeAndSend(kBlockMessage, kBlockMessage,
                        [&](CNetPayloadWriter& out) { out.u32(b).u32(a).flag(flag).reserved().bytes(data); });
}

Result CNetGame::request0x83(uint32_t a, uint32_t b) {
    return storeAndSend(kFlagMessage, kFlagMessage, [&](CNetPayloadWriter& out) { out.u32(b).u32(a); });
}

Result CNetGame::request0x87(uint32_t a, uint16_t b) {
    return storeAndSend(kEntriesMessage, kEntriesMessage,
                        [&](CNetPayloadWriter& out) { out.u32(a).u16(b).reserved(); });
}

Result CNetGame::request0x88(uint32_t a, uint32_t b, uint32_t c, std::span<const uint8_t> data1,
                             std::span<const uint8_t> data2) {
    return storeAndSend(kBlocksMessage, kBlocksMessage, [&](CNetPayloadWriter& out) {
        // Here the blocks are swapped as well: data2 goes before data1. A block above 65535 bytes
        // overflows its size field, and the request ends in NET_ERROR_DATA.
        out.u32(b).u32(a).u32(c).blob16(data2).blob16(data1).reserved();
    });
}

Result CNetGame::request0x89(uint32_t a, uint32_t b) {
    return storeAndSend(kStatusMessage, kStatusMessage,
                        [&](CNetPayloadWriter& out) { out.u32(b).u32(a).reserved(); });
}

Result CNetGame::parseFields(CNetGameData& data, CArrayInputStream& stream) const {
    switch (data.responseId) {
    case kBlockMessage:
        return readValuesAndBlock(stream, data);
    case kFlagMessage:
        data.flag = readFlag(stream);
        skipReserved(stream);
        return NET_OK;
    case kEntriesMessage:
        return readList(stream, data.entries, readEntry);
    // Both responses share one layout, with no reserved byte at the end.
    case kBlocksMessage:
    case kStatusMessage:
        data.status = readStatus(stream);
        return readBlobPair(stream, data.blocks);
    default:
        // Taking the whole payload as raw leaves nothing over, which the base class would reject.
        return parseBlob(data, stream);
    }
}

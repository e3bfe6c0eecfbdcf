/*
 * Lays out the statistics requests for storeAndSend and reads the responses back by their
 * identifier. Three requests expect the same flag response, so they end in one case of
 * parseFields. Flags sit in different places: the top bit of a byte or of a 16-bit value, or the
 * lowest bit of a byte.
 */
#include "CNetStat.h"

#include "NetFields.h"
#include "Utf8.h"

namespace {

using namespace NetFields;

constexpr uint8_t kTopFlagOfByte = 0x80;
constexpr int kTopTwoBitsShift = 14;

/// An item of kItemsMessage starts with its length and its type, a byte each.
constexpr size_t kItemHeadSize = 2;
constexpr uint8_t kNumberItem = 0;
constexpr uint8_t kTextItem = 1;

Result readEntry(CArrayInputStream& stream, CNetStatEntry& entry) {
    entry.value = stream.readU32();
    entry.flag = (stream.readU16() & kTopFlag) != 0;
    return readBlobPair(stream, entry.blocks);
}

} // namespace

Result CNetStat::request0x70(uint32_t a) {
    return storeAndSend(kBlockMessage, kBlockMessage, [&](CNetPayloadWriter& out) { out.u32(a).reserved(); });
}

Result CNetStat::request0x71(uint32_t a, uint32_t b, std::span<const uint8_t> data, bool flag) {
    // The data has no length in front; its end follows from the payload's size, as two bytes come
    // after it. Ten bytes of data make a payload of 20.
    return storeAndSend(kFlagMessage, kFlagMessage,
                        [&](CNetPayloadWriter& out) { out.u32(b).u32(a).bytes(data).reserved().flag(flag); });
}

Result CNetStat::request0x72(std::u16string_view text, uint32_t a) {
    // An item's size includes its own head, and 0 means that it is left out. With a = 7 and the
    // text "abc" the items take 6 and 7 bytes.
    const size_t numberItemSize = a == 0 ? 0 : kItemHeadSize + sizeof a;
    const size_t textItemSize = text.empty() ? 0 : kItemHeadSize + utf8EncodedSizePrefixed(text);
    return storeAndSend(kItemsMessage, kItemsMessage, [&](CNetPayloadWriter& out) {
        // The total counts its own two bytes too: 2 + 6 + 7 = 15 in that example, and 2 when both
        // items are left out.
        out.u16(sizeof(uint16_t) + numberItemSize + textItemSize);
        if (numberItemSize > 0)
            out.u8(numberItemSize).u8(kNumberItem).u32(a);
        // The size must fit into a byte. A text of 252 bytes makes it 256, which marks an
        // overflow, and nothing is sent.
        if (textItemSize > 0)
            out.u8(textItemSize).u8(kTextItem).string(text);
    });
}

Result CNetStat::request0x73(bool flag) {
    return storeAndSend(kBareFlagMessage, kBareFlagMessage,
                        [&](CNetPayloadWriter& out) { out.u8(flag ? kTopFlagOfByte : 0); });
}

Result CNetStat::request0x74(uint32_t a, std::span<const uint8_t> data) {
    return storeAndSend(kBytesRequest, kFlagMessage,
                        [&](CNetPayloadWriter& out) { out.u32(a).bytes(data).reserved(); });
}

Result CNetStat::request0x85(uint32_t a, uint32_t b, uint16_t c, uint16_t d) {
    return storeAndSend(kEntriesMessage, kEntriesMessage, [&](CNetPayloadWriter& out) {
        // The cast drops the higher bits of b before u16 could take them for an overflow: 5 << 14
        // is 0x14000 and is sent as 0x4000, just like 1.
        out.u16(static_cast<uint16_t>(b << kTopTwoBitsShift)).u32(a).u16(c).u16(d);
    });
}

Result CNetStat::request0x86(uint32_t a, uint32_t b, uint32_t c, bool flag) {
    return storeAndSend(kNumbersRequest, kFlagMessage,
                        [&](CNetPayloadWriter& out) { out.u16(flag ? kTopFlag : 0).u32(a).u32(b).u32(c); });
}

Result CNetStat::parseFields(CNetStatData& data, CArrayInputStream& stream) const {
    switch (data.responseId) {
    case kBlockMessage:
        return CZoltUtil::readBlob(stream, stream.available(), data.block);
    case kFlagMessage:
        data.flag = readFlag(stream);
        return NET_OK;
    case kItemsMessage:
        data.value = stream.readU32();
        return NET_OK;
    case kEmptyResponse:
    // Nothing is read, so a response with any payload fails in the base class.
    case kBareFlagMessage:
        return NET_OK;
    case kEntriesMessage:
        data.value = stream.readU32();
        skipReserved(stream);
        // The count is a single byte, and the reserved byte stands before it instead of after the
        // entries, so readList does not fit here.
        return readEntries(stream, stream.readU8(), data.entries, readEntry);
    default:
        return parseBlob(data, stream);
    }
}

/*
 * Lays out the room requests for storeAndSend and reads the responses back by their identifier.
 * Some requests accept any answer, so parseFields goes by responseId and never by the request that
 * was made. Fields that a response does not carry keep their defaults.
 */
#include "CNetRoom.h"

#include "NetFields.h"

namespace {

using namespace NetFields;

constexpr uint8_t kFlagA = 0x02;
constexpr uint8_t kFlagB = 0x01;

Result readEntry(CArrayInputStream& stream, CNetRoomEntry& entry) {
    // A braced list is evaluated from left to right, so the three reads follow the payload's
    // order; as arguments of a plain call they would have no fixed order.
    entry = {stream.readU32(), stream.readU16(), stream.readU16()};
    return NET_OK;
}

Result readNamedEntry(CArrayInputStream& stream, CNetRoomNamedEntry& entry) {
    // A failure here ends the list, and the entries read so far stay in the result object.
    entry.id = stream.readU32();
    return CZoltUtil::readString(stream, entry.name);
}

} // namespace

Result CNetRoom::request0x75(uint32_t a, uint32_t b, bool flag) {
    return storeAndSend(kEntriesMessage, kEntriesMessage,
                        [&](CNetPayloadWriter& out) { out.u32(a).u32(b).flag(flag).reserved(); });
}

Result CNetRoom::request0x76(uint32_t a, uint32_t b, bool flagA, bool flagB, bool flagC) {
    return storeAndSend(kFlagsMessage, kAnyResponse, [&](CNetPayloadWriter& out) {
        // flagA and flagB share a byte, so both set give 3 and flagA alone gives 2. flagC has a
        // byte of its own.
        out.u32(a).u32(b).u8((flagA ? kFlagA : 0) | (flagB ? kFlagB : 0)).flag(flagC).reserved();
    });
}

Result CNetRoom::request0x76WithoutFlag(uint32_t a, uint32_t b, bool flagA, bool flagB) {
    return request0x76(a, b, flagA, flagB, false);
}

Result CNetRoom::request0x76WithFlag(uint32_t a, uint32_t b, bool flagA, bool flagB) {
    return request0x76(a, b, flagA, flagB, true);
}

Result CNetRoom::request0x77(uint32_t a) {
    return storeAndSend(kNamedEntriesMessage, kNamedEntriesMessage,
                        [&](CNetPayloadWriter& out) { out.u32(a).reserved(); });
}

Result CNetRoom::request0x78(uint32_t a, uint32_t b) {
    return storeAndSend(kFlagMessage, kFlagMessage,
                        [&](CNetPayloadWriter& out) { out.u32(a).u32(b).reserved(); });
}

Result CNetRoom::request0x84(uint32_t a, uint32_t b, uint32_t c) {
    // c goes before b: the arguments 1, 2, 3 are sent as 1, 3, 2.
    return storeAndSend(kNumbersRequest, kAnyResponse,
                        [&](CNetPayloadWriter& out) { out.u32(a).u32(c).u32(b).reserved(); });
}

Result CNetRoom::request0x84WithoutFlag(uint32_t a, uint32_t b, uint32_t c, bool /*flagA*/, bool /*flagB*/) {
    return request0x84(a, b, c);
}

Result CNetRoom::request0x84WithFlag(uint32_t a, uint32_t b, uint32_t c, bool /*flagA*/, bool /*flagB*/) {
    return request0x84(a, b, c);
}

Result CNetRoom::parseFields(CNetRoomData& data, CArrayInputStream& stream) const {
    // The cases that break share the reserved byte skipped at the end. The others return because
    // readList has already skipped its own and parseBlob takes the whole payload; one more skip
    // would run past the end.
    switch (data.responseId) {
    case kEntriesMessage:
        data.value = stream.readU32();
        return readList(stream, data.entries, readEntry);
    case kFlagsMessage:
        data.value = stream.readU32();
        data.byteValue = stream.readU8();
        data.flag = readFlag(stream);
        break;
    case kNamedEntriesMessage:
        return readList(stream, data.namedEntries, readNamedEntry);
    case kFlagMessage:
        data.flag = readFlag(stream);
        break;
    case kNumbersResponse:
        data.value = stream.readU32();
        data.shortValue = stream.readU16();
        break;
    default:
        return parseBlob(data, stream);
    }
    skipReserved(stream);
    return NET_OK;
}

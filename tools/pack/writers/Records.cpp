/*
 * Builds the binary payloads of the archive's aggregates, keysets and index, and the records that
 * wrap payloads. An aggregate is made in two passes: the first chooses the smallest table layout,
 * the second writes the table and the members by it. Everything is returned as a fresh byte
 * vector, and nothing is shared between calls.
 */
#include "Records.h"

#include <algorithm>
#include <cstdlib>

#include <zlib.h>

namespace pack {
namespace {

constexpr int kRecordHeaderSize = 3;
constexpr uint8_t kRecordCompressed = 0x80;

constexpr uint16_t kAggregateConsecutive = 0x8000;
constexpr uint16_t kAggregateWideOffsets = 0x4000;
constexpr uint16_t kAggregateTagged = 0x2000;

Bytes deflated(ByteSpan payload) {
    uLongf size = compressBound(payload.size());
    Bytes stream(size);
    // With a buffer of the bound's size, only exhausted memory can make this fail.
    if (compress2(stream.data(), &size, payload.data(), payload.size(), Z_BEST_COMPRESSION) != Z_OK)
        std::abort();
    // compress2 has replaced the bound in `size` with the length really used.
    stream.resize(size);
    return ByteWriter().u32(payload.size()).u32(size).bytes(stream).take();
}

Bytes wrap(ByteSpan payload, uint8_t flags) {
    return ByteWriter().u16(kRecordHeaderSize).u8(flags).bytes(payload).take();
}

/// The table that comes before an aggregate's members.
struct AggregateLayout {
    bool consecutive = false;
    bool wideOffsets = false;
    bool tagged = false;

    uint16_t flags() const {
        return (consecutive ? kAggregateConsecutive : 0) | (wideOffsets ? kAggregateWideOffsets : 0) |
               (tagged ? kAggregateTagged : 0);
    }

    // Must agree with what makeAggregate() writes, because the members' offsets start from it.
    // Three consecutive, untagged members with narrow offsets give 4 + 2 + 3 * 2 + 4 = 16 bytes.
    size_t size(size_t count) const {
        const size_t perMember = (consecutive ? 0 : 2) + (wideOffsets ? 4 : 2) + (tagged ? 4 : 0);
        return 2 + 2 + (consecutive ? 2 : 0) + count * perMember + 4;
    }
};

AggregateLayout smallestLayout(const std::vector<AggregateMember>& members) {
    // An empty list is not consecutive, as it has no first number to store.
    AggregateLayout layout{.consecutive = !members.empty()};
    size_t dataSize = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        // The sum is not wrapped to 15 bits, so 0x7FFF followed by 0 does not count as
        // consecutive.
        layout.consecutive &= numberOf(members[i].id) == numberOf(members[0].id) + i;
        layout.tagged |= members[i].tag != kTagNone;
        dataSize += members[i].record.size();
    }
    // Comes last because the size depends on the other two flags, and measures the narrow form.
    // Two consecutive, untagged members have a 14-byte table, so up to 65521 bytes of data keep
    // narrow offsets.
    layout.wideOffsets = layout.size(members.size()) + dataSize > UINT16_MAX;
    return layout;
}

void writeWords(ByteWriter& out, const std::vector<uint32_t>& words) {
    for (const uint32_t word : words)
        out.u32(word);
}

void writeLanguages(ByteWriter& out, const std::vector<Index::Language>& languages) {
    size_t codeSize = 0;
    size_t nameSize = 0;
    for (const Index::Language& language : languages) {
        codeSize = std::max(codeSize, language.code.size());
        // The reader decodes a name into a slot of this many units, which must hold its terminator too.
        nameSize = std::max(nameSize, language.name.size() + 1);
    }
    // The sizes are in bytes and shared by all languages: with "English" and "German" each name
    // takes 8. Codes get no room for a terminator, so the longest fills its slot.
    out.u32(languages.size()).u32(codeSize).u32(nameSize);
    if (codeSize == 0)
        return;
    // Stored by column: all banks, then all codes, then all names.
    for (const Index::Language& language : languages)
        out.u32(language.bank);
    for (const Index::Language& language : languages)
        out.padded(language.code, codeSize);
    for (const Index::Language& language : languages)
        out.padded(language.name, nameSize);
}

} // namespace

Bytes makeRecord(ByteSpan payload, Compression compression) {
    if (compression != Compression::Never) {
        const Bytes packed = deflated(payload);
        // `packed` includes its 8 bytes of sizes, so compression has to save more than those. On a
        // tie the plain payload is kept.
        if (compression == Compression::Always || packed.size() < payload.size())
            return wrap(packed, kRecordCompressed);
    }
    return wrap(payload, 0);
}

Bytes makeAggregate(const std::vector<AggregateMember>& members) {
    const AggregateLayout layout = smallestLayout(members);
    ByteWriter out;
    out.u16(layout.flags()).u16(members.size());
    if (layout.consecutive)
        out.u16(numberOf(members[0].id));

    // Offsets count from the start of the aggregate, so the first member's is the size of the
    // table.
    size_t offset = layout.size(members.size());
    for (const AggregateMember& member : members) {
        if (!layout.consecutive)
            out.u16(numberOf(member.id));
        if (layout.wideOffsets)
            out.u32(offset);
        else
            out.u16(offset);
        offset += member.record.size();
    }
    // The end of the last member closes the list, so any member's size is the next offset minus
    // its own. This one is 32 bits wide in both forms.
    out.u32(offset);

    if (layout.tagged) {
        for (const AggregateMember& member : members)
            out.u32(member.tag);
    }
    for (const AggregateMember& member : members)
        out.bytes(member.record);
    return out.take();
}

Bytes makeKeyset(const std::vector<uint32_t>& ids) {
    ByteWriter out;
    writeWords(out.u16(ids.size()), ids);
    return out.take();
}

Bytes makeIndex(const Index& index) {
    ByteWriter out;
    // The count is of words, not of aliases.
    writeWords(out.u32(index.aliasWords.size()), index.aliasWords);
    writeLanguages(out, index.languages);
    writeWords(out.u32(index.banks.size()), index.banks);
    return out.take();
}

} // namespace pack

/*
 * Builds small archives in memory, some sound and some damaged, and checks that the reader and the
 * resource classes on top of it find the right bytes or refuse. The fixture stores the bytes as a
 * file in the scripted handset and opens that. Several tests set a sound input beside the damaged
 * ones of the same make, to show that it is the damage that gets refused.
 */
#include "ArchiveBuilder.h"
#include "CAggregateResource.h"
#include "CBigFileReader.h"
#include "CBinRes.h"
#include "CKeysetResource.h"
#include "FileUtil.h"
#include "TestPlatform.h"

#include <gmock/gmock.h>

namespace {

using pack::ArchiveBuilder;
using pack::Bytes;
using pack::ByteWriter;
using testing::ElementsAre;

constexpr uint32_t kId = 5;

static_assert(CBigFileReader::kClassId == 0xAA37812D && CBinRes::kClassId == 0x374FB423);
static_assert(CAggregateResource::isMemberId(0x21FF0100) && !CAggregateResource::isMemberId(0x43000100));

Bytes copyOf(std::span<const uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

class Archive : public testing::Test {
protected:
    bool open(const Bytes& archive) {
        platform.handset.storage.put("test.big", archive);
        return reader.open(makeAppPath(u"test.big"));
    }

    // Returns nothing because ASSERT_TRUE needs a void function. A failure ends this helper, while
    // the calling test runs on.
    void openWithData(const Bytes& payload) {
        ASSERT_TRUE(open(ArchiveBuilder().addData(kId, payload).build()));
    }

    TestPlatform platform;
    CBigFileReader reader;
    CBinRes record;
};

TEST_F(Archive, FindsEntriesThroughEitherIdentifierTable) {
    const Bytes text(300, 'a');
    ArchiveBuilder builder;
    // Identifiers 5 and 6 adjoin and 12 stands apart, which leaves a gap between ranges, and 7
    // lies in it. The record's first two bytes give the length of its header, themselves included:
    // 4 leaves the last byte, 7, as payload.
    builder.addData(kId, text).addRecord(kId + 1, {4, 0, 0, 9, 7}, 0xABCD).addData(12, Bytes{1});

    for (const auto form : {ArchiveBuilder::IdTable::Ranges, ArchiveBuilder::IdTable::Plain}) {
        ASSERT_TRUE(open(builder.build(form)));
        EXPECT_EQ(reader.indexOf(12), 2);
        EXPECT_EQ(reader.indexOf(7), CBigFileReader::kNotFound);
        EXPECT_FALSE(record.load(reader, 7, true));

        ASSERT_TRUE(record.load(reader, 0x43000000 | (kId + 1), true)) << "only the low bits count";
        EXPECT_EQ(record.getType(), 0xABCDU);
        EXPECT_THAT(copyOf(record.getHeader()), ElementsAre(4, 0, 0, 9));
        EXPECT_THAT(copyOf(record.getPayload()), ElementsAre(7));

        ASSERT_TRUE(record.load(reader, kId, false));
        EXPECT_TRUE(record.isCompressed());
        ASSERT_TRUE(record.decompress());
        EXPECT_EQ(copyOf(record.getRecord()), text);
    }
}

TEST_F(Archive, RefusesAFileThatIsCutShortOrClaimsTooMuch) {
    EXPECT_FALSE(reader.open(u"missing"));
    const Bytes whole = ArchiveBuilder().addData(kId, Bytes{1, 2, 3}).build();
    for (size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(open(copyOf(std::span(whole).first(size)))) << size;

    // Four little-endian 32-bit fields start at offset 8. With 0xFF in its top byte a field reads
    // at least 0xFF000000, far past the end of this file.
    for (const size_t topByteOfField : {11, 15, 19, 23}) {
        Bytes damaged = whole;
        damaged[topByteOfField] = 0xFF;
        EXPECT_FALSE(open(damaged)) << topByteOfField;
        EXPECT_EQ(reader.getSize(kId), 0U);
    }
}

TEST_F(Archive, AHeaderAloneIsAnEmptyArchive) {
    ASSERT_TRUE(open(Bytes(32)));
    EXPECT_FALSE(CKeysetResource().load(reader, kId));
}

TEST_F(Archive, RefusesEntriesThatRunBackwards) {
    // The header takes 32 bytes, the one identifier 4 and the two position pairs 16, so the data
    // starts at 52 and its four bytes end at 56. The second pair marks where the entry ends.
    const auto oneEntry = [](int start, int end) {
        ByteWriter file;
        file.zeros(8).u32(32).u32(1).u32(36).u32(1).zeros(8);
        return file.u32(kId).u32(0).u32(start).u32(0).u32(end).zeros(4).take();
    };
    EXPECT_TRUE(open(oneEntry(52, 56)));
    EXPECT_FALSE(open(oneEntry(56, 52)));
}

TEST_F(Archive, RefusesDamagedRecords) {
    const auto compressed = [](int64_t unpackedSize, int64_t packedSize, const Bytes& packed) {
        return ByteWriter().u16(3).u8(0x80).u32(unpackedSize).u32(packedSize).bytes(packed).take();
    };
    const Bytes packedA{0x78, 0x9C, 0x4B, 0x04, 0x00, 0x00, 0x62, 0x00, 0x62};
    ASSERT_TRUE(open(ArchiveBuilder().addRecord(kId, compressed(1, 9, packedA)).build()));
    ASSERT_TRUE(record.load(reader, kId, true));

    // The sound record above has one byte packed into nine. A packed size of 10 asks for one more
    // than there are, and since deflate gains about 1032 to 1 at best, nine bytes cannot fill
    // INT32_MAX.
    const std::map<std::string, Bytes> records{
        {"empty", {}},
        {"no flags", {0, 0}},
        {"all header", {3, 0, 0}},
        {"no sizes", {3, 0, 0x80, 1, 0, 0, 0}},
        {"no packed bytes", compressed(1, 0, packedA)},
        {"packed bytes missing", compressed(1, 10, packedA)},
        {"unpacks to less", compressed(2, 9, packedA)},
        {"unpacks to more than zlib can", compressed(INT32_MAX, 9, packedA)},
        {"not zlib", compressed(1, 2, {1, 2})},
    };
    for (const auto& [fault, bytes] : records) {
        ASSERT_TRUE(open(ArchiveBuilder().addRecord(kId, bytes).build())) << fault;
        EXPECT_FALSE(record.load(reader, kId, true)) << fault;
    }
}

TEST_F(Archive, AnAggregateFindsItsMembersInEveryForm) {
    CAggregateResource aggregate;
    const Bytes large(70000, 1);
    // The forms are adjoining identifiers, scattered ones with tags, and a member of 70000 bytes,
    // which pushes the offset of the next one past what 16 bits hold.
    const std::vector<std::vector<pack::AggregateMember>> forms{
        {{40, {1}}, {41, {2, 3}}},
        {{7, {1}, 0xAA}, {41, {2, 3}, 0xBB}},
        {{7, large}, {41, {2, 3}}},
    };
    for (const auto& members : forms) {
        openWithData(pack::makeAggregate(members));
        ASSERT_TRUE(aggregate.load(reader, kId));
        EXPECT_EQ(aggregate.indexOf(0x21FF0000 | 41), 1);
        EXPECT_EQ(aggregate.getType(41), members[1].tag);
        EXPECT_EQ(copyOf(aggregate.getData(members[0].id)), members[0].record);
        EXPECT_FALSE(aggregate.contains(42));
        EXPECT_EQ(aggregate.getSize(42), 0U);

        Bytes copy(2);
        EXPECT_FALSE(aggregate.copyData(41, std::span(copy).first(1)));
        EXPECT_TRUE(aggregate.copyData(41, copy));
        EXPECT_THAT(copy, ElementsAre(2, 3));
    }
}

TEST_F(Archive, RefusesAggregatesThatPointOutsideThemselves) {
    // The fields before the data fill 14 bytes and the data two, so 14, 15 and 16 are the sound
    // offsets.
    const auto twoMembers = [](int first, int second, int end) {
        return ByteWriter().u16(0x8000).u16(2).u16(40).u16(first).u16(second).u32(end).zeros(2).take();
    };
    CAggregateResource aggregate;
    openWithData(twoMembers(14, 15, 16));
    ASSERT_TRUE(aggregate.load(reader, kId));

    // In turn: an end past the payload, offsets that run backwards, an offset outside, a count of
    // 65535 in twelve bytes, and a payload of a single byte. The count must drop to 0 although a
    // sound aggregate was loaded before.
    for (const Bytes& payload : {twoMembers(14, 15, 17), twoMembers(15, 14, 16), twoMembers(14, 99, 16),
                                 ByteWriter().u16(0).u16(0xFFFF).zeros(8).take(), Bytes{0}}) {
        openWithData(payload);
        EXPECT_FALSE(aggregate.load(reader, kId));
        EXPECT_EQ(aggregate.getCount(), 0);
    }
}

TEST_F(Archive, AKeysetListsItsIdentifiersOrNothing) {
    Bytes payload = pack::makeKeyset({0x02000001, 0x21FF0100});
    CKeysetResource keyset;
    openWithData(payload);
    ASSERT_TRUE(keyset.load(reader, kId));
    EXPECT_EQ(keyset.getKey(1), 0x21FF0100U);
    EXPECT_EQ(keyset.getKey(2), 0U);

    // One missing byte spoils the whole list, and the two keys loaded before must be gone too.
    payload.pop_back();
    openWithData(payload);
    EXPECT_FALSE(keyset.load(reader, kId));
    EXPECT_EQ(keyset.getCount(), 0);
}

} // namespace

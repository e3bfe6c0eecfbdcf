#pragma once

#include "CBinRes.h"
#include "Memory.h"

#include <cstdint>
#include <span>

class CArrayInputStream;

/// One archive entry that packs many small records, such as a language's texts.
/// Members are found by the archive bits of their identifier.
class CAggregateResource {
public:
    static constexpr int32_t kNotFound = -1;

    /// Whether a resource identifier names a member of an aggregate rather than an entry of the archive.
    static constexpr bool isMemberId(uint32_t id) { return (id & kMemberBit) != 0; }

    /// Fails, and is left empty, when any member lies outside the payload.
    bool load(CBigFileReader& reader, uint32_t id);
    void clear();

    int32_t getCount() const { return static_cast<int32_t>(m_members.size()); }
    int32_t indexOf(uint32_t id) const;
    bool contains(uint32_t id) const { return indexOf(id) != kNotFound; }

    /// 0 for a member that is absent, and for all when the aggregate carries no types.
    uint32_t getType(uint32_t id) const;
    size_t getSize(uint32_t id) const { return getData(id).size(); }
    /// The member's record; empty when it is absent.
    std::span<const uint8_t> getData(uint32_t id) const;
    /// False when the member is absent or does not fit.
    bool copyData(uint32_t id, std::span<uint8_t> destination) const;

private:
    static constexpr uint32_t kMemberBit = 1U << 29;

    struct Member {
        uint32_t id;
        uint32_t type;
        uint32_t start;
        uint32_t end;
    };

    bool readMembers(CArrayInputStream& in);
    bool closeMembers(uint32_t endOfLast);

    CBinRes m_record;
    HeapArray<Member> m_members;
};

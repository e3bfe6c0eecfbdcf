#include "CAggregateResource.h"

#include "CArrayInputStream.h"

#include <algorithm>

namespace {

constexpr uint16_t kFlagConsecutiveIds = 0x8000;
constexpr uint16_t kFlagWideOffsets = 0x4000;
constexpr uint16_t kFlagTypeTable = 0x2000;

constexpr size_t kSmallestMemberRow = sizeof(uint16_t);

} // namespace

bool CAggregateResource::load(CBigFileReader& reader, uint32_t id) {
    clear();
    if (m_record.load(reader, id, true)) {
        CArrayInputStream in(m_record.getPayload());
        if (readMembers(in) && !in.hasError())
            return true;
    }
    clear();
    return false;
}

void CAggregateResource::clear() {
    m_members.clear();
    m_record.clear();
}

int32_t CAggregateResource::indexOf(uint32_t id) const {
    const Member* member = std::ranges::find(m_members, id & kArchiveIdMask, &Member::id);
    return member == m_members.end() ? kNotFound : static_cast<int32_t>(member - m_members.begin());
}

uint32_t CAggregateResource::getType(uint32_t id) const {
    const int32_t index = indexOf(id);
    return index == kNotFound ? 0 : m_members[index].type;
}

std::span<const uint8_t> CAggregateResource::getData(uint32_t id) const {
    const int32_t index = indexOf(id);
    if (index == kNotFound)
        return {};
    const Member& member = m_members[index];
    return m_record.getPayload().subspan(member.start, member.end - member.start);
}

bool CAggregateResource::copyData(uint32_t id, std::span<uint8_t> destination) const {
    if (!contains(id) || getSize(id) > destination.size())
        return false;
    std::ranges::copy(getData(id), destination.begin());
    return true;
}

bool CAggregateResource::readMembers(CArrayInputStream& in) {
    const uint16_t flags = in.readU16();
    const size_t count = in.readU16();
    if (count == 0)
        return true;
    if (count * kSmallestMemberRow > in.available() || !m_members.allocate(count))
        return false;

    const bool consecutive = (flags & kFlagConsecutiveIds) != 0;
    uint32_t nextId = consecutive ? in.readU16() : 0;
    for (Member& member : m_members) {
        member.id = (consecutive ? nextId++ : in.readU16()) & kArchiveIdMask;
        member.start = (flags & kFlagWideOffsets) != 0 ? in.readU32() : in.readU16();
    }
    const uint32_t endOfLast = in.readU32();
    if ((flags & kFlagTypeTable) != 0) {
        for (Member& member : m_members)
            member.type = in.readU32();
    }
    return closeMembers(endOfLast);
}

/// Each member ends where the next begins.
bool CAggregateResource::closeMembers(uint32_t endOfLast) {
    for (size_t i = 0; i < m_members.size(); ++i) {
        Member& member = m_members[i];
        member.end = i + 1 < m_members.size() ? m_members[i + 1].start : endOfLast;
        if (member.end < member.start)
            return false;
    }
    return endOfLast <= m_record.getPayload().size();
}

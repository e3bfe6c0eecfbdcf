#pragma once

#include "CClass.h"
#include "Memory.h"

#include <cstdint>
#include <span>
#include <string_view>

class CBigFileReader;

/// The bits of a resource identifier that name an archive entry or an aggregate's member.
inline constexpr uint32_t kArchiveIdMask = 0x7FFF;

/// One resource in memory: a short header and a payload that may be compressed.
/// A load that fails before decompression leaves the record empty.
class CBinRes : public CClass {
public:
    static constexpr ClassId kClassId = hashString("CBinRes");

    CBinRes() : CClass(kClassId) {}

    bool load(CBigFileReader& reader, uint32_t id, bool decompress);
    /// Takes over a whole record, header and all.
    bool setFromMemory(uint32_t type, ByteArray record, bool decompress);
    /// Takes over a record whose header is already known.
    bool setRaw(uint32_t type, size_t headerLength, ByteArray record, bool compressed, bool decompress);
    /// The file's bytes become the payload.
    bool loadFile(std::u16string_view path);

    /// Leaves the unpacked payload alone, with no header. A failure leaves the record as it was.
    bool decompress();
    void clear();

    uint32_t getType() const { return m_type; }
    bool isCompressed() const { return m_compressed; }
    std::span<const uint8_t> getHeader() const { return getRecord().first(m_headerLength); }
    std::span<const uint8_t> getPayload() const { return getRecord().subspan(m_headerLength); }
    std::span<const uint8_t> getRecord() const { return m_record; }

private:
    ByteArray m_record;
    uint32_t m_type = 0;
    size_t m_headerLength = 0;
    bool m_compressed = false;
};

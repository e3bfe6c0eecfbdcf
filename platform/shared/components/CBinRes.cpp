/*
 * Turns an archive entry, a block of memory or a plain file into one record of header and payload,
 * and unpacks the payload on request. Archive loads pass through setFromMemory, which parses the
 * header, and then setRaw, which stores the record; loadFile bypasses both.
 */
#include "CBinRes.h"

#include "CArrayInputStream.h"
#include "CBigFileReader.h"
#include "CGenUtil.h"
#include "FileUtil.h"

namespace {

constexpr uint8_t kFlagCompressed = 0x80;

/// No zlib stream inflates by more, so a larger claim is refused before anything is allocated for it.
constexpr size_t kMaxInflation = 1032;

} // namespace

bool CBinRes::load(CBigFileReader& reader, uint32_t id, bool decompress) {
    clear();
    // Only the low 15 bits pick the entry, so 0x18005 reads entry 5, while the zero test below
    // looks at the whole identifier.
    const auto entry = static_cast<int32_t>(id & kArchiveIdMask);
    ByteArray record;
    return id != 0 && record.allocate(reader.getSize(entry)) && reader.read(entry, record) &&
           setFromMemory(reader.getType(entry), std::move(record), decompress);
}

bool CBinRes::setFromMemory(uint32_t type, ByteArray record, bool decompress) {
    clear();
    CArrayInputStream header(record);
    // A record starts with the offset of its payload in 16 bits, then a flag byte.
    const size_t headerLength = header.readU16();
    const bool compressed = (header.readU8() & kFlagCompressed) != 0;
    return !header.hasError() && setRaw(type, headerLength, std::move(record), compressed, decompress);
}

bool CBinRes::setRaw(uint32_t type, size_t headerLength, ByteArray record, bool compressed, bool decompress) {
    clear();
    if (headerLength >= record.size())
        return false;
    m_record = std::move(record);
    m_type = type;
    m_headerLength = headerLength;
    m_compressed = compressed;
    return !decompress || this->decompress();
}

bool CBinRes::loadFile(std::u16string_view path) {
    clear();
    ByteArray bytes;
    if (!bytes.allocate(getFileSize(path)) || bytes.empty() || !readWholeFile(path, bytes))
        return false;
    m_record = std::move(bytes);
    return true;
}

bool CBinRes::decompress() {
    if (!m_compressed)
        return true;

    CArrayInputStream payload(getPayload());
    const size_t unpackedSize = payload.readU32();
    const auto packed = payload.readBytes(payload.readU32());
    // At this limit 10 packed bytes may claim at most 10320 unpacked ones.
    if (packed.empty() || unpackedSize > packed.size() * kMaxInflation)
        return false;

    ByteArray unpacked;
    if (!unpacked.allocate(unpackedSize) || !CGenUtil::decompress(packed, unpacked))
        return false;
    // The payload stream reads from m_record, so the record is replaced only once unpacking has
    // succeeded.
    m_record = std::move(unpacked);
    m_headerLength = 0;
    m_compressed = false;
    return true;
}

void CBinRes::clear() {
    m_record.clear();
    m_type = 0;
    m_headerLength = 0;
    m_compressed = false;
}

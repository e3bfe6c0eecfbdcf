/*
 * Loads a 16-bit count and then that many 32-bit identifiers from an archive record.
 */
#include "CKeysetResource.h"

#include "CArrayInputStream.h"
#include "CBinRes.h"

bool CKeysetResource::load(CBigFileReader& reader, uint32_t id) {
    m_keys.clear();
    CBinRes record;
    if (!record.load(reader, id, true))
        return false;

    CArrayInputStream in(record.getPayload());
    const size_t count = in.readU16();
    // Comparing the count with the bytes left keeps a false count from causing an allocation.
    if (in.hasError() || count * sizeof(uint32_t) > in.available() || !m_keys.allocate(count))
        return false;
    for (uint32_t& key : m_keys)
        key = in.readU32();
    return true;
}

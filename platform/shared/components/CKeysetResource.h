#pragma once

#include "Memory.h"

#include <cstdint>
#include <span>

class CBigFileReader;

/// A list of resource identifiers, kept in the archive.
class CKeysetResource {
public:
    /// A failure leaves the list empty.
    bool load(CBigFileReader& reader, uint32_t id);

    int32_t getCount() const { return static_cast<int32_t>(m_keys.size()); }
    /// 0 for an index outside the list.
    uint32_t getKey(int32_t index) const { return index >= 0 && index < getCount() ? m_keys[index] : 0; }
    std::span<const uint32_t> getKeys() const { return m_keys; }

private:
    HeapArray<uint32_t> m_keys;
};

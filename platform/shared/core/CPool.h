#pragma once

#include "CClass.h"
#include "Memory.h"

#include <cstddef>
#include <memory>

/// Hands out raw blocks of one size from a single allocation. A growable pool chains an overflow pool
/// when it runs out, and drops it again once all of that pool's items are back.
class CPool : public CClass {
public:
    static constexpr ClassId kClassId = hashString("CPool");

    CPool() : CClass(kClassId) {}
    CPool(size_t itemCount, size_t itemSize, bool growable);

    bool init(size_t itemCount, size_t itemSize, bool growable);
    /// Allocates the storage for the sizes already set.
    bool allocateStorage();

    /// Null when the pool is used up and cannot grow. `size` must be the pool's item size.
    virtual void* alloc(size_t size);
    virtual void free(void* item);

    bool hasOverflow() const { return m_overflow != nullptr; }

private:
    bool owns(const void* item) const;
    bool isIdle() const { return !m_overflow && m_freeCount == m_handedOut; }
    bool grow();

    std::unique_ptr<CPool> m_overflow;
    HeapArray<std::byte> m_block;
    HeapArray<void*> m_freeList;
    size_t m_freeCount = 0;
    size_t m_handedOut = 0; ///< Items of the block that have been in use at some time.
    size_t m_itemCount = 0;
    size_t m_itemSize = 0;
    bool m_growable = false;
};

#pragma once

#include "CHash.h"
#include "CPool.h"

#include <cstdint>

/// A pool of CClass objects that remembers which of its items are in use, and destroys those that are
/// left. Each object is constructed in its item with its CClass part first.
class CManagedPool : public CPool {
public:
    CManagedPool(int32_t hashHint, int32_t itemCount, size_t itemSize, bool growable);
    ~CManagedPool() override;

    void* alloc(size_t size) override;
    void free(void* item) override;

    /// Destroys every object in the pool and takes its item back.
    void destroyAll();

private:
    CHash<void*, uintptr_t> m_liveItems;
};

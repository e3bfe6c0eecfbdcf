#include "CManagedPool.h"

CManagedPool::CManagedPool(int32_t hashHint, int32_t itemCount, size_t itemSize, bool growable)
    : CPool(itemCount, itemSize, growable) {
    m_liveItems.init(hashHint, itemCount, growable);
}

CManagedPool::~CManagedPool() {
    destroyAll();
}

void* CManagedPool::alloc(size_t size) {
    void* item = CPool::alloc(size);
    if (item && !m_liveItems.insert(reinterpret_cast<uintptr_t>(item), item)) {
        CPool::free(item);
        return nullptr;
    }
    return item;
}

void CManagedPool::free(void* item) {
    m_liveItems.remove(reinterpret_cast<uintptr_t>(item));
    CPool::free(item);
}

void CManagedPool::destroyAll() {
    // A destructor may free other items, so each bucket is asked for its head afresh.
    for (int32_t bucket = 0; bucket < m_liveItems.getBucketCount(); ++bucket) {
        while (const auto* node = m_liveItems.getBucket(bucket)) {
            void* item = node->value;
            static_cast<CClass*>(item)->~CClass();
            CManagedPool::free(item);
        }
    }
}

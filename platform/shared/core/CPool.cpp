#include "CPool.h"

#include "Debug.h"

#include <functional>

CPool::CPool(size_t itemCount, size_t itemSize, bool growable) : CPool() {
    init(itemCount, itemSize, growable);
}

bool CPool::init(size_t itemCount, size_t itemSize, bool growable) {
    m_itemCount = itemCount;
    m_itemSize = itemSize;
    m_growable = growable;
    return allocateStorage();
}

bool CPool::allocateStorage() {
    m_freeCount = m_handedOut = 0;
    if (m_freeList.allocate(m_itemCount) && m_block.allocate(m_itemCount * m_itemSize))
        return true;
    m_freeList.clear();
    m_block.clear();
    return false;
}

void* CPool::alloc(size_t size) {
    debugAssert(size == m_itemSize);
    if (m_freeCount > 0)
        return m_freeList[--m_freeCount];
    if (m_handedOut * m_itemSize < m_block.size())
        return &m_block[m_handedOut++ * m_itemSize];
    return m_overflow || grow() ? m_overflow->alloc(size) : nullptr;
}

void CPool::free(void* item) {
    if (!item)
        return;
    if (owns(item)) {
        m_freeList[m_freeCount++] = item;
        return;
    }
    debugAssert(hasOverflow());
    m_overflow->free(item);
    if (m_overflow->isIdle())
        m_overflow.reset();
}

bool CPool::owns(const void* item) const {
    constexpr std::less<const void*> isBefore;
    return !isBefore(item, m_block.begin()) && isBefore(item, m_block.end());
}

bool CPool::grow() {
    if (!m_growable)
        return false;
    auto overflow = tryMakeUnique<CPool>(m_itemCount, m_itemSize, true);
    if (!overflow || overflow->m_block.empty())
        return false;
    m_overflow = std::move(overflow);
    return true;
}

#include "CManagedPool.h"

#include <gmock/gmock.h>

#include <sys/mman.h>

#include <cstdlib>
#include <new>
#include <vector>

namespace {

using testing::ElementsAre;

/// The distance between the two blocks: addresses that far apart agree in their low 32 bits.
constexpr uintptr_t kWideStride = uintptr_t{1} << 32;
constexpr size_t kPageSize = 4096;

/// While it lives, the next two arrays of `size` bytes are pages exactly kWideStride apart, taken from one
/// reservation of address space that holds no memory in between. Every other array comes from the heap.
class WideBlocks {
public:
    explicit WideBlocks(size_t size) : m_size(size) {
        void* reserved = mmap(nullptr, kWideStride + kPageSize, PROT_NONE,
                              MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (reserved == MAP_FAILED)
            return;
        m_base = static_cast<std::byte*>(reserved);
        if (size <= kPageSize && mprotect(getBlock(0), kPageSize, PROT_READ | PROT_WRITE) == 0 &&
            mprotect(getBlock(1), kPageSize, PROT_READ | PROT_WRITE) == 0)
            active = this;
    }
    ~WideBlocks() {
        active = nullptr;
        if (m_base)
            munmap(m_base, kWideStride + kPageSize);
    }
    WideBlocks(const WideBlocks&) = delete;
    WideBlocks& operator=(const WideBlocks&) = delete;

    bool isReady() const { return active == this; }

    static void* take(size_t size) {
        if (!active || size != active->m_size || active->m_handedOut == kBlockCount)
            return nullptr;
        return active->getBlock(active->m_handedOut++);
    }
    static bool owns(const void* block) {
        return active && (block == active->getBlock(0) || block == active->getBlock(1));
    }

private:
    static constexpr int kBlockCount = 2;
    static inline WideBlocks* active = nullptr;

    std::byte* getBlock(int index) const { return m_base + index * kWideStride; }

    size_t m_size;
    std::byte* m_base = nullptr;
    int m_handedOut = 0;
};

} // namespace

// These replace the C++ library's array forms, and pass everything but the wide blocks on to the single
// forms, as the library's own do.
void* operator new[](size_t size) {
    if (void* block = WideBlocks::take(size))
        return block;
    return operator new(size);
}

void* operator new[](size_t size, const std::nothrow_t& tag) noexcept {
    if (void* block = WideBlocks::take(size))
        return block;
    return operator new(size, tag);
}

void operator delete[](void* block) noexcept {
    if (!WideBlocks::owns(block))
        operator delete(block);
}

void operator delete[](void* block, size_t /*size*/) noexcept {
    operator delete[](block);
}

namespace {

struct Counted : CClass {
    Counted(int number, std::vector<int>& record) : id(number), destroyed(record) {}
    ~Counted() override { destroyed.push_back(id); }
    int id;
    std::vector<int>& destroyed;
};

TEST(ManagedPool, ItsTableTellsWideAddressesApart) {
    // An item of a page of its own, so that the pool's block and its overflow's are the wide blocks.
    constexpr size_t kItemSize = kPageSize;
    const WideBlocks blocks(kItemSize);
    ASSERT_TRUE(blocks.isReady());
    std::vector<int> destroyed;
    {
        CManagedPool pool(1, 1, kItemSize, true);
        auto* first = new (pool.alloc(kItemSize)) Counted(1, destroyed);
        auto* second = new (pool.alloc(kItemSize)) Counted(2, destroyed);
        ASSERT_EQ(reinterpret_cast<uintptr_t>(second) - reinterpret_cast<uintptr_t>(first), kWideStride);
        first->~Counted();
        pool.free(first);
    }
    EXPECT_THAT(destroyed, ElementsAre(1, 2));
}

} // namespace

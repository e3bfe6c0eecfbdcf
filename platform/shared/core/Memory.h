#pragma once

#include "Debug.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <utility>

/// Like std::make_unique, but gives null when memory is exhausted.
template <typename T, typename... Args>
std::unique_ptr<T> tryMakeUnique(Args&&... args) {
    return std::unique_ptr<T>(new (std::nothrow) T(std::forward<Args>(args)...));
}

/// An owned array of exactly the size asked for, whose allocation may fail. It converts to a span.
template <typename T>
class HeapArray {
public:
    HeapArray() = default;
    ~HeapArray() = default;
    HeapArray(HeapArray&& other) noexcept
        : m_items(std::move(other.m_items)), m_size(std::exchange(other.m_size, 0)) {}
    HeapArray& operator=(HeapArray&& other) noexcept {
        m_items = std::move(other.m_items);
        m_size = std::exchange(other.m_size, 0);
        return *this;
    }

    /// Replaces the contents with `size` value-initialised items. A failure changes nothing.
    [[nodiscard]] bool allocate(size_t size) {
        if (size > kMaxSize)
            return false;
        std::unique_ptr<T[]> items(new (std::nothrow) T[size]());
        if (!items)
            return false;
        m_items = std::move(items);
        m_size = size;
        return true;
    }

    /// Replaces the contents with a copy of `items`, which may lie in this array.
    [[nodiscard]] bool assign(std::span<const T> items) {
        HeapArray copy;
        if (!copy.allocate(items.size()))
            return false;
        std::copy(items.begin(), items.end(), copy.begin());
        *this = std::move(copy);
        return true;
    }

    void clear() { *this = HeapArray(); }

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    T* data() { return m_items.get(); }
    const T* data() const { return m_items.get(); }
    T* begin() { return data(); }
    const T* begin() const { return data(); }
    T* end() { return data() + m_size; }
    const T* end() const { return data() + m_size; }

    T& operator[](size_t index) {
        debugAssert(index < m_size);
        return m_items[index];
    }
    const T& operator[](size_t index) const {
        debugAssert(index < m_size);
        return m_items[index];
    }

private:
    // NOLINTNEXTLINE(bugprone-sizeof-expression): T may well be a pointer.
    static constexpr size_t kMaxSize = INT32_MAX / sizeof(T);

    std::unique_ptr<T[]> m_items;
    size_t m_size = 0;
};

using ByteArray = HeapArray<uint8_t>;

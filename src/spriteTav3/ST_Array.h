#pragma once

#include "Debug.h"

#include <memory>
#include <vector>

/// An array of fixed size whose copies share their elements. One that holds nothing is empty.
template <typename T>
class ST_Array {
public:
    ST_Array() = default;
    /// `count` value-initialised elements. A negative count fails an assertion.
    explicit ST_Array(int count) {
        debugAssert(count >= 0);
        m_elements = std::make_shared<std::vector<T>>(count);
    }

    void assign(const ST_Array& other) { *this = other; }
    /// Lets go of the elements. The last holder takes them with it.
    void releaseWith() { m_elements.reset(); }

    bool isNull() const { return !m_elements; }
    int getReferenceCount() const { return static_cast<int>(m_elements.use_count()); }
    int getCount() const { return m_elements ? static_cast<int>(m_elements->size()) : 0; }
    bool hasIndex(int index) const { return index >= 0 && index < getCount(); }

    T& operator[](int index) {
        debugAssert(hasIndex(index));
        return (*m_elements)[index];
    }
    const T& operator[](int index) const {
        debugAssert(hasIndex(index));
        return (*m_elements)[index];
    }

    T* begin() { return m_elements ? m_elements->data() : nullptr; }
    const T* begin() const { return m_elements ? m_elements->data() : nullptr; }
    T* end() { return begin() + getCount(); }
    const T* end() const { return begin() + getCount(); }

private:
    std::shared_ptr<std::vector<T>> m_elements;
};

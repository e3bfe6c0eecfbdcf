/*
 * A counted array over a HeapArray whose slots all hold constructed objects; m_count says how many
 * of them are elements. append() and insertAt() reserve room before they shift anything, and every
 * change of storage goes through reallocate(). Most failures come back as a Result, but a bad
 * index in operator[] or a negative count in setCapacity() stops the program. Pointers from
 * getData(), begin() and end() go stale when the storage is replaced.
 */
#pragma once

#include "CClass.h"
#include "Debug.h"
#include "Memory.h"
#include "Result.h"

#include <algorithm>
#include <cstdint>
#include <utility>

// These two share their numbers with RESULT_NOTHING_TO_DO and RESULT_CORRUPT_DATA, so a code has
// to be read together with the call that gave it.
inline constexpr Result RESULT_NEGATIVE_SIZE = 3;
inline constexpr Result RESULT_OUT_OF_RANGE = 5;

/// A growable array whose operations report failure instead of stopping the program.
/// It keeps room for twice its count, so any insertion may move the elements.
template <typename T>
class CVector : public CClass {
public:
    static constexpr ClassId kClassId = hashString("CVector");
    static constexpr int32_t kNotFound = -1;

    CVector() : CClass(kClassId) {}
    CVector(const CVector&) = delete;
    CVector& operator=(const CVector&) = delete;

    bool isEmpty() const { return m_count == 0; }
    int32_t getCount() const { return m_count; }
    int32_t getCapacity() const { return static_cast<int32_t>(m_slots.size()); }
    T* getData() { return m_slots.data(); }
    const T* getData() const { return m_slots.data(); }

    T* begin() { return getData(); }
    const T* begin() const { return getData(); }
    T* end() { return getData() + m_count; }
    const T* end() const { return getData() + m_count; }

    T& operator[](int32_t index) {
        debugAssert(holds(index));
        return getData()[index];
    }
    const T& operator[](int32_t index) const {
        debugAssert(holds(index));
        return getData()[index];
    }

    // On a bad index `value` stays as it was.
    Result get(int32_t index, T& value) const {
        if (!holds(index))
            return RESULT_OUT_OF_RANGE;
        value = getData()[index];
        return RESULT_OK;
    }

    Result set(int32_t index, T value) {
        if (!holds(index))
            return RESULT_OUT_OF_RANGE;
        getData()[index] = std::move(value);
        return RESULT_OK;
    }

    Result append(T value) { return insertAt(m_count, std::move(value)); }

    // An index equal to the count appends. `value` is taken by value, so the argument may be an
    // element of this very vector, even though reserve() can replace the storage.
    Result insertAt(int32_t index, T value) {
        if (index < 0 || index > m_count)
            return RESULT_OUT_OF_RANGE;
        if (const Result result = reserve(m_count + 1); result != RESULT_OK)
            return result;
        // Shifts the tail starting from its last element, so that nothing is overwritten before it
        // has moved. reserve() has made sure that the slot at end() exists.
        std::move_backward(begin() + index, end(), end() + 1);
        getData()[index] = std::move(value);
        ++m_count;
        return RESULT_OK;
    }

    Result removeAt(int32_t index, T* removed = nullptr) {
        if (!holds(index))
            return RESULT_OUT_OF_RANGE;
        // Taken out first, because closing the gap overwrites this slot.
        T value = std::move(getData()[index]);
        std::move(begin() + index + 1, end(), begin() + index);
        --m_count;
        if (removed)
            *removed = std::move(value);
        return RESULT_OK;
    }

    /// Removes the first element that equals the value.
    Result removeValue(const T& value) {
        // The index is found before anything moves, so `value` may refer to an element of this
        // vector.
        const int32_t index = indexOf(value);
        return index == kNotFound ? RESULT_NOT_FOUND : removeAt(index);
    }

    /// Keeps the storage, and the slots keep what they held: do not store owners here.
    void clear() { m_count = 0; }

    int32_t indexOf(const T& value) const { return indexOfFrom(0, value); }
    int32_t lastIndexOf(const T& value) const { return lastIndexOfFrom(m_count - 1, value); }

    // A negative start searches from the front; a start at or past the count finds nothing.
    int32_t indexOfFrom(int32_t start, const T& value) const {
        for (int32_t index = std::max(start, 0); index < m_count; ++index) {
            if (getData()[index] == value)
                return index;
        }
        return kNotFound;
    }

    // A start past the last element is pulled back to it; a negative start finds nothing.
    int32_t lastIndexOfFrom(int32_t start, const T& value) const {
        for (int32_t index = std::min(start, m_count - 1); index >= 0; --index) {
            if (getData()[index] == value)
                return index;
        }
        return kNotFound;
    }

    /// Exactly `count` slots, cutting the elements that do not fit; or, when not exact, ample room
    /// for that many.
    Result setCapacity(int32_t count, bool exact) {
        debugAssert(count >= 0);
        if (exact)
            return reallocate(count);
        // Room for 4 means 10 slots, and room for 6 means 12. The target rises with the count, so
        // a seventh append asks for 14 and reallocates although free slots remain: spare capacity
        // does not keep pointers valid.
        const size_t target = std::max(kMinimumCapacity, 2 * static_cast<size_t>(count));
        return m_slots.size() >= target ? RESULT_OK : reallocate(target);
    }

    Result reserve(int32_t count) { return count < 0 ? RESULT_NEGATIVE_SIZE : setCapacity(count, false); }
    Result shrinkToFit() { return setCapacity(m_count, true); }

    /// Elements added this way hold whatever their slots last held.
    Result resize(int32_t count) {
        // Calls setCapacity() directly, so a negative count trips its assertion, where reserve()
        // would answer RESULT_NEGATIVE_SIZE.
        const Result result = setCapacity(count, false);
        if (result == RESULT_OK)
            m_count = count;
        return result;
    }

private:
    static constexpr size_t kMinimumCapacity = 10;
    // Keeps capacities inside int32_t, to which getCapacity() and reallocate() cast them.
    static constexpr size_t kCapacityLimit = size_t{1} << 30;

    bool holds(int32_t index) const { return index >= 0 && index < m_count; }

    Result reallocate(size_t capacity) {
        HeapArray<T> slots;
        // Nothing changes until the new storage exists, so a failure leaves the vector intact. A
        // capacity of 0 skips the allocation and ends with no storage.
        if (capacity >= kCapacityLimit || (capacity != 0 && !slots.allocate(capacity)))
            return RESULT_OUT_OF_MEMORY;
        // Must come before the move, which would otherwise run past smaller storage: cutting 8
        // elements to 3 slots moves only the first 3.
        m_count = std::min(m_count, static_cast<int32_t>(capacity));
        std::move(begin(), end(), slots.begin());
        m_slots = std::move(slots);
        return RESULT_OK;
    }

    HeapArray<T> m_slots;
    int32_t m_count = 0;
};

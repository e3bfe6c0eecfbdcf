#pragma once

#include <cstdint>
#include <functional>

/// Measures the heap that this thread holds beyond what it held at the meter's construction, in the sizes
/// that the allocator rounds blocks up to. A thread has one meter at a time.
class HeapMeter {
public:
    HeapMeter();

    int64_t getBytes() const;
    /// The most that was held at any moment.
    int64_t getPeakBytes() const;

    /// Runs work whose blocks do not count. They must be freed in such work too, if at all.
    void leaveOut(const std::function<void()>& work);

private:
    int64_t m_baseBytes;
};

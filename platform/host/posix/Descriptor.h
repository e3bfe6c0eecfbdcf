#pragma once

#include <unistd.h>

#include <utility>

namespace host::posix {

/// Owns a file descriptor.
class Descriptor {
public:
    /// A negative number, as a failed system call answers, makes an empty one.
    explicit Descriptor(int number = -1) : m_number(number) {}
    Descriptor(Descriptor&& other) noexcept : m_number(std::exchange(other.m_number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(m_number, other.m_number);
        return *this;
    }
    ~Descriptor() {
        if (m_number >= 0)
            ::close(m_number);
    }

    explicit operator bool() const { return m_number >= 0; }
    int get() const { return m_number; }

private:
    int m_number;
};

} // namespace host::posix

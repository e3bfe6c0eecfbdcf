#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

/// A line of text that is put together without the heap. What does not fit is cut off.
class CTextLine {
public:
    CTextLine() = default;
    explicit CTextLine(std::u16string_view text) { append(text); }

    CTextLine& append(std::u16string_view text);
    CTextLine& appendNumber(int32_t number);
    void removeChar(char16_t character);

    operator std::u16string_view() const { return m_text.data(); }

private:
    static constexpr size_t kCapacity = 96;

    /// From the terminator on.
    std::span<char16_t> getFreeSpace();

    std::array<char16_t, kCapacity> m_text{}; ///< Always terminated.
};

#pragma once

#include "Memory.h"

#include <string_view>
#include <utility>

/// A text out of a response.
class CNetText {
public:
    CNetText() = default;
    /// The last unit is the terminator.
    explicit CNetText(HeapArray<char16_t> units) : m_units(std::move(units)) {}

    /// Null when no bytes were sent for it.
    const char16_t* getText() const { return m_units.data(); }
    std::u16string_view getView() const { return {getText(), m_units.empty() ? 0 : m_units.size() - 1}; }

private:
    HeapArray<char16_t> m_units;
};

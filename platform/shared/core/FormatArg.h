#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

/// One argument of the printf engine. It knows its own kind, because formats come from the archive and
/// cannot be trusted to match what the caller passes.
class FormatArg {
public:
    /// Ends at its terminator or after `limit` characters. It may be null.
    template <typename Char>
    struct Text {
        const Char* characters;
        size_t limit;
    };

    /// Every number is taken as 32 bits.
    template <std::integral Integer>
    FormatArg(Integer value) : m_value(static_cast<uint32_t>(value)) {}
    FormatArg(const char* text) : m_value(Text<char>{text, SIZE_MAX}) {}
    FormatArg(const char16_t* text) : m_value(Text<char16_t>{text, SIZE_MAX}) {}
    FormatArg(std::string_view text) : m_value(Text<char>{text.empty() ? "" : text.data(), text.size()}) {}
    FormatArg(std::u16string_view text)
        : m_value(Text<char16_t>{text.empty() ? u"" : text.data(), text.size()}) {}
    /// Receives the count of "%n".
    FormatArg(int32_t* count) : m_value(count) {}

    /// The argument if it is of that kind, else null.
    template <typename Kind>
    const Kind* as() const {
        return std::get_if<Kind>(&m_value);
    }

private:
    std::variant<uint32_t, Text<char>, Text<char16_t>, int32_t*> m_value;
};

using FormatArgs = std::span<const FormatArg>;

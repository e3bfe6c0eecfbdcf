// The printf engine, for 8-bit and UTF-16 text alike.

#include "CGenUtil.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <type_traits>

namespace CGenUtil {
namespace {

constexpr std::string_view kLowerDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kUpperDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int32_t kMinBase = 2;
constexpr int32_t kMaxBase = 36;
constexpr int32_t kOctal = 8;
constexpr int32_t kDecimal = 10;
constexpr int32_t kHexadecimal = 16;
constexpr int32_t kPointerWidth = 8;

/// How one conversion is laid out. The sizes are wide enough that no sum of them overflows.
struct Field {
    int64_t width = kUnspecified;
    int64_t precision = kUnspecified;
    uint8_t flags = 0;

    bool has(FormatFlag flag) const { return (flags & flag) != 0; }
};

/// Writes into a buffer and drops whatever does not fit.
template <typename Char>
class Output {
public:
    explicit Output(std::span<Char> buffer) : m_buffer(buffer) {}

    size_t getLength() const { return m_length; }

    void put(Char character) { fill(character, 1); }

    template <typename Source>
    void put(std::basic_string_view<Source> text) {
        for (const Source character : text)
            put(static_cast<Char>(character));
    }

    void fill(Char character, int64_t count) {
        const auto room = static_cast<int64_t>(m_buffer.size() - m_length);
        const auto written = static_cast<size_t>(std::clamp<int64_t>(count, 0, room));
        std::fill_n(m_buffer.data() + m_length, written, character);
        m_length += written;
    }

private:
    std::span<Char> m_buffer;
    size_t m_length = 0;
};

std::string_view signOf(int32_t value, const Field& field) {
    if (!field.has(FORMAT_SIGNED))
        return {};
    if (value < 0)
        return "-";
    if (field.has(FORMAT_PLUS))
        return "+";
    return field.has(FORMAT_SPACE) ? " " : "";
}

std::string_view prefixOf(int32_t base, const Field& field) {
    if (!field.has(FORMAT_ALTERNATE))
        return {};
    if (base == kHexadecimal)
        return field.has(FORMAT_UPPER_CASE) ? "0X" : "0x";
    return base == kOctal ? "0" : "";
}

using DigitBuffer = std::array<char, 32>;

std::string_view digitsOf(int32_t value, int32_t base, const Field& field, DigitBuffer& buffer) {
    const std::string_view alphabet = field.has(FORMAT_UPPER_CASE) ? kUpperDigits : kLowerDigits;
    auto magnitude = static_cast<uint32_t>(value);
    if (field.has(FORMAT_SIGNED) && value < 0)
        magnitude = 0 - magnitude;
    size_t first = buffer.size();
    do {
        buffer[--first] = alphabet[divideInPlace(magnitude, base)];
    } while (magnitude != 0);
    return {&buffer[first], buffer.size() - first};
}

template <typename Char>
void writeNumber(Output<Char>& out, int32_t value, int32_t base, const Field& field) {
    DigitBuffer buffer{};
    const std::string_view digits = digitsOf(value, base, field, buffer);
    const std::string_view sign = signOf(value, field);
    const std::string_view prefix = prefixOf(base, field);
    const int64_t zeros = std::max<int64_t>(field.precision - std::ssize(digits), 0);
    const int64_t padding = field.width - std::ssize(sign) - std::ssize(prefix) - zeros - std::ssize(digits);
    const bool padsRight = field.has(FORMAT_LEFT);
    const bool padsWithZeros = field.has(FORMAT_ZERO_PAD) && !padsRight;

    if (!padsRight && !padsWithZeros)
        out.fill(' ', padding);
    out.put(sign);
    out.put(prefix);
    if (padsWithZeros)
        out.fill('0', padding);
    out.fill('0', zeros);
    out.put(digits);
    if (padsRight)
        out.fill(' ', padding);
}

/// Walks one format.
template <typename Char>
class Formatter {
public:
    using View = std::basic_string_view<Char>;

    Formatter(std::span<Char> buffer, View format, FormatArgs arguments)
        : m_out(buffer), m_format(format.substr(0, format.find(Char{}))), m_arguments(arguments) {}

    size_t run() {
        while (!m_format.empty()) {
            if (accept('%'))
                convert(readField());
            else
                m_out.put(take());
        }
        return m_out.getLength();
    }

private:
    Char take() {
        const Char character = m_format.front();
        m_format.remove_prefix(1);
        return character;
    }

    bool accept(char character) {
        if (!m_format.starts_with(static_cast<Char>(character)))
            return false;
        take();
        return true;
    }

    /// Uses up the next argument, and gives it only if it is of the kind asked for.
    template <typename Kind>
    const Kind* takeArgument() {
        if (m_arguments.empty())
            return nullptr;
        const FormatArg& argument = m_arguments.front();
        m_arguments = m_arguments.subspan(1);
        return argument.as<Kind>();
    }

    uint8_t readFlag() {
        constexpr std::array<std::pair<char, FormatFlag>, 5> kFlags{{{' ', FORMAT_SPACE},
                                                                     {'#', FORMAT_ALTERNATE},
                                                                     {'+', FORMAT_PLUS},
                                                                     {'-', FORMAT_LEFT},
                                                                     {'0', FORMAT_ZERO_PAD}}};
        for (const auto& [character, flag] : kFlags) {
            if (accept(character))
                return flag;
        }
        return 0;
    }

    int32_t takeSize() {
        const auto* size = takeArgument<uint32_t>();
        return size ? static_cast<int32_t>(*size) : 0;
    }

    Field readField() {
        Field field;
        while (const uint8_t flag = readFlag())
            field.flags |= flag;

        if (accept('*')) {
            const int64_t width = takeSize();
            field.width = std::abs(width);
            if (width < 0)
                field.flags |= FORMAT_LEFT;
        } else if (!m_format.empty() && isDigit(m_format.front())) {
            field.width = parseDecimal(m_format);
        }

        if (accept('.'))
            field.precision = std::max(accept('*') ? takeSize() : parseDecimal(m_format), 0);

        skipLengthLetter();
        return field;
    }

    /// Every argument has 32 bits, so the letter says nothing.
    void skipLengthLetter() {
        for (const char letter : {'h', 'l', 'L'}) {
            if (accept(letter))
                return;
        }
    }

    void convert(const Field& field) {
        if (m_format.empty())
            return m_out.put('%');
        switch (const Char letter = take()) {
        case 's':
        case 'U':
            return convertText(field);
        case 'c':
            return convertCharacter(field);
        case 'd':
        case 'i':
            return convertNumber(field, kDecimal, FORMAT_SIGNED);
        case 'u':
            return convertNumber(field, kDecimal);
        case 'o':
            return convertNumber(field, kOctal);
        case 'x':
            return convertNumber(field, kHexadecimal);
        case 'X':
            return convertNumber(field, kHexadecimal, FORMAT_UPPER_CASE);
        case 'p':
            return convertPointer(field);
        case 'n':
            return storeCount();
        case '%':
            return m_out.put('%');
        default:
            m_out.put('%');
            return m_out.put(letter);
        }
    }

    void convertNumber(Field field, int32_t base, uint8_t flags = 0) {
        field.flags |= flags;
        if (const auto* value = takeArgument<uint32_t>())
            writeNumber(m_out, static_cast<int32_t>(*value), base, field);
    }

    void convertPointer(Field field) {
        if (field.width == kUnspecified) {
            field.width = kPointerWidth;
            field.flags |= FORMAT_ZERO_PAD;
        }
        convertNumber(field, kHexadecimal);
    }

    void convertCharacter(const Field& field) {
        if (const auto* value = takeArgument<uint32_t>()) {
            const auto character = static_cast<Char>(static_cast<uint8_t>(*value));
            writePadded(View(&character, 1), field);
        }
    }

    void convertText(const Field& field) {
        const auto* text = takeArgument<FormatArg::Text<Char>>();
        if (!text)
            return;
        const Char* characters = text->characters ? text->characters : nullText();
        const size_t limit =
            field.precision == kUnspecified ? text->limit : std::min<size_t>(text->limit, field.precision);
        writePadded(View(characters, boundedLength(characters, limit)), field);
    }

    void storeCount() {
        if (const auto* count = takeArgument<int32_t*>(); count && *count)
            **count = static_cast<int32_t>(m_out.getLength());
    }

    void writePadded(View text, const Field& field) {
        const int64_t padding = field.width - std::ssize(text);
        if (!field.has(FORMAT_LEFT))
            m_out.fill(' ', padding);
        m_out.put(text);
        if (field.has(FORMAT_LEFT))
            m_out.fill(' ', padding);
    }

    static const Char* nullText() {
        if constexpr (std::is_same_v<Char, char>)
            return "<NULL>";
        else
            return u"NULL";
    }

    Output<Char> m_out;
    View m_format;
    FormatArgs m_arguments;
};

template <typename Char>
int32_t formatTerminated(std::span<Char> buffer, std::basic_string_view<Char> format, FormatArgs arguments) {
    if (buffer.empty())
        return 0;
    const size_t length = Formatter<Char>(buffer.first(buffer.size() - 1), format, arguments).run();
    buffer[length] = 0;
    return static_cast<int32_t>(length);
}

template <typename Char>
Char* formatBareNumber(std::span<Char> buffer, int32_t value, int32_t base, const Field& field) {
    if (base < kMinBase || base > kMaxBase)
        return nullptr;
    Output<Char> out(buffer);
    writeNumber(out, value, base, field);
    return buffer.data() + out.getLength();
}

} // namespace

int32_t formatV(std::span<char> buffer, std::string_view format, FormatArgs arguments) {
    return formatTerminated(buffer, format, arguments);
}

int32_t formatVWide(std::span<char16_t> buffer, std::u16string_view format, FormatArgs arguments) {
    return formatTerminated(buffer, format, arguments);
}

char* formatNumber(std::span<char> out, int32_t value, int32_t base, int32_t width, int32_t precision,
                   uint8_t flags) {
    return formatBareNumber(out, value, base, {width, precision, flags});
}

char16_t* formatNumberWide(std::span<char16_t> out, int32_t value, int32_t base, int32_t width,
                           int32_t precision, uint8_t flags) {
    return formatBareNumber(out, value, base, {width, precision, flags});
}

} // namespace CGenUtil

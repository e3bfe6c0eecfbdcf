#pragma once

#include "CClass.h"
#include "Memory.h"

#include <cstdint>
#include <string_view>
#include <type_traits>

/// A string that holds an exact-size, terminated copy of its text. Use CStrChar or CStrWChar.
template <typename Char>
class CStr : public CClass {
public:
    /// A text to take characters from. A null text differs from an empty one: see getText.
    class Source {
    public:
        Source(const Char* text) : m_view(text ? View(text) : View()) {}
        Source(std::basic_string_view<Char> text) : m_view(text) {}
        Source(const CStr& string) : m_view(string.getView()) {}

    private:
        friend class CStr;
        std::basic_string_view<Char> m_view;
    };

    using View = std::basic_string_view<Char>;

    static constexpr ClassId kClassId = hashString(std::is_same_v<Char, char> ? "CStrChar" : "CStrWChar");
    static constexpr int32_t kNotFound = -1;

    CStr() : CClass(kClassId) {}
    explicit CStr(Source text) : CStr() { append(text); }
    CStr(const CStr& other) : CStr() { append(other); }
    CStr(CStr&&) noexcept = default;
    CStr& operator=(const CStr& other) { return *this = CStr(other); }
    CStr& operator=(CStr&&) noexcept = default;
    ~CStr() override = default;

    static CStr concat(Source first, Source second);

    /// Null until a text that is not null has been put in, and again after clear.
    const Char* getText() const { return m_text.data(); }
    int32_t getLength() const { return m_text.empty() ? 0 : static_cast<int32_t>(m_text.size() - 1); }
    bool isEmpty() const { return getLength() == 0; }
    View getView() const { return View(getText(), getLength()); }
    operator View() const { return getView(); }

    void clear() { m_text.clear(); }
    /// For both, the text may lie within this string.
    void assign(Source text) { *this = CStr(text); }
    void append(Source text);

    /// From `start` to `end` inclusive, backwards when `end` lies before `start`.
    CStr substring(int32_t start, int32_t end) const;

    /// Where the character stands for the n-th time, counting from 1; the last time for 0.
    int32_t findChar(int32_t n, Char character) const;
    /// The first index from `start` on that holds another character.
    int32_t skipChar(int32_t start, Char character) const;
    int32_t find(Source needle, int32_t start) const;

    /// Takes the file's bytes as the characters. A missing or empty file fails and leaves the string empty.
    bool loadFile(std::u16string_view path);

private:
    HeapArray<Char> m_text;
};

extern template class CStr<char>;
extern template class CStr<char16_t>;

using CStrChar = CStr<char>;
using CStrWChar = CStr<char16_t>;

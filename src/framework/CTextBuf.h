#pragma once

#include "CClass.h"
#include "Memory.h"
#include "ResourceIds.h"
#include "Result.h"

#include <span>
#include <string_view>

class CResMgr;

/// A text of fixed capacity that a screen assembles from pieces. What does not fit is dropped, and the
/// text is always terminated. Its address changes only with its capacity, so widgets may point at it.
class CTextBuf : public CClass {
public:
    static constexpr ClassId kClassId = 0x622F053A;

    CTextBuf() : CClass(kClassId) {}

    /// Counts the terminator. Any change of capacity empties the text.
    Result setCapacity(int characters);
    int getCapacity() const { return static_cast<int>(m_buffer.size()); }

    /// Never null.
    const char16_t* getText() const { return m_buffer.empty() ? u"" : m_buffer.data(); }
    int getLength() const { return static_cast<int>(m_length); }
    std::u16string_view view() const { return {getText(), m_length}; }

    void clear();
    void appendWide(std::u16string_view text);
    /// These two append nothing for null.
    void appendWide(const char16_t* text);
    void appendAscii(const char* text);
    void appendText(CResMgr& resources, ResourceId textId);
    void appendNewlines(int count);

private:
    /// Lets `write` put a terminated text into the unused end of the buffer.
    template <typename Writer>
    void append(Writer write);

    HeapArray<char16_t> m_buffer;
    size_t m_length = 0;
};

/*
 * Assembles a text in one buffer, piece by piece. Each kind of append wraps its source in a
 * writer, which starts on the old terminator and must leave a new one within the space it is
 * given.
 */
#include "CTextBuf.h"

#include "CUtility.h"

Result CTextBuf::setCapacity(int characters) {
    if (characters == getCapacity())
        return RESULT_OK;
    m_buffer.clear();
    m_length = 0;
    // A capacity of zero or less allocates nothing and counts as success.
    return characters <= 0 || m_buffer.allocate(characters) ? RESULT_OK : RESULT_OUT_OF_MEMORY;
}

void CTextBuf::clear() {
    m_length = 0;
    if (!m_buffer.empty())
        m_buffer[0] = u'\0';
}

template <typename Writer>
void CTextBuf::append(Writer write) {
    // Full, or without a buffer. With a capacity of 8 and a length of 7, the one unit left is the
    // terminator's.
    if (m_length + 1 >= m_buffer.size())
        return;
    const std::span<char16_t> unused = std::span(m_buffer).subspan(m_length);
    write(unused);
    // Measured from what was stored, so a piece that was cut short counts at its shortened length.
    m_length += std::u16string_view(unused.data()).size();
}

void CTextBuf::appendWide(std::u16string_view text) {
    append([text](std::span<char16_t> unused) { CUtility::copyText(text, unused); });
}

void CTextBuf::appendWide(const char16_t* text) {
    if (text)
        appendWide(std::u16string_view(text));
}

void CTextBuf::appendAscii(const char* text) {
    if (text)
        append([text](std::span<char16_t> unused) { CUtility::asciiToWide(text, unused); });
}

void CTextBuf::appendText(CResMgr& resources, ResourceId textId) {
    append([&](std::span<char16_t> unused) { CUtility::loadText(resources, unused, textId); });
}

void CTextBuf::appendNewlines(int count) {
    for (int line = 0; line < count; ++line)
        appendWide(u"\n");
}

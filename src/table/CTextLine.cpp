#include "CTextLine.h"

#include "CUtility.h"
#include "Format.h"

CTextLine& CTextLine::append(std::u16string_view text) {
    CUtility::copyText(text, getFreeSpace());
    return *this;
}

CTextLine& CTextLine::appendNumber(int32_t number) {
    formatWideString(getFreeSpace(), u"%d", number);
    return *this;
}

void CTextLine::removeChar(char16_t character) {
    CUtility::removeChar(m_text, character);
}

std::span<char16_t> CTextLine::getFreeSpace() {
    return std::span(m_text).subspan(std::u16string_view(*this).size());
}

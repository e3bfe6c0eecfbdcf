/*
 * Implements the string for both character types over one heap array that includes the terminator.
 * Appending and loading build a new array first and move it in at the end, and the searches return
 * an index or kNotFound.
 */
#include "CStr.h"

#include "Debug.h"
#include "FileUtil.h"

#include <algorithm>

namespace {

int32_t toIndex(size_t position) {
    return position == std::string_view::npos ? CStrChar::kNotFound : static_cast<int32_t>(position);
}

} // namespace

template <typename Char>
CStr<Char> CStr<Char>::concat(Source first, Source second) {
    CStr result(first);
    result.append(second);
    return result;
}

template <typename Char>
void CStr<Char>::append(Source text) {
    // A null source changes nothing, whereas an empty one still allocates the terminator, so
    // getText is no longer null.
    if (!text.m_view.data())
        return;
    HeapArray<Char> joined;
    // No terminator is copied below, so the extra last element has to come zeroed from allocate.
    const bool allocated = joined.allocate(getLength() + text.m_view.size() + 1);
    debugAssert(allocated);
    std::ranges::copy(text.m_view, std::ranges::copy(getView(), joined.begin()).out);
    // The text may point into the old array, which therefore has to live until the copy is done.
    m_text = std::move(joined);
}

template <typename Char>
CStr<Char> CStr<Char>::substring(int32_t start, int32_t end) const {
    start = std::max(start, 0);
    end = std::max(end, 0);
    // Walking backwards from past the text meets the terminator first, which ends the result.
    if (start >= getLength())
        return {};
    const size_t first = std::min(start, end);
    const size_t last = std::max(start, end);
    // Both ends are included, hence the 1: in "abcdef", 1 to 3 gives "bcd" and 3 to 1 gives "dcb".
    // substr cuts off an end that lies past the text.
    CStr result(getView().substr(first, last - first + 1));
    if (end < start)
        std::reverse(result.m_text.begin(), result.m_text.end() - 1);
    return result;
}

template <typename Char>
int32_t CStr<Char>::findChar(int32_t n, Char character) const {
    // For 'a' in "banana", 0 gives index 5 and 2 gives index 3; a negative n finds nothing.
    if (n == 0)
        return toIndex(getView().rfind(character));
    int32_t seen = 0;
    for (int32_t index = 0; index < getLength(); ++index) {
        if (m_text[index] == character && ++seen == n)
            return index;
    }
    return kNotFound;
}

template <typename Char>
int32_t CStr<Char>::skipChar(int32_t start, Char character) const {
    return toIndex(getView().find_first_not_of(character, std::max(start, 0)));
}

template <typename Char>
int32_t CStr<Char>::find(Source needle, int32_t start) const {
    debugAssert(needle.m_view.data() != nullptr);
    return toIndex(getView().find(needle.m_view, std::max(start, 0)));
}

template <typename Char>
bool CStr<Char>::loadFile(std::u16string_view path) {
    const size_t size = getFileSize(path);
    // An odd last byte of wide text is dropped: 7 bytes make 3 characters.
    const size_t length = size / sizeof(Char);
    HeapArray<Char> text;
    const bool loaded = size > 0 && text.allocate(length + 1) &&
                        readWholeFile(path, {reinterpret_cast<uint8_t*>(text.data()), length * sizeof(Char)});
    m_text = loaded ? std::move(text) : HeapArray<Char>();
    return loaded;
}

template class CStr<char>;
template class CStr<char16_t>;

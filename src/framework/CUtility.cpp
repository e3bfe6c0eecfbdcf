/*
 * Gives screens and managers one place to ask for the screen size, move texts between buffers,
 * scan 8-bit text and read raw bytes. The three text copies share one template that cuts and
 * terminates, and differ only in how they convert a character. The two skip functions share
 * another, and return views into the caller's text without copying it. Nothing here keeps state
 * between calls.
 */
#include "CUtility.h"

#include "CDrawUtil.h"
#include "CGenUtil.h"
#include "CResMgr.h"
#include "Debug.h"
#include "Format.h"

#include <algorithm>
#include <functional>

namespace {

constexpr const char16_t* kMajorVersion = u"1";
constexpr const char16_t* kMinorVersion = u"0";

// Room for the terminator is set aside before copying: "HELLO" into four elements gives "HEL" and
// a zero. The zero goes where std::transform stopped, so a shorter text leaves the elements behind
// it untouched.
template <typename From, typename To, typename Convert>
void convertText(std::basic_string_view<From> text, std::span<To> destination, Convert convert) {
    // With a size of 0 the subtraction below would wrap to the largest size_t, and nothing would
    // be cut.
    debugAssert(!destination.empty());
    text = text.substr(0, destination.size() - 1);
    *std::transform(text.begin(), text.end(), destination.begin(), convert) = 0;
}

// The result keeps the end of the input, so calls can be chained; if every character matches, it
// is empty.
template <typename Predicate>
std::string_view skipWhile(std::string_view text, Predicate matches) {
    return {std::find_if_not(text.begin(), text.end(), matches), text.end()};
}

} // namespace

namespace CUtility {

int getScreenWidth() {
    return getScreenRect().width;
}

int getScreenHeight() {
    return getScreenRect().height;
}

CRect getScreenRect() {
    return CDrawUtil::getScreenRect();
}

// The text is copied while the reference is held, and the reference is dropped before the cache is
// asked, so the answer does not depend on this function's own hold.
bool loadText(CResMgr& resources, std::span<char16_t> destination, ResourceId textId) {
    StringRef text = resources.getString(textId);
    copyText(text ? text.get() : u"", destination);
    text.reset();
    return resources.isCached(textId);
}

void copyText(std::u16string_view text, std::span<char16_t> destination) {
    convertText(text, destination, std::identity());
}

void getVersionText(std::span<char16_t> destination) {
    formatWideString(destination, u"%s.%s", kMajorVersion, kMinorVersion);
}

std::string_view skipWhiteSpace(std::string_view text) {
    return skipWhile(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

std::string_view skipToken(std::string_view text) {
    return skipWhile(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || CGenUtil::isDigit(c) || c == '_' ||
               c == '-';
    });
}

void removeChar(std::span<char16_t> text, char16_t character) {
    // Only the part before the terminator is searched, or the whole span if there is none.
    // Removing ',' from "1,234" moves the digits down and writes a new zero at index 4.
    const auto end = std::remove(text.begin(), std::find(text.begin(), text.end(), u'\0'), character);
    if (end != text.end())
        *end = u'\0';
}

void asciiToWide(std::string_view text, std::span<char16_t> destination) {
    // Where char is signed, the byte 0xE9 would widen to 0xFFE9 without the cast to uint8_t.
    convertText(text, destination, [](char c) -> char16_t { return static_cast<uint8_t>(c); });
}

void wideToAscii(std::u16string_view text, std::span<char> destination) {
    // 0xE9 keeps its value, while 0x20AC becomes '?'.
    convertText(text, destination, [](char16_t c) { return c <= UINT8_MAX ? static_cast<char>(c) : '?'; });
}

bool readBytes(std::span<const uint8_t>& cursor, std::span<uint8_t> destination) {
    // The check comes before any write, so a failed read leaves both the cursor and the
    // destination as they were.
    if (destination.size() > cursor.size())
        return false;
    std::copy_n(cursor.begin(), destination.size(), destination.begin());
    cursor = cursor.subspan(destination.size());
    return true;
}

} // namespace CUtility

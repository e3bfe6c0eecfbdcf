#pragma once

#include "CRect.h"
#include "Events.h"
#include "ResourceIds.h"

#include <cstdint>
#include <span>
#include <string_view>

class CResMgr;

/// Small routines that the screens and the managers share. Whatever writes a text cuts it to fit the
/// destination, which must not be empty, and terminates it.
namespace CUtility {

int getScreenWidth();
int getScreenHeight();
CRect getScreenRect();

/// Copies a text of the archive; a missing one is empty. Answers whether the text is still cached.
bool loadText(CResMgr& resources, std::span<char16_t> destination, ResourceId textId);
void copyText(std::u16string_view text, std::span<char16_t> destination);
void getVersionText(std::span<char16_t> destination);

constexpr bool isCancelKey(KeyCode key) {
    return isBackKey(key);
}

constexpr bool isConfirmKey(KeyCode key) {
    return isSelectKey(key);
}

/// The text from its first character that is not a space, tab or line end.
std::string_view skipWhiteSpace(std::string_view text);
/// The text from its first character that is not a letter, a digit, '_' or '-'.
std::string_view skipToken(std::string_view text);

/// Removes every occurrence of the character from a terminated text.
void removeChar(std::span<char16_t> text, char16_t character);

/// 8-bit text is Latin-1, so accented letters survive the round trip; anything beyond it becomes '?'.
void asciiToWide(std::string_view text, std::span<char16_t> destination);
void wideToAscii(std::u16string_view text, std::span<char> destination);

/// Fills the destination from the cursor and moves the cursor on. With too few bytes left, does neither.
bool readBytes(std::span<const uint8_t>& cursor, std::span<uint8_t> destination);

} // namespace CUtility

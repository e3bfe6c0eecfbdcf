/*
 * Checks every text of a language against the rules in the limits file. The constructor merges all
 * rules that name a text into one Limit; check() then builds the string that the player would see,
 * with numbers filled in and neighbouring texts appended, and measures it with the font's
 * advances. Problems are reported through the wording's entry, and checking mostly goes on, so one
 * text can collect several complaints. The advances must therefore come from the finished font.
 */
#include "TextLimits.h"

#include "ResourceNames.h"
#include "Unicode.h"

#include <algorithm>
#include <cstdio>

namespace pack {
namespace {

constexpr const char* kLimitsFile = "texts/limits.toml";
constexpr char32_t kLastLatin1 = 0xFF;

std::string codeOf(char32_t character) {
    // Sized for the eight hex digits that a char32_t can need, though four are the minimum: é
    // gives "U+00E9".
    char code[sizeof("U+10FFFFFF")];
    std::snprintf(code, sizeof(code), "U+%04X", static_cast<unsigned>(character));
    return code;
}

int widthOf(std::u32string_view text, const Advances& advances) {
    int width = 0;
    for (const char32_t character : text) {
        const auto found = advances.find(character);
        // A character without a glyph counts as zero width here; checkGlyphs() is what reports it.
        width += found == advances.end() ? 0 : found->second;
    }
    return width;
}

/// What the game makes of a format with these numbers; nothing when its conversions are not one %d for each.
std::optional<std::u32string> formatted(std::u32string_view format, const std::vector<int>& arguments) {
    std::u32string text;
    size_t used = 0;
    // A percent sign and the character after it are consumed together, so "%%" yields one sign.
    // With the arguments 3 and 12, "%d of %d" becomes "3 of 12", while "%s", a lone "%" at the end
    // or a third "%d" is rejected.
    for (; !format.empty(); format.remove_prefix(format[0] == U'%' ? 2 : 1)) {
        if (format[0] != U'%' || format.starts_with(U"%%"))
            text += format[0];
        else if (format.starts_with(U"%d") && used < arguments.size())
            text += decodeUtf8(std::to_string(arguments[used++]));
        else
            return std::nullopt;
    }
    // Catches a format with too few conversions.
    return used == arguments.size() ? std::optional(text) : std::nullopt;
}

/// The widest of the texts that `item` names, or else `item` itself.
std::u32string companion(const std::string& item, const Wordings& wordings, const Advances& advances) {
    // Anything without the prefix is literal text. With it, the item may match several texts, and
    // the widest in this language stands for the worst case.
    if (!item.starts_with("TEXT_"))
        return decodeUtf8(item);
    std::u32string widest;
    for (const NamedResource& match : matchResources(item)) {
        const auto found = wordings.find(match.id);
        if (found != wordings.end() && widthOf(found->second.text, advances) > widthOf(widest, advances))
            widest = found->second.text;
    }
    return widest;
}

struct Extent {
    int lines = 1;
    int width = 0; ///< of the widest line
};

/// Breaks at spaces and line feeds only, so a word that the game would cut in two shows as too wide a line.
Extent wrap(std::u32string_view text, int width, const Advances& advances) {
    Extent extent;
    size_t lineStart = 0;
    for (size_t wordStart = 0; wordStart < text.size();) {
        const size_t wordEnd = std::min(text.find_first_of(U" \n", wordStart), text.size());
        // Measures from the current line start, so the call after a break sees only the new line.
        // The space or line feed that ends the word is left out.
        const auto lineWidth = [&] { return widthOf(text.substr(lineStart, wordEnd - lineStart), advances); };
        const bool afterLineFeed = wordStart > 0 && text[wordStart - 1] == U'\n';
        // The first word of a line is never moved down, however wide it is, because the next line
        // would not help.
        if (afterLineFeed || (wordStart > lineStart && lineWidth() > width)) {
            lineStart = wordStart;
            ++extent.lines;
        }
        extent.width = std::max(extent.width, lineWidth());
        wordStart = wordEnd + 1;
    }
    return extent;
}

void checkAtMost(const Wording& wording, size_t amount, size_t limit, const std::string& unit) {
    if (amount > limit)
        wording.entry.refuse("takes " + std::to_string(amount) + " " + unit + ", and may take " +
                             std::to_string(limit));
}

} // namespace

TextLimits::TextLimits(Project& project) {
    for (const Entry& rule : Entry::load(project, kLimitsFile)["limit"].items()) {
        rule.allowOnly({"texts", "characters", "width", "lines", "by_hand", "arguments", "beside"});
        // Rules are applied in the file's order, so a later one can refine an earlier one for some
        // of its texts.
        for (const ResourceId id : rule["texts"].resources())
            amend(m_limits[id], rule);
    }
}

void TextLimits::amend(Limit& limit, const Entry& rule) {
    // The value so far is the fallback, so a rule changes only the limits it states. By contrast,
    // arguments and neighbours are added to those of earlier rules, and by_hand cannot be switched
    // off again.
    limit.characters = rule["characters"].integerOr(limit.characters, 1, INT16_MAX);
    limit.width = rule["width"].integerOr(limit.width, 1, INT16_MAX);
    limit.lines = rule["lines"].integerOr(limit.lines, 1, INT16_MAX);
    limit.brokenByHand |= rule["by_hand"].flag();
    for (const Entry& argument : rule["arguments"].items())
        limit.arguments.push_back(argument.integer(0, INT32_MAX));
    for (const Entry& item : rule["beside"].items())
        limit.beside.push_back(item.text());
}

void TextLimits::check(const Wordings& wordings, const Advances& advances) const {
    for (const auto& [id, wording] : wordings) {
        const auto limit = m_limits.find(id);
        if (limit == m_limits.end())
            wording.entry.refuse(std::string("has no rule in ") + kLimitsFile);
        else
            check(wording, limit->second, wordings, advances);
    }
}

void TextLimits::check(const Wording& wording, const Limit& limit, const Wordings& wordings,
                       const Advances& advances) {
    const bool isFormat = !limit.arguments.empty();
    checkGlyphs(wording, advances);
    // The numbers themselves are not the concern here: only the wording can bring in characters
    // above U+00FF.
    if (isFormat &&
        std::any_of(wording.text.begin(), wording.text.end(), [](char32_t c) { return c > kLastLatin1; }))
        wording.entry.refuse("must keep to Latin-1, because the game formats in 8 bits");

    std::optional<std::u32string> shown = isFormat ? formatted(wording.text, limit.arguments) : wording.text;
    if (!shown) {
        wording.entry.refuse("needs exactly " + std::to_string(limit.arguments.size()) +
                             " of %d, and no other conversion");
        return;
    }
    // Appended after formatting, so a percent sign in a neighbouring text is not taken for a
    // conversion.
    for (const std::string& item : limit.beside)
        *shown += companion(item, wordings, advances);

    // The longer of the two counts, since the wording can be longer than what is shown: "%d" is
    // two characters, but 7 is one.
    checkAtMost(wording, std::max(shown->size(), wording.text.size()), limit.characters, "characters");
    const bool wraps = limit.lines > 1 && !limit.brokenByHand;
    // Where the text does not wrap by itself, the huge width leaves line feeds as the only breaks,
    // and an overlong line is reported in pixels rather than as extra lines.
    const Extent extent = wrap(*shown, wraps ? limit.width : INT_MAX, advances);
    checkAtMost(wording, extent.width, limit.width, "pixels");
    checkAtMost(wording, extent.lines, limit.lines, "lines");
}

void checkGlyphs(const Wording& wording, const Advances& advances) {
    // The set makes each lacking character show up once per text, however often it occurs.
    for (const char32_t character : std::set(wording.text.begin(), wording.text.end())) {
        if (character != U'\n' && !advances.contains(character))
            wording.entry.refuse("the font has no glyph for " + codeOf(character));
    }
}

} // namespace pack

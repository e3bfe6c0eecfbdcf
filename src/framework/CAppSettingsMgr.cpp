/*
 * Fills a table of text pairs from a properties file, or from an archive record when that file has
 * no size, and converts the stored text anew on each lookup. `load` clears the table and hands the
 * whole text to `parse`, which adds one pair per line through `add`. `add` and the lookups cut a
 * key in the same way, so an overlong key still finds its entry.
 */
#include "CAppSettingsMgr.h"

#include "CResMgr.h"
#include "CUtility.h"
#include "FileUtil.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

constexpr std::u16string_view kFileName = u"properties.dat";

std::string_view cut(std::string_view text) {
    return text.substr(0, CAppSettingsMgr::kMaxTextLength);
}

std::string_view asText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string_view takeToken(std::string_view& text) {
    text = CUtility::skipWhiteSpace(text);
    // The token is whatever `skipToken` passed over: if 10 characters go in and 4 are left, it is
    // the first 6.
    const std::string_view token = text.substr(0, text.size() - CUtility::skipToken(text).size());
    text.remove_prefix(token.size());
    return token;
}

/// The separator is whichever character comes next.
void skipSeparator(std::string_view& text) {
    text = CUtility::skipWhiteSpace(text);
    if (!text.empty())
        text.remove_prefix(1);
}

std::string_view skipLine(std::string_view text) {
    // Without a newline `find` gives npos, which `substr` would reject by throwing; the minimum
    // turns it into an empty rest, and that ends the loop in `parse`.
    return text.substr(std::min(text.find('\n'), text.size()));
}

char toLowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

void CAppSettingsMgr::load(CResMgr& resources) {
    m_entries.clear();
    if (const size_t size = getFileSize(makeAppPath(kFileName)); size != 0) {
        ByteArray file;
        // A file that has a size but cannot be read leaves the table empty, without a try at the
        // archive's defaults.
        if (file.allocate(size) && readAppFile(kFileName, file))
            parse(asText(file));
    } else if (const DataRef defaults = resources.getData(DATA_DEFAULT_SETTINGS)) {
        parse(asText(defaults->getPayload()));
    }
}

bool CAppSettingsMgr::add(std::string_view key, std::string_view value) {
    // Keys that agree in their first 31 characters count as equal here.
    if (indexOf(key) != kNotFound)
        return false;
    m_entries.push_back({std::string(cut(key)), std::string(cut(value))});
    return true;
}

int CAppSettingsMgr::indexOf(std::string_view key) const {
    const auto entry = std::ranges::find(m_entries, cut(key), &Entry::key);
    return entry == m_entries.end() ? kNotFound : static_cast<int>(entry - m_entries.begin());
}

const char* CAppSettingsMgr::getString(std::string_view key) const {
    const int index = indexOf(key);
    // The pointer leads into the entry, so it lasts only until the next `add` or `load`.
    return index == kNotFound ? nullptr : m_entries[index].value.c_str();
}

int CAppSettingsMgr::getInt(std::string_view key) const {
    const char* value = getString(key);
    if (!value)
        return 0;
    constexpr int kDecimal = 10;
    // Parsing in a wider type lets the clamp see the excess: "3000000000" becomes 2147483647.
    return static_cast<int>(std::clamp<long long>(std::strtoll(value, nullptr, kDecimal), INT_MIN, INT_MAX));
}

bool CAppSettingsMgr::getBool(std::string_view key) const {
    using namespace std::string_view_literals;
    const char* value = getString(key);
    // Only the stored value is lowered, and the lengths must match too: "TRUE" passes, "1" and
    // "trueish" do not.
    return value && std::ranges::equal(std::string_view(value), "true"sv, {}, toLowerCase);
}

void CAppSettingsMgr::parse(std::string_view text) {
    for (text = CUtility::skipWhiteSpace(text); !text.empty();
         text = CUtility::skipWhiteSpace(skipLine(text))) {
        // `continue` still runs the loop's step, which drops the rest of the comment line.
        if (text.front() == '#')
            continue;
        const std::string_view key = takeToken(text);
        skipSeparator(text);
        add(key, takeToken(text));
    }
}

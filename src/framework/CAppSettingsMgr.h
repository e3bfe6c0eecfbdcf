#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CResMgr;

/// The read-only settings: lines of `key = value` from "properties.dat" or, without that file, from the
/// archive. Keys are case-sensitive, and the first of two equal keys wins.
class CAppSettingsMgr {
public:
    /// A longer key or value is cut, and so is a key that is looked up.
    static constexpr size_t kMaxTextLength = 31;
    static constexpr int kNotFound = -1;
    static constexpr std::string_view kLocalisationTestKey = "DUVIDU_TEST_LOCALISATION";

    /// Replaces the table.
    void load(CResMgr& resources);

    /// Fails when the key is present already.
    bool add(std::string_view key, std::string_view value);
    int getCount() const { return static_cast<int>(m_entries.size()); }
    int indexOf(std::string_view key) const;

    /// Null when the key is absent.
    const char* getString(std::string_view key) const;
    /// The leading digits, with their sign, limited to the range of an int; 0 when there are none.
    int getInt(std::string_view key) const;
    /// Whether the value is "true", in any letter case.
    bool getBool(std::string_view key) const;

private:
    struct Entry {
        std::string key;
        std::string value;
    };

    void parse(std::string_view text);

    std::vector<Entry> m_entries;
};

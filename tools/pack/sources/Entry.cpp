/*
 * Reads values out of parsed TOML and reports each unfit one to the project under its file and
 * full name. An Entry points into the parsed tree and shares ownership of it, so it stays usable
 * after the entry it came from is gone. Lookups never fail by themselves: they give an absent
 * Entry, and the typed read made on it decides whether that is a mistake.
 */
#include "Entry.h"

#include "ResourceNames.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace pack {
namespace {

std::string describeRange(std::string_view kind, double min, double max) {
    std::ostringstream out;
    out << kind << " from " << min << " to " << max;
    return out.str();
}

} // namespace

Entry::Entry(std::shared_ptr<const File> file, std::string name, std::string key, const toml::node* node)
    : m_file(std::move(file)), m_name(std::move(name)), m_key(std::move(key)), m_node(node) {}

Entry Entry::load(Project& project, const std::string& file) {
    const auto loaded = std::make_shared<File>(File{&project, file, {}});
    toml::parse_result result = toml::parse_file(project.pathOf(file).string());
    if (result) {
        loaded->root = std::move(result).table();
    } else {
        const uint32_t line = result.error().source().begin.line;
        project.refuse(file, line > 0 ? "line " + std::to_string(line) : "", result.error().description());
    }
    return {loaded, "", "", &loaded->root};
}

void Entry::refuse(std::string_view reason) const {
    m_file->project->refuse(m_file->name, m_name, reason);
}

void Entry::refuseAsNot(std::string_view expected) const {
    refuse(m_node ? "must be " + std::string(expected) : "is missing");
}

// An absent or unfit parent gives an absent member that still has its full name, so
// entry["a"]["b"] can be chained and a later read reports a.b as missing.
Entry Entry::operator[](std::string_view key) const {
    const toml::table* table = m_node ? m_node->as_table() : nullptr;
    const std::string name = (m_name.empty() ? "" : m_name + ".") + std::string(key);
    return {m_file, name, std::string(key), table ? table->get(key) : nullptr};
}

std::vector<Entry> Entry::members() const {
    std::vector<Entry> found;
    if (const toml::table* table = m_node ? m_node->as_table() : nullptr) {
        // Going through operator[] gives each member its full dotted name.
        for (const auto& [key, value] : *table)
            found.push_back((*this)[key.str()]);
    } else if (m_node) {
        refuseAsNot("a table");
    }
    return found;
}

std::vector<Entry> Entry::items() const {
    std::vector<Entry> found;
    if (const toml::array* array = m_node ? m_node->as_array() : nullptr) {
        // Items are named by position, such as sizes[0], and take over the key of the list.
        for (const toml::node& item : *array)
            found.push_back({m_file, m_name + "[" + std::to_string(found.size()) + "]", m_key, &item});
    } else if (m_node) {
        refuseAsNot("a list");
    }
    return found;
}

void Entry::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Entry& member : members()) {
        if (std::find(keys.begin(), keys.end(), member.key()) == keys.end())
            member.refuse("is not a known setting");
    }
}

std::string Entry::text() const {
    if (m_node && m_node->is_string())
        return m_node->as_string()->get();
    refuseAsNot("a text");
    return {};
}

bool Entry::flag() const {
    // An absent flag is simply false, while text() and the numbers refuse an absent value.
    if (m_node && !m_node->is_boolean())
        refuseAsNot("true or false");
    return m_node && m_node->value_or(false);
}

int Entry::integer(int min, int max) const {
    // value_exact() does no conversion, so 3.0 is refused here. The result after a refusal is
    // `min`, which keeps it within the caller's range.
    const std::optional<int64_t> value = m_node ? m_node->value_exact<int64_t>() : std::nullopt;
    if (value && *value >= min && *value <= max)
        return static_cast<int>(*value);
    refuseAsNot(describeRange("a whole number", min, max));
    return min;
}

double Entry::number(double min, double max) const {
    // value<double>() also takes whole numbers, so 2 may be written for 2.0. A nan fails both
    // comparisons and is refused.
    const std::optional<double> value = m_node ? m_node->value<double>() : std::nullopt;
    if (value && *value >= min && *value <= max)
        return *value;
    refuseAsNot(describeRange("a number", min, max));
    return min;
}

Color Entry::color() const {
    constexpr std::string_view kForm = "#rrggbb";
    const std::string written = m_node ? m_node->value_or(std::string()) : "";
    const char* const end = written.data() + written.size();
    Color value = 0;
    // The length is checked first, and the parse must reach the end: "#12345g" has the right
    // length but stops at the g. A value that is not a text counts as empty and fails on its
    // length.
    if (written.size() == kForm.size() && written[0] == '#' &&
        std::from_chars(written.data() + 1, end, value, 16).ptr == end)
        return value;
    refuseAsNot("a colour, written " + std::string(kForm));
    return 0;
}

std::set<ResourceId> Entry::resources() const {
    std::set<ResourceId> ids;
    for (const Entry& pattern : items()) {
        const std::vector<NamedResource> matches = matchResources(pattern.text());
        if (matches.empty())
            pattern.refuse("matches no name of ResourceIds.h");
        // Patterns may overlap; the set keeps each id once.
        for (const NamedResource& match : matches)
            ids.insert(match.id);
    }
    return ids;
}

std::optional<ResourceId> Entry::resource(const std::string& name, std::string_view prefix) const {
    const std::optional<ResourceId> id = name.starts_with(prefix) ? findResource(name) : std::nullopt;
    // An empty name adds no complaint here, because text() returns one after it has already
    // refused the value.
    if (!id && !name.empty())
        refuse(name + " is not among the " + std::string(prefix) + "* names of ResourceIds.h");
    return id;
}

} // namespace pack

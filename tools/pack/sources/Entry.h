#pragma once

#include "Project.h"

#include <memory>
#include <optional>

#include <toml++/toml.h>

namespace pack {

/// A value in one of the TOML sources, which knows its file and its name and so can say what is wrong with
/// it. A value that is absent, of another type or out of range is refused and read as a harmless stand-in, so
/// callers need no check of their own after each read.
class Entry {
public:
    /// The top table of a file in the assets' folder; an empty table when the file is refused.
    static Entry load(Project& project, const std::string& file);

    void refuse(std::string_view reason) const;

    explicit operator bool() const { return m_node != nullptr; }
    /// The last part of the entry's name.
    const std::string& key() const { return m_key; }
    /// Null when the entry is absent.
    const toml::node* node() const { return m_node; }

    /// A member of a table, which may be absent.
    Entry operator[](std::string_view key) const;
    /// The members of a table, sorted by key. None when the entry is absent.
    std::vector<Entry> members() const;
    /// The items of an array. None when the entry is absent.
    std::vector<Entry> items() const;
    /// Refuses any other member: it is likely a slip of the keyboard.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    std::string text() const;
    bool flag() const;
    int integer(int min, int max) const;
    double number(double min, double max) const;
    /// Written "#rrggbb".
    Color color() const;

    int integerOr(int fallback, int min, int max) const { return m_node ? integer(min, max) : fallback; }
    double numberOr(double fallback, double min, double max) const {
        return m_node ? number(min, max) : fallback;
    }

    /// The resource that the entry's key, or its text, names. The name must start with `prefix`.
    std::optional<ResourceId> keyAsResource(std::string_view prefix) const { return resource(m_key, prefix); }
    std::optional<ResourceId> textAsResource(std::string_view prefix) const {
        return resource(text(), prefix);
    }
    /// The resources that a list of names stands for. A name that ends in `*` stands for all that start like
    /// it.
    std::set<ResourceId> resources() const;

private:
    struct File {
        Project* project;
        std::string name;
        toml::table root;
    };

    Entry(std::shared_ptr<const File> file, std::string name, std::string key, const toml::node* node);

    void refuseAsNot(std::string_view expected) const;
    std::optional<ResourceId> resource(const std::string& name, std::string_view prefix) const;

    std::shared_ptr<const File> m_file;
    std::string m_name;
    std::string m_key;
    const toml::node* m_node;
};

} // namespace pack

#pragma once

#include "Entry.h"

#include <utility>

namespace pack {

/// How one opponent moves: its own script laid over the one that all share. A setting, or a named member of
/// a section, that the opponent defines replaces the common one whole.
class OpponentScript {
public:
    OpponentScript(Entry own, Entry common) : m_own(std::move(own)), m_common(std::move(common)) {
        for (const Entry* file : {&m_own, &m_common})
            file->allowOnly(
                {"layers", "mirrored", "pace", "over_wager", "poses", "animations", "states", "choices"});
    }

    Entry setting(std::string_view key) const { return m_own[key] ? m_own[key] : m_common[key]; }

    /// Absent when neither script has it.
    Entry find(std::string_view section, std::string_view name) const {
        const Entry own = m_own[section][name];
        return own ? own : m_common[section][name];
    }

    /// What the text of `reference` names. Refuses the reference when that is absent.
    Entry follow(std::string_view section, const Entry& reference) const {
        const std::string name = reference.text();
        Entry found = find(section, name);
        if (!found)
            reference.refuse("there is no \"" + name + "\" under [" + std::string(section) + "]");
        return found;
    }

    /// Refuses the opponent's script as a whole.
    void refuse(std::string_view reason) const { m_own.refuse(reason); }

private:
    Entry m_own;
    Entry m_common;
};

} // namespace pack

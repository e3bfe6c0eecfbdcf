#pragma once

#include "Entry.h"
#include "Font.h"

namespace pack {

/// A text as its source words it.
struct Wording {
    Entry entry;
    std::u32string text;
};

/// One language's texts.
using Wordings = std::map<ResourceId, Wording>;

/// What the game's buffers and the screen allow each text, as texts/limits.toml states it.
class TextLimits {
public:
    explicit TextLimits(Project& project);

    /// Refuses the texts that the game could not show whole.
    void check(const Wordings& wordings, const Advances& advances) const;

private:
    struct Limit {
        int characters = 0;
        int width = 0;
        int lines = 0;
        bool brokenByHand = false;
        std::vector<int> arguments;
        std::vector<std::string> beside;
    };

    static void amend(Limit& limit, const Entry& rule);
    static void check(const Wording& wording, const Limit& limit, const Wordings& wordings,
                      const Advances& advances);

    std::map<ResourceId, Limit> m_limits;
};

/// Refuses a text with a character that the font lacks.
void checkGlyphs(const Wording& wording, const Advances& advances);

} // namespace pack

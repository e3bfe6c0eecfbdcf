/*
 * Reads the texts of all languages, has a font packed for the characters they use, checks them and
 * adds them to the archive. Each language starts from a copy of the common texts and overrides
 * them with its own file. The order in packTextsAndFont() matters: the font needs the characters
 * of every language, and the limits need the widths that the font yields. Languages are added in
 * the order of the list.
 */
#include "Texts.h"

#include "Font.h"
#include "ResourceNames.h"
#include "TextLimits.h"
#include "Unicode.h"

namespace pack {
namespace {

constexpr const char* kCommonTextsFile = "texts/common.toml";
constexpr const char* kCastFile = "opponents/cast.toml";
constexpr size_t kMaxLanguages = 10; ///< the language menu lists no more
// Relies on the name ids being consecutive, as does the addition of `i` in readCommonTexts().
constexpr size_t kOpponentCount = TEXT_OPPONENT_NAME_5 - TEXT_OPPONENT_NAME_0 + 1;

struct Language {
    std::string code;
    Wording name;
    Wordings wordings;
};

Wording readWording(const Entry& entry) {
    return {entry, decodeUtf8(entry.text())};
}

void readTexts(const Entry& file, Wordings& wordings) {
    for (const Entry& entry : file.members()) {
        // Later readings replace earlier ones, which lets a language's own wording win over the
        // common one. Keys that yield no id are passed over.
        if (const std::optional<ResourceId> id = entry.keyAsResource("TEXT_"))
            wordings.insert_or_assign(*id, readWording(entry));
    }
}

/// The texts that need no translation: names, mostly. A language may still word them in its own way.
Wordings readCommonTexts(Project& project) {
    Wordings wordings;
    readTexts(Entry::load(project, kCommonTextsFile), wordings);
    const std::vector<Entry> cast = Entry::load(project, kCastFile)["opponent"].items();
    // Stops at the last opponent id, so a longer cast cannot run into the ids of other texts.
    for (ResourceId i = 0; i < std::min(cast.size(), kOpponentCount); ++i) {
        // Unlike insert_or_assign(), emplace() keeps a name that the common file has already
        // worded.
        wordings.emplace(TEXT_OPPONENT_NAME_0 + i, readWording(cast[i]["full_name"]));
        wordings.emplace(TEXT_OPPONENT_SHORT_NAME_0 + i, readWording(cast[i]["short_name"]));
    }
    return wordings;
}

Language readLanguage(Project& project, const Entry& entry, const Wordings& common) {
    entry.allowOnly({"code", "name"});
    Language language{entry["code"].text(), readWording(entry["name"]), common};
    const Entry file = Entry::load(project, "texts/" + language.code + ".toml");
    readTexts(file, language.wordings);
    // Runs after both sources are merged, so a text is missing only if neither has it. The
    // complaint goes to the language's file, under the name of the absent key.
    for (const NamedResource& text : matchResources("TEXT_*")) {
        if (!language.wordings.contains(text.id))
            file[text.name].refuse("is missing");
    }
    return language;
}

std::set<char32_t> charactersOf(const std::vector<Language>& languages) {
    std::set<char32_t> characters;
    for (const Language& language : languages) {
        // The languages' own names are not among the wordings, yet they need glyphs too.
        characters.insert(language.name.text.begin(), language.name.text.end());
        for (const auto& [id, wording] : language.wordings)
            characters.insert(wording.text.begin(), wording.text.end());
    }
    return characters;
}

/// As its source has it; empty when that was refused.
std::string utf8Of(const Wording& wording) {
    return wording.text.empty() ? "" : wording.entry.text();
}

void addLanguage(Project& project, const Language& language) {
    Texts texts;
    for (const auto& [id, wording] : language.wordings)
        texts[id] = utf8Of(wording);
    project.archive().addLanguage(language.code, utf8Of(language.name), texts);
}

} // namespace

void packTextsAndFont(Project& project, const Entry& languageList) {
    const Wordings common = readCommonTexts(project);
    std::vector<Language> languages;
    for (const Entry& entry : languageList.items())
        languages.push_back(readLanguage(project, entry, common));
    if (languages.empty() || languages.size() > kMaxLanguages)
        languageList.refuse("must list from 1 to " + std::to_string(kMaxLanguages) + " languages");

    // One font serves all languages. Without any advances there is nothing to measure with, so
    // neither the checks nor the adding take place.
    const Advances advances = packFont(project, charactersOf(languages));
    if (advances.empty())
        return;
    const TextLimits limits(project);
    for (const Language& language : languages) {
        // A name has no id and so no rule in the limits; its glyphs are all that is checked.
        checkGlyphs(language.name, advances);
        limits.check(language.wordings, advances);
        addLanguage(project, language);
    }
}

} // namespace pack

#pragma once

#include "Bitmap.h"
#include "GlyphTable.h"
#include "Records.h"

#include <filesystem>
#include <map>

namespace pack {

/// UTF-8 texts by identifier.
using Texts = std::map<uint32_t, std::string>;

/// Collects resources and lays them out as an archive. The packer builds the game's archive with it, and
/// tests their fixtures:
///
///     pack::ArchiveBuilder()
///         .addImage(IMAGE_FELT, pack::Bitmap::filled(4, 4, 0x008000))
///         .addLanguage("en", "English", {{TEXT_YES, "Yes"}})
///         .writeFile(folder / "kelm2.big");
///
/// Adding under a number that is taken replaces its resource. The index is written when anything needs it.
class ArchiveBuilder {
public:
    enum class IdTable { Ranges, Plain };

    /// Stores the bytes as they are, record header included.
    ArchiveBuilder& addRecord(uint32_t id, Bytes record, uint32_t tag = kTagNone);
    ArchiveBuilder& addData(uint32_t id, ByteSpan payload, Compression compression = Compression::IfSmaller);
    ArchiveBuilder& addImage(uint32_t id, const Bitmap& bitmap);
    ArchiveBuilder& addPalette(uint32_t id, const Palette& palette);
    ArchiveBuilder& addGlyphTable(uint32_t id, const GlyphTable& table);
    /// Mono samples from -1 to 1, stored as Ogg Vorbis.
    ArchiveBuilder& addSound(uint32_t id, std::span<const float> samples);
    ArchiveBuilder& addKeyset(uint32_t id, const std::vector<uint32_t>& members);

    /// An aggregate, listed in the index so that its members can be asked for by identifier.
    ArchiveBuilder& addBank(uint32_t id, const std::vector<AggregateMember>& members);
    /// The next language. Its bank is languageBankId() of its position.
    ArchiveBuilder& addLanguage(std::string code, std::string name, const Texts& texts);
    static uint32_t languageBankId(size_t position);

    /// Makes `alias` stand for `target`.
    ArchiveBuilder& addRedirectAlias(uint32_t alias, uint32_t target);
    /// Makes `alias` stand for `image` with a replacement palette.
    ArchiveBuilder& addImageAlias(uint32_t alias, uint32_t image, uint32_t palette);

    /// Whether a resource has the number of `id`. Aliases and the members of banks are not counted.
    bool contains(uint32_t id) const { return m_entries.contains(numberOf(id)); }

    Bytes build(IdTable form = IdTable::Ranges) const;
    bool writeFile(const std::filesystem::path& path, IdTable form = IdTable::Ranges) const;

private:
    struct Entry {
        uint32_t tag = kTagNone;
        Bytes record;
    };
    using Entries = std::map<uint16_t, Entry>;

    static Bytes makeIdTable(const Entries& entries, IdTable form);
    void setAliasWords(uint32_t alias, std::initializer_list<uint32_t> words);

    Entries m_entries;
    Index m_index;
};

/// Writes beside `path` and renames, so that a failure leaves what was there.
bool replaceFile(const std::filesystem::path& path, ByteSpan contents);

} // namespace pack

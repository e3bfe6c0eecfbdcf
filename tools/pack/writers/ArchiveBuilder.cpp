/*
 * Collects records under their numbers and lays them out as one archive. The add functions encode
 * their input and end in addRecord(), while aliases, banks and languages also leave traces in
 * m_index. build() turns that index into a record of its own, then writes the header, the id
 * table, the entry table and the records. The last three must follow the same order of entries,
 * since they are matched by position. writeFile() puts the result on disk through replaceFile().
 */
#include "ArchiveBuilder.h"

#include "OggEncoder.h"

#include <algorithm>
#include <fstream>

namespace pack {
namespace {

constexpr uint16_t kIndexNumber = 596;
constexpr uint32_t kFirstLanguageBank = 0x08000001;

constexpr size_t kHeaderSize = 32;
constexpr uint8_t kHeaderHasRanges = 0x80;
constexpr size_t kPlainIdSize = 4;
constexpr size_t kRangeSize = 8;
constexpr size_t kEntrySize = 8;

} // namespace

ArchiveBuilder& ArchiveBuilder::addRecord(uint32_t id, Bytes record, uint32_t tag) {
    // A second record whose id has the same number replaces the first.
    m_entries[numberOf(id)] = {tag, std::move(record)};
    return *this;
}

ArchiveBuilder& ArchiveBuilder::addData(uint32_t id, ByteSpan payload, Compression compression) {
    return addRecord(id, makeRecord(payload, compression));
}

ArchiveBuilder& ArchiveBuilder::addImage(uint32_t id, const Bitmap& bitmap) {
    const uint32_t tag = bitmap.isPalettized() ? kTagPalettizedImage : kTagNativeImage;
    return addRecord(id, makeRecord(encodeBmp(bitmap)), tag);
}

ArchiveBuilder& ArchiveBuilder::addPalette(uint32_t id, const Palette& palette) {
    return addData(id, encodePalette(palette));
}

ArchiveBuilder& ArchiveBuilder::addGlyphTable(uint32_t id, const GlyphTable& table) {
    return addData(id, encodeGlyphTable(table));
}

ArchiveBuilder& ArchiveBuilder::addSound(uint32_t id, std::span<const float> samples) {
    return addRecord(id, makeRecord(encodeOggVorbis(samples)), kTagOggVorbis);
}

ArchiveBuilder& ArchiveBuilder::addKeyset(uint32_t id, const std::vector<uint32_t>& members) {
    return addData(id, makeKeyset(members));
}

ArchiveBuilder& ArchiveBuilder::addBank(uint32_t id, const std::vector<AggregateMember>& members) {
    m_index.banks.push_back(id);
    return addData(id, makeAggregate(members));
}

ArchiveBuilder& ArchiveBuilder::addLanguage(std::string code, std::string name, const Texts& texts) {
    std::vector<AggregateMember> members;
    for (const auto& [id, text] : texts) {
        // The bank is compressed as a whole. The terminator gives even an empty text a payload.
        members.push_back({id, makeRecord(toBytes(text + '\0'), Compression::Never)});
    }
    // Taken before the language is listed, so that the size is its position: the first bank is
    // 0x08000001 and the second 0x08000002.
    const uint32_t bank = languageBankId(m_index.languages.size());
    m_index.languages.push_back({bank, std::move(code), std::move(name)});
    return addData(bank, makeAggregate(members));
}

uint32_t ArchiveBuilder::languageBankId(size_t position) {
    return kFirstLanguageBank + static_cast<uint32_t>(position);
}

ArchiveBuilder& ArchiveBuilder::addRedirectAlias(uint32_t alias, uint32_t target) {
    setAliasWords(alias, {target});
    return *this;
}

ArchiveBuilder& ArchiveBuilder::addImageAlias(uint32_t alias, uint32_t image, uint32_t palette) {
    constexpr uint32_t kUnused = 0;
    setAliasWords(alias, {image, kUnused, palette});
    return *this;
}

// The words lie in one shared table, starting at the alias's number. An image alias with number 10
// fills words 10, 11 and 12, so another alias within that span would overwrite part of it. Growing
// the table leaves the gaps at zero.
void ArchiveBuilder::setAliasWords(uint32_t alias, std::initializer_list<uint32_t> words) {
    std::vector<uint32_t>& table = m_index.aliasWords;
    table.resize(std::max(table.size(), numberOf(alias) + words.size()));
    std::copy(words.begin(), words.end(), table.begin() + numberOf(alias));
}

// In the range form, numbers 1, 2, 3 and 7 become (1, 3, 0) and (7, 1, 3): first number, count,
// and index of the first entry. This needs the entries in ascending order. In the plain form the
// inner loop only steps to the next entry, and each number stands alone.
Bytes ArchiveBuilder::makeIdTable(const Entries& entries, IdTable form) {
    ByteWriter out;
    size_t entryIndex = 0;
    for (auto entry = entries.begin(); entry != entries.end();) {
        const uint16_t first = entry->first;
        size_t length = 1;
        for (++entry; form == IdTable::Ranges && entry != entries.end() && entry->first == first + length;
             ++entry)
            ++length;
        out.u32(first);
        if (form == IdTable::Ranges)
            out.u16(length).u16(entryIndex);
        entryIndex += length;
    }
    return out.take();
}

Bytes ArchiveBuilder::build(IdTable form) const {
    // The index goes into a copy, so building leaves the collected records as they were and can be
    // repeated.
    Entries entries = m_entries;
    if (!m_index.aliasWords.empty() || !m_index.languages.empty() || !m_index.banks.empty())
        entries[kIndexNumber] = {kTagNone, makeRecord(makeIndex(m_index))};

    const bool ranges = form == IdTable::Ranges;
    const Bytes ids = makeIdTable(entries, form);
    const size_t entryTableOffset = kHeaderSize + ids.size();
    ByteWriter out;
    // The fields up to the ids must add up to kHeaderSize, because the offsets are computed from
    // that constant.
    out.padded("KBIG", 4).zeros(2).u8(ranges ? kHeaderHasRanges : 0).zeros(1);
    out.u32(kHeaderSize).u32(ids.size() / (ranges ? kRangeSize : kPlainIdSize));
    out.u32(entryTableOffset).u32(entries.size()).zeros(8).bytes(ids);

    // The extra entry is the end marker. Two plain ids take 8 bytes, so the entry table starts at
    // 40 and the first record at 40 + 3 * 8 = 64.
    size_t offset = entryTableOffset + (entries.size() + 1) * kEntrySize;
    for (const auto& [number, entry] : entries) {
        out.u32(entry.tag).u32(offset);
        offset += entry.record.size();
    }
    // Points just past the last record, so that every record's size is the difference between two
    // neighbouring offsets.
    out.u32(kTagNone).u32(offset);
    for (const auto& [number, entry] : entries)
        out.bytes(entry.record);
    return out.take();
}

bool ArchiveBuilder::writeFile(const std::filesystem::path& path, IdTable form) const {
    return replaceFile(path, build(form));
}

// Writes a draft next to the target and renames it over the target only once it is complete, so a
// failure leaves the old file in place.
bool replaceFile(const std::filesystem::path& path, ByteSpan contents) {
    const std::filesystem::path draft = path.string() + ".new";
    std::ofstream file(draft, std::ios::binary);
    file.write(reinterpret_cast<const char*>(contents.data()), static_cast<std::streamsize>(contents.size()));
    // Closing flushes what is still buffered, so the one test below covers errors in opening,
    // writing and closing.
    file.close();

    std::error_code error;
    if (file) {
        std::filesystem::rename(draft, path, error);
        if (!error)
            return true;
    }
    std::filesystem::remove(draft, error);
    return false;
}

} // namespace pack

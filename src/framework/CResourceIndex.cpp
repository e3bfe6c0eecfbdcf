/*
 * Decodes the archive's index from raw bytes in one forward pass. The tables of aliases, languages
 * and banks share a single stream, so each helper must leave it exactly where the next table
 * starts. Counts are checked against the bytes left before any table is sized, and a count that
 * fails gives up the whole index.
 */
#include "CResourceIndex.h"

#include "CArrayInputStream.h"
#include "Utf8.h"

#include <algorithm>

namespace {

bool readIdTable(CArrayInputStream& in, std::vector<ResourceId>& ids) {
    const size_t count = in.readU32();
    // Dividing the bytes left cannot overflow, as multiplying the count could: with 10 bytes left
    // and 4-byte identifiers, a count of 3 fails because 3 > 2.
    if (in.hasError() || count > in.available() / sizeof(ResourceId))
        return false;
    ids.resize(count);
    for (ResourceId& id : ids)
        id = in.readU32();
    return true;
}

std::u16string decodePaddedName(std::span<const uint8_t> field) {
    const std::span<const uint8_t> bytes(field.begin(), std::ranges::find(field, 0));
    // UTF-8 does not decode to more UTF-16 units than it has bytes, so this size is enough before
    // trimming.
    std::u16string name(bytes.size() + 1, u'\0');
    name.resize(utf8Decode(bytes, name));
    return name;
}

bool readLanguages(CArrayInputStream& in, std::vector<CResourceIndex::Language>& languages) {
    const size_t count = in.readU32();
    const uint64_t codeSize = in.readU32();
    const uint64_t nameSize = in.readU32();
    // Nothing more is consumed here, so the bank table must follow these three words directly.
    if (count == 0 || codeSize == 0)
        return true;
    if (count > in.available() / (sizeof(ResourceId) + codeSize + nameSize))
        return false;

    // The table is stored by column: all the banks, then all the codes, then all the names.
    languages.resize(count);
    for (auto& language : languages)
        language.bank = in.readU32();
    for (auto& language : languages) {
        const std::span<const uint8_t> code = in.readBytes(codeSize);
        language.code.assign(code.begin(), code.end());
    }
    for (auto& language : languages)
        language.name = decodePaddedName(in.readBytes(nameSize));
    return true;
}

} // namespace

std::optional<CResourceIndex> CResourceIndex::parse(std::span<const uint8_t> bytes) {
    CArrayInputStream in(bytes);
    CResourceIndex index;
    if (readIdTable(in, index.aliases) && readLanguages(in, index.languages) && readIdTable(in, index.banks))
        return index;
    return std::nullopt;
}

#include "CBigFileReader.h"

#include "CArrayInputStream.h"
#include "CGenUtil.h"
#include "FileUtil.h"

#include <algorithm>
#include <array>

namespace {

constexpr size_t kHeaderSize = 32;
constexpr size_t kHeaderFlagsOffset = 6;
constexpr uint8_t kFlagRanges = 0x80;

} // namespace

bool CBigFileReader::open(std::u16string_view path) {
    close();
    m_fileSize = getFileSize(path);
    m_file = openFile(path, FILE_MODE_READ);
    if (m_file && readTables() && entriesLieInFile())
        return true;
    close();
    return false;
}

void CBigFileReader::close() {
    m_file.reset();
    m_fileSize = 0;
    m_ids.clear();
    m_ranges.clear();
    m_entries.clear();
}

int32_t CBigFileReader::indexOf(int32_t id) const {
    for (const Range& range : m_ranges) {
        const int64_t place = int64_t{id} - range.firstId;
        if (place >= 0 && place < range.count)
            return range.firstEntry + static_cast<int32_t>(place);
    }
    return CGenUtil::binarySearch(m_ids, id);
}

size_t CBigFileReader::getSize(int32_t id) const {
    const Entry* entry = findEntry(id);
    return entry ? std::next(entry)->offset - entry->offset : 0;
}

uint32_t CBigFileReader::getType(int32_t id) const {
    const Entry* entry = findEntry(id);
    return entry ? entry->type : 0;
}

bool CBigFileReader::read(int32_t id, std::span<uint8_t> buffer) {
    const size_t size = std::min(getSize(id), buffer.size());
    return size > 0 && readAt(findEntry(id)->offset, buffer.first(size));
}

bool CBigFileReader::readAt(size_t offset, std::span<uint8_t> buffer) {
    return m_file->seek(static_cast<int32_t>(offset), SeekOrigin::Start) &&
           m_file->read(buffer) == std::ssize(buffer);
}

template <typename Row, typename ReadRow>
bool CBigFileReader::readTable(HeapArray<Row>& table, size_t offset, size_t count, ReadRow readRow) {
    static_assert(std::has_unique_object_representations_v<Row>,
                  "a row is as large in memory as in the file");
    if (count == 0)
        return true;
    const size_t size = count * sizeof(Row);
    ByteArray bytes;
    if (offset + size > m_fileSize || !bytes.allocate(size) || !readAt(offset, bytes) ||
        !table.allocate(count))
        return false;
    CArrayInputStream in(bytes);
    std::ranges::generate(table, [&] { return readRow(in); });
    return true;
}

bool CBigFileReader::readTables() {
    std::array<uint8_t, kHeaderSize> bytes{};
    if (!readAt(0, bytes))
        return false;
    CArrayInputStream header(bytes);
    header.skip(kHeaderFlagsOffset);
    const bool hasRanges = (header.readU16() & kFlagRanges) != 0;
    const size_t idOffset = header.readU32();
    const size_t idCount = header.readU32();
    const size_t entryOffset = header.readU32();
    const size_t entryCount = header.readU32();

    const auto readId = [](CInputStream& in) { return in.readS32(); };
    const auto readRange = [](CInputStream& in) { return Range{in.readS32(), in.readU16(), in.readU16()}; };
    const auto readEntry = [](CInputStream& in) { return Entry{in.readU32(), in.readU32()}; };
    const bool hasIds = hasRanges ? readTable(m_ranges, idOffset, idCount, readRange)
                                  : readTable(m_ids, idOffset, idCount, readId);
    return hasIds && (entryCount == 0 || readTable(m_entries, entryOffset, entryCount + 1, readEntry));
}

bool CBigFileReader::entriesLieInFile() const {
    return m_entries.empty() || (std::ranges::is_sorted(m_entries, {}, &Entry::offset) &&
                                 std::prev(m_entries.end())->offset <= m_fileSize);
}

const CBigFileReader::Entry* CBigFileReader::findEntry(int32_t id) const {
    const int32_t index = indexOf(id);
    return index != kNotFound && index + 1 < std::ssize(m_entries) ? &m_entries[index] : nullptr;
}

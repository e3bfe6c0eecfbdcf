#pragma once

#include "CClass.h"
#include "ICFile.h"
#include "Memory.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

/// Keeps the resource archive open and reads one entry at a time, by its identifier.
class CBigFileReader : public CClass {
public:
    static constexpr ClassId kClassId = hashString("CBigFileReader");
    static constexpr int32_t kNotFound = -1;

    CBigFileReader() : CClass(kClassId) {}

    /// Fails when the file is missing, or its tables or any entry lie outside it.
    bool open(std::u16string_view path);
    void close();

    int32_t indexOf(int32_t id) const;
    /// Both are 0 for an entry that is not there.
    size_t getSize(int32_t id) const;
    uint32_t getType(int32_t id) const;

    /// Reads as much of the entry as the buffer holds, which must be something.
    bool read(int32_t id, std::span<uint8_t> buffer);

private:
    struct Range {
        int32_t firstId;
        uint16_t count;
        uint16_t firstEntry;
    };

    struct Entry {
        uint32_t type;
        uint32_t offset;
    };

    bool readTables();
    bool readAt(size_t offset, std::span<uint8_t> buffer);
    template <typename Row, typename ReadRow>
    bool readTable(HeapArray<Row>& table, size_t offset, size_t count, ReadRow readRow);
    bool entriesLieInFile() const;
    /// Null when there is none. The record after it tells where it ends.
    const Entry* findEntry(int32_t id) const;

    std::unique_ptr<ICFile> m_file;
    size_t m_fileSize = 0;
    HeapArray<int32_t> m_ids; ///< An archive lists either its identifiers, ascending, or ranges of them.
    HeapArray<Range> m_ranges;
    HeapArray<Entry> m_entries; ///< With one more record, which closes the last entry.
};

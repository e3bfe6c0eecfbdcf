#pragma once

#include "CArrayInputStream.h"
#include "CZoltUtil.h"
#include "Memory.h"

#include <array>

/// The kinds of field that several services have in common.
namespace NetFields {

/// Where a 16-bit value carries a flag.
inline constexpr uint16_t kTopFlag = 0x8000;

using BlobPair = std::array<CNetBlob, 2>;

/// A byte whose lowest bit alone counts.
inline bool readFlag(CArrayInputStream& stream) {
    return (stream.readU8() & 1) != 0;
}

inline void skipReserved(CArrayInputStream& stream) {
    stream.skip(1);
}

/// Each has its 16-bit size in front.
inline Result readBlobPair(CArrayInputStream& stream, BlobPair& blobs) {
    const Result first = CZoltUtil::readBlob16(stream, blobs[0]);
    return first == NET_OK ? CZoltUtil::readBlob16(stream, blobs[1]) : first;
}

/// Reads `count` entries of at least a byte each, with `Result readEntry(stream, entry)`.
template <typename Entry, typename ReadEntry>
Result readEntries(CArrayInputStream& stream, size_t count, HeapArray<Entry>& entries, ReadEntry readEntry) {
    if (count > stream.available())
        return NET_ERROR_DATA;
    if (!entries.allocate(count))
        return NET_ERROR_NO_MEMORY;
    for (Entry& entry : entries) {
        if (const Result failure = readEntry(stream, entry))
            return failure;
    }
    return NET_OK;
}

/// A 16-bit count, the entries and a reserved byte.
template <typename Entry, typename ReadEntry>
Result readList(CArrayInputStream& stream, HeapArray<Entry>& entries, ReadEntry readEntry) {
    const Result result = readEntries(stream, stream.readU16(), entries, readEntry);
    skipReserved(stream);
    return result;
}

} // namespace NetFields

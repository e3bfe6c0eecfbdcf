/*
 * Collects a response body of unknown length in fixed-size chunks, then joins them into one array.
 * appendChunkData fills the last chunk before it adds another, and `m_total` counts the stored
 * bytes so that assembleChunks can allocate the body in one go.
 */
#include "CHttpChunkList.h"

#include "Debug.h"

#include <algorithm>

bool CHttpChunkList::appendChunkData(std::span<const uint8_t> bytes) {
    if (bytes.empty())
        return true;
    debugPrint("HTTPT: Adding chunked response data, size %zu", bytes.size());
    if (!m_chunks.isEmpty() && m_chunks.getLast()->used < CHttpDataChunk::kCapacity)
        bytes = fillLast(bytes, "previous");
    while (!bytes.empty()) {
        // On failure the bytes stored so far stay in the list and in `m_total`.
        if (!m_chunks.append(tryMakeUnique<CHttpDataChunk>())) {
            debugPrint("HTTPT: failed to allocate chunk");
            return false;
        }
        bytes = fillLast(bytes, "new");
    }
    return true;
}

// The list must not be empty. Returns the bytes that did not fit, which the caller puts in the
// next chunk.
std::span<const uint8_t> CHttpChunkList::fillLast(std::span<const uint8_t> bytes, const char* whichNode) {
    CHttpDataChunk& chunk = *m_chunks.getLast();
    const size_t count = std::min(bytes.size(), CHttpDataChunk::kCapacity - chunk.used);
    debugPrint("HTTPT: Adding %zu byte(s) to %s chunk", count, whichNode);
    std::copy_n(bytes.begin(), count, chunk.data.begin() + chunk.used);
    chunk.used += count;
    m_total += count;
    return bytes.subspan(count);
}

bool CHttpChunkList::assembleChunks(ByteArray& body) {
    // With nothing stored this succeeds and leaves `body` as it was.
    if (m_total == 0)
        return true;
    // If this fails the chunks are kept, so the data is not lost.
    if (!body.allocate(m_total))
        return false;
    uint8_t* next = body.begin();
    for (const CHttpDataChunk& chunk : m_chunks)
        next = std::copy_n(chunk.data.begin(), chunk.used, next);
    deleteChunks();
    return true;
}

void CHttpChunkList::deleteChunks() {
    m_chunks.clear();
    // The total must be reset along with the chunks, or the next body would be allocated too
    // large.
    m_total = 0;
}

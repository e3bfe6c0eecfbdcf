#pragma once

#include "Memory.h"
#include "OwnedList.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

struct CHttpDataChunk : CLinkListNode<CHttpDataChunk> {
    static constexpr size_t kCapacity = 128;

    size_t used = 0;
    std::array<uint8_t, kCapacity> data{};
};

/// Collects a body whose size is not known until it ends. Its operations fail for want of memory alone.
class CHttpChunkList {
public:
    size_t getTotal() const { return m_total; }

    bool appendChunkData(std::span<const uint8_t> bytes);
    /// Moves all that was collected into one block. With nothing collected, `body` is left alone.
    bool assembleChunks(ByteArray& body);
    void deleteChunks();

private:
    /// Answers the bytes that did not fit into the last node.
    std::span<const uint8_t> fillLast(std::span<const uint8_t> bytes, const char* whichNode);

    OwnedList<CHttpDataChunk> m_chunks;
    size_t m_total = 0;
};

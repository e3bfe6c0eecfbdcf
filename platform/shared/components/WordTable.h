#pragma once

#include "Memory.h"

#include <cstdint>
#include <span>

class CInputStream;

/// A block of 32-bit words, filled whole from a stream.
class WordTable {
public:
    /// Takes all that is left in the stream; a remainder of less than a word is dropped.
    bool load(CInputStream& in);
    void clear() { m_words.clear(); }

    int32_t getCount() const { return static_cast<int32_t>(m_words.size()); }
    std::span<const uint32_t> getWords() const { return m_words; }

private:
    HeapArray<uint32_t> m_words;
};

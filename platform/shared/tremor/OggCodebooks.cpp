#include "OggCodebooks.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <bit>
#include <map>
#include <string_view>

namespace {

/// Entries times dimensions, over all the books of a file. Encoders stay far below this.
constexpr int64_t kMaxValues = 1 << 21;

constexpr std::string_view kSetupSignature = "\5vorbis";

// The widths of a codebook's fields, in bits.
constexpr int kBookCountBits = 8;
constexpr int kSyncBits = 24;
constexpr int kDimensionsBits = 16;
constexpr int kEntriesBits = 24;
constexpr int kLengthBits = 5;
constexpr int kLookupTypeBits = 4;
constexpr int kFloatBits = 32;
constexpr int kValueWidthBits = 4;

enum class Lookup { None = 0, Lattice = 1, Listed = 2 };

/// The largest number whose power of `dimensions` does not pass `entries`.
int64_t getLatticeSide(int64_t entries, int64_t dimensions) {
    const auto fits = [=](int64_t side) {
        int64_t power = 1;
        for (int64_t i = 0; i < dimensions && power <= entries; ++i)
            power *= side;
        return power <= entries;
    };
    int64_t side = 0;
    while (side < entries && fits(side + 1))
        ++side;
    return side;
}

/// Walks the codebooks at the start of a setup header. Past the end of the packet everything reads as 0.
class SetupReader {
public:
    explicit SetupReader(const ogg_packet& packet) {
        oggpack_readinit(&m_bits, packet.packet, static_cast<int>(packet.bytes));
    }

    /// Stops counting once the books hold more than `limit`. Any other packet holds none.
    int64_t countValues(int64_t limit) {
        if (!std::ranges::all_of(kSetupSignature, [this](char byte) { return read(8) == byte; }))
            return 0;
        int64_t total = 0;
        for (int64_t books = read(kBookCountBits) + 1; books > 0; --books) {
            read(kSyncBits);
            const int64_t dimensions = std::max<int64_t>(read(kDimensionsBits), 1);
            const int64_t entries = read(kEntriesBits);
            total += entries * dimensions;
            if (total > limit)
                break;
            skipLengths(entries);
            skipLookup(entries, dimensions);
        }
        return total;
    }

private:
    int64_t read(int bits) {
        const int64_t value = oggpack_read(&m_bits, bits);
        m_ended |= value < 0;
        return std::max<int64_t>(value, 0);
    }

    void skipLengths(int64_t entries) {
        const bool isOrdered = read(1) != 0;
        if (isOrdered) {
            read(kLengthBits);
            for (int64_t left = entries; left > 0 && !m_ended;)
                left -= read(static_cast<int>(std::bit_width(static_cast<uint64_t>(left))));
            return;
        }
        const bool isSparse = read(1) != 0;
        for (int64_t i = 0; i < entries && !m_ended; ++i) {
            if (!isSparse || read(1) != 0)
                read(kLengthBits);
        }
    }

    void skipLookup(int64_t entries, int64_t dimensions) {
        const auto lookup = static_cast<Lookup>(read(kLookupTypeBits));
        if (lookup == Lookup::None)
            return;
        read(kFloatBits); // the minimum
        read(kFloatBits); // the step
        const int width = static_cast<int>(read(kValueWidthBits)) + 1;
        read(1); // whether the values accumulate
        const int64_t count =
            lookup == Lookup::Lattice ? getLatticeSide(entries, dimensions) : entries * dimensions;
        for (int64_t i = 0; i < count && !m_ended; ++i)
            read(width);
    }

    oggpack_buffer m_bits{};
    bool m_ended = false;
};

/// Puts the packets of a file's logical streams together from its pages.
class PacketReader {
public:
    explicit PacketReader(std::span<const uint8_t> ogg) {
        ogg_sync_init(&m_pages);
        if (char* buffer = ogg_sync_buffer(&m_pages, std::ssize(ogg))) {
            std::ranges::copy(ogg, buffer);
            ogg_sync_wrote(&m_pages, std::ssize(ogg));
        }
    }
    ~PacketReader() {
        for (auto& [serial, stream] : m_streams)
            ogg_stream_clear(&stream);
        ogg_sync_clear(&m_pages);
    }
    PacketReader(const PacketReader&) = delete;
    PacketReader& operator=(const PacketReader&) = delete;

    /// False at the end of the file. Damaged pages are passed over, as the decoder passes over them.
    bool next(ogg_packet& packet) {
        for (;;) {
            const int status = m_current ? ogg_stream_packetout(m_current, &packet) : 0;
            if (status > 0)
                return true;
            if (status == 0 && !takePage())
                return false;
        }
    }

private:
    bool takePage() {
        ogg_page page{};
        int status = -1;
        while (status < 0)
            status = ogg_sync_pageout(&m_pages, &page);
        if (status == 0)
            return false;

        const auto [entry, isNew] = m_streams.try_emplace(ogg_page_serialno(&page));
        m_current = &entry->second;
        if (isNew)
            ogg_stream_init(m_current, entry->first);
        ogg_stream_pagein(m_current, &page);
        return true;
    }

    ogg_sync_state m_pages{};
    std::map<int, ogg_stream_state> m_streams;
    ogg_stream_state* m_current = nullptr;
};

} // namespace

bool hasModestCodebooks(std::span<const uint8_t> ogg) {
    PacketReader packets(ogg);
    int64_t room = kMaxValues;
    for (ogg_packet packet{}; room >= 0 && packets.next(packet);)
        room -= SetupReader(packet).countValues(room);
    return room >= 0;
}

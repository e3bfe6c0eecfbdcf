#pragma once

#include "ArchiveBuilder.h"
#include "FuzzTarget.h"
#include "ResourceIds.h"

#include <map>

/// The game's own archive, taken apart: the source of seeds, and of archives with a part exchanged.
class RealArchive {
public:
    struct Entry {
        uint32_t tag = pack::kTagNone;
        Bytes payload; ///< Unpacked.
    };

    /// Read on first use, which needs the scripted handset to be free.
    static const RealArchive& get();

    const std::map<uint16_t, Entry>& getEntries() const { return m_entries; }
    const Bytes& getPayload(ResourceId id) const { return m_entries.at(pack::numberOf(id)).payload; }
    /// The payloads of `count` resources that are numbered from `first` on.
    Seeds getPayloads(ResourceId first, int count) const;
    /// The payloads of the entries with this tag that are no larger than `maxSize`.
    Seeds findPayloads(uint32_t tag, size_t maxSize) const;

    /// All of it, uncompressed.
    pack::ArchiveBuilder copy() const;

private:
    RealArchive();

    std::map<uint16_t, Entry> m_entries;
};

/// A record that holds the payload as it is, so that no checksum stands between a fuzzer and the parser.
inline Bytes makePlainRecord(ByteSpan payload) {
    return pack::makeRecord(payload, pack::Compression::Never);
}

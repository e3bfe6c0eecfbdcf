/*
 * Loads the records of the game's archive once and keeps their types and unpacked payloads by
 * number, from which seeds are picked and archives rebuilt. The handset and game that the
 * constructor starts end with it, as the entries own copies of their bytes.
 */
#include "RealArchive.h"

#include "FileUtil.h"
#include "GameDriver.h"

const RealArchive& RealArchive::get() {
    static const RealArchive archive;
    return archive;
}

RealArchive::RealArchive() {
    GameHandset handset;
    const GameDriver game(handset);
    CBigFileReader reader;
    require(reader.open(makeAppPath(u"kelm2.big")), "the real archive opens");
    // Numbers that do not load are skipped. The mask must stay below 65535, or the counter would
    // wrap to zero and the loop never end.
    for (uint16_t number = 1; number <= kArchiveIdMask; ++number) {
        if (CBinRes record; record.load(reader, number, true))
            m_entries[number] = {record.getType(), {record.getPayload().begin(), record.getPayload().end()}};
    }
}

Seeds RealArchive::getPayloads(ResourceId first, int count) const {
    Seeds payloads;
    // A number missing from the range throws, as getPayload looks it up with at().
    for (int index = 0; index < count; ++index)
        payloads.push_back(getPayload(first + index));
    return payloads;
}

Seeds RealArchive::findPayloads(uint32_t tag, size_t maxSize) const {
    Seeds payloads;
    for (const auto& [number, entry] : m_entries) {
        if (entry.tag == tag && entry.payload.size() <= maxSize)
            payloads.push_back(entry.payload);
    }
    return payloads;
}

pack::ArchiveBuilder RealArchive::copy() const {
    pack::ArchiveBuilder archive;
    for (const auto& [number, entry] : m_entries)
        archive.addRecord(number, makePlainRecord(entry.payload), entry.tag);
    return archive;
}

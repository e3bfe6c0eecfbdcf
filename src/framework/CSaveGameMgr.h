#pragma once

#include "CareerRecord.h"

#include <array>
#include <cstdint>

class CResMgr;

/// The saved game, "savegame.dat". It holds a copy of the career of its own: callers put theirs in
/// through `setCareer` before they save.
class CSaveGameMgr {
public:
    /// Written back as it was read, unless it is set.
    struct SuspendedMatch {
        uint8_t suspended;
        std::array<uint8_t, 3> padding;
        std::array<int32_t, 2> values;
    };

    CSaveGameMgr() { reset(); }

    /// Answers whether there was a whole file, damaged or not. A missing, short or damaged file is replaced
    /// by a new career at once. Either way `career` receives the record.
    bool load(CareerRecord& career);
    /// A failure leaves the previous file as it was.
    bool save();
    /// Starts a new career, without saving it.
    void reset();

    /// Whether the last load found a wrong checksum or a value out of range.
    bool isCorrupt() const { return m_corrupt; }
    /// Whether the last load found a file that it could not read. That may be a sound career, so every save
    /// fails until a load has succeeded.
    bool isUnreadable() const { return m_unreadable; }

    CareerRecord& getCareer() { return m_image.career; }
    const CareerRecord& getCareer() const { return m_image.career; }
    void setCareer(const CareerRecord& career) { m_image.career = career; }
    SuspendedMatch& getSuspendedMatch() { return m_image.suspendedMatch; }

    void setDefaultPlayerName(CResMgr& resources);
    /// Null while there is none.
    const char16_t* getPlayerName() const;

private:
    /// The file, byte for byte.
    struct Image {
        uint32_t checksum;
        SuspendedMatch suspendedMatch;
        CareerRecord career;
    };
    static_assert(sizeof(Image) == 272 && offsetof(Image, career) == 16);

    Image m_image{};
    bool m_corrupt = false;
    bool m_unreadable = false;
};

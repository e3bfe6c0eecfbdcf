/*
 * Keeps the preferences in one fixed 20-byte image that is read and written whole. `load` accepts
 * it only if the checksum and the volume are right, and otherwise sets defaults; `save` renews the
 * checksum before it writes.
 */
#include "COptionsMgr.h"

#include "FileUtil.h"
#include "SavedImage.h"

#include <algorithm>

namespace {

constexpr std::u16string_view kFileName = u"prefs.dat";

} // namespace

bool COptionsMgr::load() {
    const bool wasRead = readSaveFile(kFileName, getBytes(m_image));
    m_corrupt = wasRead && (m_image.checksum != computeChecksum(m_image) || m_image.volume > kMaxVolume);
    if (!wasRead || m_corrupt) {
        // Clears the reserved and padding bytes that `setDefaults` leaves alone.
        m_image = {};
        setDefaults();
        // A file of full size that could not be read may still hold good preferences, so it is not
        // overwritten.
        if (m_corrupt || isAbsentOrShort(makeSavePath(kFileName), sizeof(Image)))
            save();
    }
    return wasRead;
}

bool COptionsMgr::save() {
    m_image.checksum = computeChecksum(m_image);
    return safeWriteSaveFile(kFileName, getBytes(m_image));
}

void COptionsMgr::setDefaults() {
    setSoundOn(true);
    setVibrationOn(true);
    setVolume(kMaxVolume);
    m_image.reservedTail = 0;
}

void COptionsMgr::setVolume(int volume) {
    m_image.volume = static_cast<uint8_t>(std::clamp(volume, 0, kMaxVolume));
}

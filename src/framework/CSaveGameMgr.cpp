/*
 * Keeps the save file as one image in memory, which is read and written whole. Saving stamps a
 * fresh checksum on the image, and loading compares it before the career is handed out. A load
 * that fails puts a default career in the image and tries to save it.
 */
#include "CSaveGameMgr.h"

#include "CUtility.h"
#include "FileUtil.h"
#include "SavedImage.h"

namespace {

constexpr std::u16string_view kFileName = u"savegame.dat";

} // namespace

bool CSaveGameMgr::load(CareerRecord& career) {
    const bool wasRead = readSaveFileTwin(kFileName, getBytes(m_image));
    // Must be settled before the `save` below, which it blocks: otherwise a new career would
    // overwrite an existing file that merely failed to read.
    m_unreadable = !wasRead && !isAbsentOrShort(makeSavePath(kFileName), sizeof(Image));
    m_corrupt = wasRead && (m_image.checksum != computeChecksum(m_image) || !m_image.career.isValid());
    if (!wasRead || m_corrupt) {
        reset();
        save();
    }
    career = m_image.career;
    return wasRead;
}

bool CSaveGameMgr::save() {
    m_image.checksum = computeChecksum(m_image);
    return !m_unreadable && safeWriteSaveFileTwin(kFileName, getBytes(m_image));
}

void CSaveGameMgr::reset() {
    // This clears the suspended match as well as the career.
    m_image = {};
    m_image.career = CareerRecord::makeDefault();
}

void CSaveGameMgr::setDefaultPlayerName(CResMgr& resources) {
    m_image.career.playerName = {};
    CUtility::loadText(resources, m_image.career.playerName, TEXT_DEFAULT_PLAYER_NAME);
}

const char16_t* CSaveGameMgr::getPlayerName() const {
    return m_image.career.getPlayerName().empty() ? nullptr : m_image.career.playerName.data();
}

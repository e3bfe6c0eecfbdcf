/*
 * Feeds the CInputStream reader from a file, whose size is taken once at opening and bounds the
 * later reads.
 */
#include "CFileInputStream.h"

#include "FileUtil.h"

bool CFileInputStream::open(std::u16string_view path) {
    close();
    if (const size_t size = getFileSize(path); size > 0) {
        m_file = openFile(path, FILE_MODE_READ);
        restart(m_file ? size : 0);
    }
    // restart leaves the error flag alone, so an earlier error is cleared here.
    setError(!m_file);
    return !hasError();
}

void CFileInputStream::close() {
    m_file.reset();
    restart(0);
}

bool CFileInputStream::skipInSource(size_t count) {
    return m_file->seek(static_cast<int32_t>(count), SeekOrigin::Current);
}

bool CFileInputStream::readFromSource(std::span<uint8_t> destination) {
    return m_file->read(destination) == std::ssize(destination);
}

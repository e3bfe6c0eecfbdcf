/*
 * Writes stream bytes to a file; a short write, or one with no file open, sets the error flag.
 */
#include "CFileOutputStream.h"

#include "FileUtil.h"

bool CFileOutputStream::open(std::u16string_view path) {
    close();
    m_file = openFile(path, FILE_MODE_WRITE);
    setError(!m_file);
    return !hasError();
}

bool CFileOutputStream::writeToSink(std::span<const uint8_t> bytes) {
    return m_file && m_file->write(bytes) == std::ssize(bytes);
}

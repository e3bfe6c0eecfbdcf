/*
 * Fits the host's 64-bit, optional results to the 32-bit file interface. A missing handle or a
 * failed call becomes 0 or false, so a read of 0 does not tell a failure from the end of the file.
 */
#include "CFile_Win32.h"

#include "Debug.h"

namespace {

/// An offset that 32 bits cannot hold is a failure like any other.
int32_t narrowOrZero(std::optional<int64_t> offset) {
    // 2147483647 passes unchanged, while 2147483648 gives 0.
    return offset && *offset <= INT32_MAX ? static_cast<int32_t>(*offset) : 0;
}

} // namespace

bool CFile_Win32::seek(int32_t offset, SeekOrigin origin) {
    // locate uses the handle unchecked, so the test for null comes first.
    const std::optional<int64_t> base = m_handle ? locate(origin) : std::nullopt;
    // The sum is made in 64 bits. From the End of a 100-byte file, an offset of -10 gives position
    // 90.
    return base && m_handle->setPosition(*base + offset);
}

int32_t CFile_Win32::tell() const {
    return m_handle ? narrowOrZero(m_handle->getPosition()) : 0;
}

int32_t CFile_Win32::read(std::span<uint8_t> buffer) {
    return m_handle ? narrowOrZero(m_handle->read(buffer)) : 0;
}

int32_t CFile_Win32::write(std::span<const uint8_t> bytes) {
    return m_handle ? narrowOrZero(m_handle->write(bytes)) : 0;
}

bool CFile_Win32::flush() {
    return m_handle && m_handle->flush();
}

int32_t CFile_Win32::getSize() const {
    return m_handle ? narrowOrZero(m_handle->getSize()) : 0;
}

std::optional<int64_t> CFile_Win32::locate(SeekOrigin origin) const {
    switch (origin) {
    case SeekOrigin::Start:
        return 0;
    case SeekOrigin::Current:
        return m_handle->getPosition();
    case SeekOrigin::End:
        return m_handle->getSize();
    }
    debugFail();
}

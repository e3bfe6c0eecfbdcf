/*
 * Carries out file requests by path. Opening translates the mode, asks the host for a handle and
 * wraps it in a CFile_Win32, and the existence and size queries use the same read-only open.
 * Renaming, replacing and deleting go straight to the host, once empty paths have been turned
 * away.
 */
#include "CFileMgr_Win32.h"

#include "CFile_Win32.h"
#include "Debug.h"
#include "HostFiles.h"
#include "Memory.h"

namespace {

host::OpenMode toOpenMode(FileMode mode) {
    switch (mode) {
    case FILE_MODE_READ:
        return host::OpenMode::Read;
    case FILE_MODE_WRITE:
        return host::OpenMode::Truncate;
    case FILE_MODE_WRITE_EXISTING:
        return host::OpenMode::Overwrite;
    }
    debugFail();
}

std::unique_ptr<host::File> openHandle(std::u16string_view path, FileMode mode) {
    return path.empty() ? nullptr : host::openFile(path, toOpenMode(mode));
}

} // namespace

CFileMgr_Win32::CFileMgr_Win32() {
    const std::u16string program = host::getProgramPath();
    // Keeps what precedes the last separator, so the directory has no trailing one. A path without
    // any separator would be kept whole.
    m_directory = program.substr(0, program.rfind(host::kPathSeparator));
}

std::u16string_view CFileMgr_Win32::getPathSeparator() const {
    return host::kPathSeparator;
}

std::unique_ptr<ICFile> CFileMgr_Win32::open(std::u16string_view path, FileMode mode) {
    std::unique_ptr<host::File> handle = openHandle(path, mode);
    return handle ? tryMakeUnique<CFile_Win32>(std::move(handle)) : nullptr;
}

bool CFileMgr_Win32::exists(std::u16string_view path) {
    // Asks whether the file can be opened for reading, so one that is present but cannot be opened
    // counts as false. It is not the opposite of isAbsent: an empty path gives false from both.
    return openHandle(path, FILE_MODE_READ) != nullptr;
}

bool CFileMgr_Win32::isAbsent(std::u16string_view path) {
    return !path.empty() && host::isAbsent(path);
}

int32_t CFileMgr_Win32::getSize(std::u16string_view path) {
    // A failed open leaves a null handle, for which getSize answers 0, so a missing file looks
    // like an empty one.
    return CFile_Win32(openHandle(path, FILE_MODE_READ)).getSize();
}

bool CFileMgr_Win32::rename(std::u16string_view from, std::u16string_view to) {
    return !from.empty() && !to.empty() && host::moveFile(from, to);
}

bool CFileMgr_Win32::replace(std::u16string_view from, std::u16string_view to) {
    return !from.empty() && !to.empty() && host::replaceFile(from, to);
}

bool CFileMgr_Win32::deleteFile(std::u16string_view path) {
    return !path.empty() && host::deleteFile(path);
}

bool CFileMgr_Win32::createDirectory(std::u16string_view /*path*/) {
    debugFail();
}

bool CFileMgr_Win32::deleteDirectory(std::u16string_view /*path*/) {
    debugFail();
}

bool CFileMgr_Win32::isDirectory(std::u16string_view /*path*/) {
    debugFail();
}

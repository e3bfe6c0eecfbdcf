/*
 * Builds paths and reads, writes and replaces files through the shared ICFileMgr, which has to
 * exist before these functions use it. The functions that take a name put the application's or the
 * save directory in front and hand over to those that take a path. A safe write goes to a
 * temporary file first, which then replaces the target.
 */
#include "FileUtil.h"

#include "Debug.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::u16string_view kTemporaryName = u"temp.dat";

ICFileMgr& fileMgr() {
    ICFileMgr* manager = ICFileMgr::getInstance();
    debugAssert(manager != nullptr);
    return *manager;
}

CStrWChar joinPath(std::u16string_view directory, std::u16string_view name) {
    const std::u16string_view separator = fileMgr().getPathSeparator();
    CStrWChar path(directory);
    // An empty directory leaves the name relative, and the root is itself the separator: with "/"
    // as separator, "/" and "a" give "/a", while "/d" and "a" give "/d/a".
    if (!directory.empty() && directory != separator)
        path.append(separator);
    path.append(name);
    return path;
}

bool writeAll(ICFile* file, std::span<const uint8_t> bytes) {
    return file && file->write(bytes) == std::ssize(bytes);
}

bool writeToDisk(std::u16string_view path, std::span<const uint8_t> bytes) {
    const auto file = openFile(path, FILE_MODE_WRITE);
    // A failed flush counts as a failed write, which keeps safeWriteFile from replacing the
    // target.
    return writeAll(file.get(), bytes) && file->flush();
}

} // namespace

CStrWChar getDirectoryPart(std::u16string_view path) {
    const std::u16string_view separator = fileMgr().getPathSeparator();
    const size_t last = path.rfind(separator);
    if (last == std::u16string_view::npos)
        return {};
    // A separator at 0 means the root: "/a" gives "/", since an empty result would stand for a
    // relative path.
    return CStrWChar(last == 0 ? separator : path.substr(0, last));
}

CStrWChar getFileNamePart(std::u16string_view path) {
    const std::u16string_view separator = fileMgr().getPathSeparator();
    const size_t last = path.rfind(separator);
    return CStrWChar(last == std::u16string_view::npos ? path : path.substr(last + separator.size()));
}

CStrWChar makeAppPath(std::u16string_view name) {
    return joinPath(fileMgr().getAppDirectory(), name);
}

CStrWChar makeSavePath(std::u16string_view name) {
    return joinPath(fileMgr().getSaveDirectory(), name);
}

std::unique_ptr<ICFile> openFile(std::u16string_view path, FileMode mode) {
    return fileMgr().open(path, mode);
}

size_t getFileSize(std::u16string_view path) {
    // A negative size from the manager becomes 0 instead of a huge unsigned number.
    return std::max(fileMgr().getSize(path), 0);
}

bool isAbsentOrShort(std::u16string_view path, size_t size) {
    const auto file = openFile(path, FILE_MODE_READ);
    if (!file)
        return fileMgr().isAbsent(path);
    // A failed seek leaves the size unknown, so the answer is false.
    return file->seek(0, SeekOrigin::End) && std::cmp_less(file->tell(), size);
}

bool readWholeFile(std::u16string_view path, std::span<uint8_t> buffer) {
    if (buffer.empty())
        return true;
    const auto file = openFile(path, FILE_MODE_READ);
    // A file longer than the buffer succeeds too; only its beginning is read.
    return file && file->read(buffer) == std::ssize(buffer);
}

bool writeWholeFile(std::u16string_view path, std::span<const uint8_t> bytes) {
    return !bytes.empty() && writeAll(openFile(path, FILE_MODE_WRITE).get(), bytes);
}

bool safeWriteFile(std::u16string_view path, std::span<const uint8_t> bytes) {
    if (bytes.empty())
        return fileMgr().deleteFile(path) || !fileMgr().exists(path);

    // The temporary file stands beside the target, so that replacing does not cross file systems.
    // Its name is fixed, so two safe writes into one directory must not overlap.
    const CStrWChar temporary = joinPath(getDirectoryPart(path), kTemporaryName);
    // One that was left behind may belong to another user, or be a link to another file.
    if (!fileMgr().isAbsent(temporary))
        fileMgr().deleteFile(temporary);
    // The target stays untouched until the new bytes have been written and flushed in full.
    if (writeToDisk(temporary, bytes) && fileMgr().replace(temporary, path))
        return true;
    fileMgr().deleteFile(temporary);
    return false;
}

bool readAppFile(std::u16string_view name, std::span<uint8_t> buffer) {
    return readWholeFile(makeAppPath(name), buffer);
}

bool readSaveFile(std::u16string_view name, std::span<uint8_t> buffer) {
    return readWholeFile(makeSavePath(name), buffer);
}

bool writeSaveFile(std::u16string_view name, std::span<const uint8_t> bytes) {
    return writeWholeFile(makeSavePath(name), bytes);
}

bool safeWriteSaveFile(std::u16string_view name, std::span<const uint8_t> bytes) {
    return safeWriteFile(makeSavePath(name), bytes);
}

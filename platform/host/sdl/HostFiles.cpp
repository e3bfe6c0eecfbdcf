/*
 * Carries out the host's file operations by turning each UTF-16 path into a native one and handing
 * it to the posix function of the same name, whose result goes back unchanged.
 */
#include "HostFiles.h"

#include "NativePath.h"
#include "PosixFiles.h"

#include <filesystem>

namespace host {

using posix::toNativePath;

std::unique_ptr<File> openFile(std::u16string_view path, OpenMode mode) {
    return posix::openFile(toNativePath(path), mode);
}

bool isAbsent(std::u16string_view path) {
    return posix::isAbsent(toNativePath(path));
}

bool moveFile(std::u16string_view from, std::u16string_view to) {
    return posix::moveFile(toNativePath(from), toNativePath(to));
}

bool replaceFile(std::u16string_view from, std::u16string_view to) {
    return posix::replaceFile(toNativePath(from), toNativePath(to));
}

bool deleteFile(std::u16string_view path) {
    return posix::deleteFile(toNativePath(path));
}

// The link /proc/self/exe names the running executable. With an error code passed in, a failure to
// read it throws nothing and leaves an empty path.
std::u16string getProgramPath() {
    std::error_code error;
    return posix::fromNativePath(std::filesystem::read_symlink("/proc/self/exe", error).native());
}

} // namespace host

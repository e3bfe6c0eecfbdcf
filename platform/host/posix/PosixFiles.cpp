/*
 * File operations are carried out with Linux system calls on paths in the system's own bytes.
 * openFile hands its Descriptor to a PosixFile, which closes it when destroyed, and reads and
 * writes both go through transferAll. Failures come back as null, false, an empty optional or a
 * short count.
 */
#include "PosixFiles.h"

#include "Descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace host::posix {
namespace {

/// Read and write for everyone, less the user's umask.
constexpr mode_t kNewFilePermissions = 0666;

/// Repeats a read or a write until all the bytes have moved, the file ends or it fails.
template <typename Byte, typename SystemCall>
size_t transferAll(int descriptor, std::span<Byte> bytes, SystemCall transfer) {
    size_t done = 0;
    while (done < bytes.size()) {
        // Goes on behind what has already moved: if 60 of 100 bytes came, the next call asks for
        // 40 at offset 60.
        const ssize_t moved = transfer(descriptor, bytes.data() + done, bytes.size() - done);
        // EINTR means that a signal came before any byte moved, so the call is repeated. Any other
        // failure ends the loop, and the bytes moved so far still count.
        if (moved > 0)
            done += moved;
        else if (moved == 0 || errno != EINTR)
            break;
    }
    return done;
}

class PosixFile final : public File {
public:
    explicit PosixFile(Descriptor descriptor) : m_descriptor(std::move(descriptor)) {}

    size_t read(std::span<uint8_t> buffer) override {
        return transferAll(m_descriptor.get(), buffer, ::read);
    }
    size_t write(std::span<const uint8_t> bytes) override {
        return transferAll(m_descriptor.get(), bytes, ::write);
    }
    bool flush() override { return ::fsync(m_descriptor.get()) == 0; }

    bool setPosition(int64_t position) override {
        return ::lseek(m_descriptor.get(), position, SEEK_SET) >= 0;
    }

    std::optional<int64_t> getPosition() const override {
        const off_t position = ::lseek(m_descriptor.get(), 0, SEEK_CUR);
        return position >= 0 ? std::optional<int64_t>(position) : std::nullopt;
    }

    /// Only a regular file has one.
    std::optional<int64_t> getSize() const override {
        struct stat status {};
        // openFile relies on this check to turn away directories, pipes and devices.
        if (::fstat(m_descriptor.get(), &status) != 0 || !S_ISREG(status.st_mode))
            return std::nullopt;
        return status.st_size;
    }

private:
    Descriptor m_descriptor;
};

int getOpenFlags(OpenMode mode) {
    if (mode == OpenMode::Read)
        return O_RDONLY;
    // Without O_TRUNC, old bytes past the last one written stay in the file.
    return O_WRONLY | O_CREAT | (mode == OpenMode::Truncate ? O_TRUNC : 0);
}

/// Makes a change of name last. Should this fail, a power cut brings back the old file, whole.
void flushDirectoryOf(const std::string& path) {
    // "/a/b" gives "/a/." and "/b" gives "/.". For a bare name rfind answers npos, which wraps to
    // 0 when 1 is added, and leaves ".".
    const std::string directory = path.substr(0, path.rfind('/') + 1) + ".";
    if (const Descriptor descriptor{::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)})
        ::fsync(descriptor.get());
}

} // namespace

std::unique_ptr<File> openFile(const std::string& path, OpenMode mode) {
    // O_CLOEXEC keeps the descriptor out of programs that this process starts. The permissions
    // matter only when the file is created.
    Descriptor descriptor(::open(path.c_str(), getOpenFlags(mode) | O_CLOEXEC, kNewFilePermissions));
    if (!descriptor)
        return nullptr;
    auto file = std::make_unique<PosixFile>(std::move(descriptor));
    // Linux opens a directory for reading without complaint, so success alone does not prove that
    // this is a file.
    return file->getSize() ? std::move(file) : nullptr;
}

bool isAbsent(const std::string& path) {
    struct stat status {};
    // lstat does not follow links, so a link whose target is gone still counts as present. Other
    // errors, such as a directory that may not be searched, leave the question open and answer
    // false.
    return ::lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

bool moveFile(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // The file system does not know the flag, or the kernel does not know the call. Any other
    // error, such as an existing target, is final. errno is read here because access may change
    // it.
    const bool cannotRefuse = errno == EINVAL || errno == ENOSYS;
    return cannotRefuse && ::access(to.c_str(), F_OK) != 0 && ::rename(from.c_str(), to.c_str()) == 0;
}

bool replaceFile(const std::string& from, const std::string& to) {
    // The caller must have flushed the contents of `from`; only the change of name is made to last
    // here.
    if (::rename(from.c_str(), to.c_str()) != 0)
        return false;
    flushDirectoryOf(to);
    return true;
}

bool deleteFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

} // namespace host::posix

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The handset's storage. Paths are UTF-16.
namespace host {

inline constexpr std::u16string_view kPathSeparator = u"/";

enum class OpenMode {
    Read,      ///< The file must exist.
    Truncate,  ///< For writing; the file is created or emptied.
    Overwrite, ///< For writing from the start; the file is created or keeps its contents.
};

/// An open file; destroying it closes it.
class File {
public:
    virtual ~File() = default;

    /// Both answer the bytes moved, which are fewer than asked only at the end or on a failure.
    virtual size_t read(std::span<uint8_t> buffer) = 0;
    virtual size_t write(std::span<const uint8_t> bytes) = 0;

    /// Returns once everything written would outlast a power cut.
    virtual bool flush() = 0;

    /// The position may lie past the end, but not before the start.
    virtual bool setPosition(int64_t position) = 0;
    virtual std::optional<int64_t> getPosition() const = 0;
    virtual std::optional<int64_t> getSize() const = 0;
};

/// Null when the file cannot be opened.
std::unique_ptr<File> openFile(std::u16string_view path, OpenMode mode);

/// True only when it is certain that nothing has this name. A file that cannot be opened is not absent.
bool isAbsent(std::u16string_view path);

/// Fails when the target exists.
bool moveFile(std::u16string_view from, std::u16string_view to);

/// Moves a file over the target in one step: the target is at all times the old file or the new one.
bool replaceFile(std::u16string_view from, std::u16string_view to);

bool deleteFile(std::u16string_view path);

/// The full path of the running program.
std::u16string getProgramPath();

} // namespace host

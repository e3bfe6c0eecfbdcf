#pragma once

#include "CSingleton.h"
#include "ICFile.h"

#include <cstdint>
#include <memory>
#include <string_view>

enum FileMode {
    FILE_MODE_READ = 0,           ///< The file must exist.
    FILE_MODE_WRITE = 1,          ///< Creates the file or empties it.
    FILE_MODE_WRITE_EXISTING = 2, ///< Creates the file or writes over its start.
};

/// The only way the program touches storage. An empty path fails every operation.
class ICFileMgr : public CSingleton {
public:
    static constexpr ClassId kClassId = hashString("ICFileMgr");

    /// Made on first use; null when there is no application.
    static ICFileMgr* getInstance();
    static ICFileMgr* createInstance();

    ~ICFileMgr() override;

    /// Where the program and its archive are, without a trailing separator.
    virtual std::u16string_view getAppDirectory() const = 0;
    virtual std::u16string_view getSaveDirectory() const = 0;
    virtual std::u16string_view getPathSeparator() const = 0;

    /// Null when the file cannot be opened.
    virtual std::unique_ptr<ICFile> open(std::u16string_view path, FileMode mode) = 0;
    virtual void close(std::unique_ptr<ICFile> file) = 0;

    /// Whether the file can be opened for reading.
    virtual bool exists(std::u16string_view path) = 0;
    /// Whether there is certainly no such file, as opposed to one that cannot be opened.
    virtual bool isAbsent(std::u16string_view path) = 0;
    /// In bytes; 0 when that cannot be told.
    virtual int32_t getSize(std::u16string_view path) = 0;

    /// Refuses a target that exists.
    virtual bool rename(std::u16string_view from, std::u16string_view to) = 0;
    /// Moves a file over the target in one atomic step. Flush the file first if it must outlast a power cut.
    virtual bool replace(std::u16string_view from, std::u16string_view to) = 0;
    virtual bool deleteFile(std::u16string_view path) = 0;

    /// A platform without directories of its own stops the program in these three.
    virtual bool createDirectory(std::u16string_view path) = 0;
    virtual bool deleteDirectory(std::u16string_view path) = 0;
    virtual bool isDirectory(std::u16string_view path) = 0;

    /// In bytes, as far as the platform sets a limit.
    virtual int32_t getFreeSpace() const = 0;

protected:
    ICFileMgr() : CSingleton(kClassId) {}
};

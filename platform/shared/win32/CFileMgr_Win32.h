/*
 * Implements the file service on the host's files, using the program's own directory both for the
 * application's files and for saves. An opened file belongs to the caller, who ends it through
 * close or by destroying it.
 */
#pragma once

#include "ICFileMgr.h"

#include <string>

/// Keeps the saved files beside the program.
class CFileMgr_Win32 : public ICFileMgr {
public:
    CFileMgr_Win32();

    // This view and the next point into m_directory, so they last only as long as the manager.
    std::u16string_view getAppDirectory() const override { return m_directory; }
    std::u16string_view getSaveDirectory() const override { return m_directory; }
    std::u16string_view getPathSeparator() const override;

    std::unique_ptr<ICFile> open(std::u16string_view path, FileMode mode) override;
    void close(std::unique_ptr<ICFile> file) override { file.reset(); }

    bool exists(std::u16string_view path) override;
    bool isAbsent(std::u16string_view path) override;
    int32_t getSize(std::u16string_view path) override;

    bool rename(std::u16string_view from, std::u16string_view to) override;
    bool replace(std::u16string_view from, std::u16string_view to) override;
    bool deleteFile(std::u16string_view path) override;

    bool createDirectory(std::u16string_view path) override;
    bool deleteDirectory(std::u16string_view path) override;
    bool isDirectory(std::u16string_view path) override;

    // Not measured: the largest value lets any 32-bit space check pass.
    int32_t getFreeSpace() const override { return INT32_MAX; }

private:
    std::u16string m_directory;
};

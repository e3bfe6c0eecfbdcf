#pragma once

#include "HostFiles.h"

#include <string>

/// The operations of HostFiles.h on the real file system.
namespace host::posix {

std::unique_ptr<File> openFile(const std::string& path, OpenMode mode);
bool isAbsent(const std::string& path);
bool moveFile(const std::string& from, const std::string& to);
bool replaceFile(const std::string& from, const std::string& to);
bool deleteFile(const std::string& path);

} // namespace host::posix

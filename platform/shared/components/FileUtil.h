#pragma once

#include "CStr.h"
#include "ICFileMgr.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

/// What stands before the last separator; the separator itself when nothing does.
CStrWChar getDirectoryPart(std::u16string_view path);
/// What stands after the last separator.
CStrWChar getFileNamePart(std::u16string_view path);

CStrWChar makeAppPath(std::u16string_view name);
CStrWChar makeSavePath(std::u16string_view name);

/// Null when the file cannot be opened.
std::unique_ptr<ICFile> openFile(std::u16string_view path, FileMode mode);
/// 0 for a missing file too.
size_t getFileSize(std::u16string_view path);

/// Whether the file is known to be absent, or to hold fewer bytes than `size`. A read that failed for any
/// other reason may succeed later, and the file must not be written over.
bool isAbsentOrShort(std::u16string_view path, size_t size);

/// Succeeds only when the buffer was filled.
bool readWholeFile(std::u16string_view path, std::span<uint8_t> buffer);
/// Refuses to write nothing.
bool writeWholeFile(std::u16string_view path, std::span<const uint8_t> bytes);
/// Replaces the file so that, whatever fails or is interrupted, the old file or the new one is there,
/// whole. No bytes delete the file.
bool safeWriteFile(std::u16string_view path, std::span<const uint8_t> bytes);

// The same by name, in the application's directory or the one for saved files. The twins serve the saved
// game; this handset keeps it in the same place as the preferences.

bool readAppFile(std::u16string_view name, std::span<uint8_t> buffer);
bool readSaveFile(std::u16string_view name, std::span<uint8_t> buffer);
bool writeSaveFile(std::u16string_view name, std::span<const uint8_t> bytes);
bool safeWriteSaveFile(std::u16string_view name, std::span<const uint8_t> bytes);

inline constexpr auto& readSaveFileTwin = readSaveFile;
inline constexpr auto& writeSaveFileTwin = writeSaveFile;
inline constexpr auto& safeWriteSaveFileTwin = safeWriteSaveFile;

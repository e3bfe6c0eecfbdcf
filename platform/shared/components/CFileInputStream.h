#pragma once

#include "CInputStream.h"
#include "ICFile.h"

#include <memory>
#include <string_view>

/// Reads a file, up to the size it had when it was opened.
class CFileInputStream final : public CInputStream {
public:
    explicit CFileInputStream(ByteOrder order = ByteOrder::LittleEndian) : CInputStream(order) {}

    /// A missing or empty file fails.
    bool open(std::u16string_view path);
    void close();

private:
    bool skipInSource(size_t count) override;
    bool readFromSource(std::span<uint8_t> destination) override;

    std::unique_ptr<ICFile> m_file;
};

#pragma once

#include "COutputStream.h"
#include "ICFile.h"

#include <memory>
#include <string_view>

/// Writes a file from its start.
class CFileOutputStream final : public COutputStream {
public:
    explicit CFileOutputStream(ByteOrder order = ByteOrder::LittleEndian) : COutputStream(order) {}

    /// Creates the file, or empties it.
    bool open(std::u16string_view path);
    void close() { m_file.reset(); }

private:
    bool writeToSink(std::span<const uint8_t> bytes) override;

    std::unique_ptr<ICFile> m_file;
};

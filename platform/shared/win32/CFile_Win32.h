#pragma once

#include "HostFiles.h"
#include "ICFile.h"

#include <memory>

class CFile_Win32 : public ICFile {
public:
    /// Without a handle the file is closed, and every operation on it fails.
    explicit CFile_Win32(std::unique_ptr<host::File> handle = nullptr) : m_handle(std::move(handle)) {}

    bool isOpen() const override { return m_handle != nullptr; }
    bool seek(int32_t offset, SeekOrigin origin) override;
    int32_t tell() const override;
    int32_t read(std::span<uint8_t> buffer) override;
    int32_t write(std::span<const uint8_t> bytes) override;
    bool flush() override;

    /// 0 when closed or on a failure.
    int32_t getSize() const;

private:
    std::optional<int64_t> locate(SeekOrigin origin) const;

    std::unique_ptr<host::File> m_handle;
};

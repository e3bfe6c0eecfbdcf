#pragma once

#include "CClass.h"

#include <cstdint>
#include <span>

enum class SeekOrigin { Start = 0, Current = 1, End = 2 };

/// One open file; destroying it closes it.
class ICFile : public CClass {
public:
    static constexpr ClassId kClassId = hashString("ICFile");

    virtual bool isOpen() const = 0;

    virtual bool seek(int32_t offset, SeekOrigin origin) = 0;
    /// 0 when closed or on a failure.
    virtual int32_t tell() const = 0;

    /// Both answer the bytes actually moved.
    virtual int32_t read(std::span<uint8_t> buffer) = 0;
    virtual int32_t write(std::span<const uint8_t> bytes) = 0;

    /// True once everything written would outlast a power cut.
    virtual bool flush() = 0;

protected:
    ICFile() : CClass(kClassId) {}
};

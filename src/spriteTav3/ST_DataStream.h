#pragma once

#include "CArrayInputStream.h"
#include "Debug.h"
#include "ResourceIds.h"
#include "ResourceRef.h"

#include <cstdint>

class CResMgr;

/// Reads big-endian numbers from a data resource, which it holds until it is closed or destroyed. A missing
/// resource, or a read past its end, fails an assertion.
class ST_DataStream {
public:
    explicit ST_DataStream(CResMgr& resources) : m_resources(resources) {}

    void open(ResourceId id);
    void close();

    int8_t readS8() { return checked(m_stream.readS8()); }
    int16_t readS16() { return checked(m_stream.readS16()); }
    int32_t readS32() { return checked(m_stream.readS32()); }

private:
    template <typename Number>
    Number checked(Number value) const {
        debugAssert(!m_stream.hasError());
        return value;
    }

    CResMgr& m_resources;
    DataRef m_data;
    CArrayInputStream m_stream{ByteOrder::BigEndian};
};

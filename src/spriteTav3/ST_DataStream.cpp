/*
 * Ties the big-endian stream to the resource whose payload it reads, so both are opened and
 * dropped together.
 */
#include "ST_DataStream.h"

#include "CBinRes.h"
#include "CResMgr.h"
#include "Debug.h"

void ST_DataStream::open(ResourceId id) {
    m_data = m_resources.getData(id);
    debugAssert(static_cast<bool>(m_data));
    m_stream.attach(m_data->getPayload());
}

void ST_DataStream::close() {
    m_stream.reset();
    m_data.reset();
}

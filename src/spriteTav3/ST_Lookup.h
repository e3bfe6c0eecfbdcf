#pragma once

#include "ResourceIds.h"
#include "ST_Array.h"

#include <algorithm>
#include <cstdint>

class CResMgr;

inline constexpr int kCodeNotFound = -1;

/// The index of the record with that `code` member, among records of any size that ascend by it.
template <typename Record>
int findRecordByCode(const ST_Array<Record>& records, int16_t code) {
    const Record* found = std::partition_point(records.begin(), records.end(),
                                               [code](const Record& record) { return record.code < code; });
    return found != records.end() && found->code == code ? static_cast<int>(found - records.begin())
                                                         : kCodeNotFound;
}

/// The identifiers that a keyset lists. The keyset must exist.
ST_Array<ResourceId> readKeysetKeys(CResMgr& resources, ResourceId keysetId);

/*
 * Copies a keyset's identifiers, in the keyset's order, into an array that the caller can keep
 * without the keyset.
 */
#include "ST_Lookup.h"

#include "CKeysetResource.h"
#include "CResMgr.h"
#include "Debug.h"

ST_Array<ResourceId> readKeysetKeys(CResMgr& resources, ResourceId keysetId) {
    const auto keyset = resources.getKeyset(keysetId);
    debugAssert(static_cast<bool>(keyset));
    ST_Array<ResourceId> keys(keyset->getCount());
    for (int index = 0; index < keys.getCount(); ++index)
        keys[index] = keyset->getKey(index);
    return keys;
}

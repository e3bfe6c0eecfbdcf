/*
 * Gives the counted reference back to its manager; an empty or moved-from hold releases nothing.
 */
#include "ResourceRef.h"

#include "CResMgr.h"

ResourceHold::~ResourceHold() {
    if (m_resources)
        m_resources->release(m_id);
}

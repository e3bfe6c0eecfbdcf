/*
 * Answers null for kNoResource without asking the resource manager, and hands out touch regions
 * already enabled, or null where touch is off.
 */
#include "CWidgetContext.h"

#include "CResMgr.h"

CImage* CWidgetContext::image(ResourceId id) const {
    return id == kNoResource ? nullptr : m_resources.pinImage(id);
}

std::unique_ptr<CTouchRegion> CWidgetContext::addTouchRegion(TouchType type, KeyCode key,
                                                             CTouchTarget* widget) const {
    if (!m_touchRegions.isTouchEnabled())
        return nullptr;
    std::unique_ptr<CTouchRegion> region = m_touchRegions.addRegion(type, key, widget);
    region->enable();
    return region;
}
